// A ten-minute run played headless: the main scene "MainGame" with the whole authored pool, a run
// started and 10 x 60 s of simulated time stepped at 0.02 s (30,000 physics steps), the hero
// steered by a simple seeded script (every 0.3 to 1.2 s a swipe left, right, up or down, keeping
// to the three lanes) and revived whenever it crashes (a free revive, as the skill or video
// revive of the box), so that the run lasts. Reported: the ratio of simulated to wall time, and
// how the run went (crashes revived, coins taken, the score).
#include "engine/core/Random.h"
#include "state/Modules.h"

#include "support/game/ScriptedRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using qv::test::HeroCommand;
using qv::test::ScriptedRun;

constexpr double kSimulatedSeconds = 10 * 60.0;
constexpr long kSteps = static_cast<long>(kSimulatedSeconds / ScriptedRun::kStep + 0.5);

struct Outcome {
    int revives = 0;
    int newRuns = 0;
};

// The next swipe of the script: a side move that stays on the three lanes, or a jump or roll.
HeroCommand NextCommand(engine::Random& script, const int lane) {
    switch (script.Range(0, 4)) {
        case 0: return lane > -1 ? HeroCommand::left : HeroCommand::right;
        case 1: return lane < 1 ? HeroCommand::right : HeroCommand::left;
        case 2: return HeroCommand::up;
        default: return HeroCommand::down;
    }
}

void Play(ScriptedRun& run, engine::Random& script, Outcome& outcome) {
    qv::test::RunRecord record;
    run.StartRun();
    long nextCommand = 25;
    for (long step = 0; step < kSteps; ++step) {
        if (step >= nextCommand) {
            run.Give(NextCommand(script, run.Hero().numberLaneOld), true);
            nextCommand = step + script.Range(15, 61);  // 0.3 to 1.2 s
        }
        run.Step(record);
        if (run.ReviveBoxOpen()) {
            qv::Modules::mesSaveMeBox->SetActive(false);
            qv::Modules::Reborn();
            ++outcome.revives;
        } else if (qv::Modules::statusGame != qv::StatusGame::play && qv::Modules::containMainGame &&
                   !qv::Modules::containMainGame->activeSelf()) {
            run.NewRun();  // the hero left the world: the run ended without a box
            ++outcome.newRuns;
        }
    }
}

void TenMinuteScriptedRun(benchmark::State& state) {
    double simulated = 0.0;
    double wall = 0.0;
    Outcome outcome;
    for (auto _ : state) {
        state.PauseTiming();
        qv::test::RunProfile profile;
        ScriptedRun run(std::filesystem::path(QV_SOURCE_DIR) / "assets", 7, profile);
        if (!run.ready()) {
            state.SkipWithError(run.problem().c_str());
            return;
        }
        run.countPickups = false;
        engine::Random script(2026);
        outcome = {};
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        Play(run, script, outcome);
        const auto end = std::chrono::steady_clock::now();
        simulated += kSimulatedSeconds;
        wall += std::chrono::duration<double>(end - begin).count();

        state.PauseTiming();
        state.counters["coins"] = qv::Modules::coinPlayer;
        state.counters["score"] = qv::Modules::scorePlayer;
        state.ResumeTiming();
    }
    state.counters["simulated_per_wall"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["revives"] = outcome.revives;
    state.counters["runs_restarted"] = outcome.newRuns;
}
BENCHMARK(TenMinuteScriptedRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
