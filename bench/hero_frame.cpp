// One frame of the running hero on a full track: the main scene "MainGame" with the whole
// authored pool, a run started, and a frame of 0.02 s (one physics step) stepped with the hero
// running in the middle lane — the hero's update and contacts, the physics step, the track
// scroll, the chaser and the camera. A second case steers the hero between the lanes (a lane
// change every 0.4 s, a jump every 1.2 s), so lane changes, jumps and landings are in the mix.
// A crash is revived at once (outside the timing, without waiting for the revive box), so every
// timed frame is a frame of the run.
#include "state/Modules.h"

#include "support/game/ScriptedRun.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using qv::test::HeroCommand;
using qv::test::ScriptedRun;

qv::test::RunProfile Profile() {
    qv::test::RunProfile profile;
    profile.keys = 0;
    profile.boards = 0;
    return profile;
}

void ReviveWhenCrashed(ScriptedRun& run, benchmark::State& state, int& revives) {
    // Only a crash (or leaving the world) puts the game over; flights and the bonus road play on.
    if (qv::Modules::statusGame != qv::StatusGame::over) return;
    state.PauseTiming();
    if (qv::Modules::containMainGame && !qv::Modules::containMainGame->activeSelf()) {
        run.NewRun();  // the hero left the world and the run ended
    } else {
        qv::Modules::Reborn();
    }
    if (qv::Modules::mesSaveMeBox) qv::Modules::mesSaveMeBox->SetActive(false);
    ++revives;
    state.ResumeTiming();
}

// A run started for timing (no pickup bookkeeping); false, with the benchmark skipped, when the
// scene could not be built.
bool StartedRun(ScriptedRun& run, benchmark::State& state) {
    if (!run.ready()) {
        state.SkipWithError(run.problem().c_str());
        return false;
    }
    run.countPickups = false;
    run.StartRun();
    return true;
}

void HeroFrameRunningInTheMiddleLane(benchmark::State& state) {
    ScriptedRun run(std::filesystem::path(QV_SOURCE_DIR) / "assets", 1, Profile());
    if (!StartedRun(run, state)) return;
    qv::test::RunRecord record;
    int revives = 0;
    for (auto _ : state) {
        run.Step(record);
        ReviveWhenCrashed(run, state, revives);
    }
    state.counters["revives"] = revives;
}
BENCHMARK(HeroFrameRunningInTheMiddleLane)->Unit(benchmark::kMicrosecond);

void HeroFrameSteering(benchmark::State& state) {
    ScriptedRun run(std::filesystem::path(QV_SOURCE_DIR) / "assets", 1, Profile());
    if (!StartedRun(run, state)) return;
    qv::test::RunRecord record;
    int revives = 0;
    long frame = 0;
    for (auto _ : state) {
        // 20 frames (0.4 s) between lane changes: centre, left, centre, right, centre, ...; a jump
        // every 60 frames.
        if (frame % 20 == 0) {
            const long change = (frame / 20) % 4;
            run.Give(change == 0 || change == 3 ? HeroCommand::left : HeroCommand::right, true);
        }
        if (frame % 60 == 30) run.Give(HeroCommand::up, true);
        ++frame;
        run.Step(record);
        ReviveWhenCrashed(run, state, revives);
    }
    state.counters["revives"] = revives;
}
BENCHMARK(HeroFrameSteering)->Unit(benchmark::kMicrosecond);

}  // namespace
