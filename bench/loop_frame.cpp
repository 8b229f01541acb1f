// One frame of the game loop in the main scene "MainGame", on the menu and in a run with its whole
// HUD (coin, score and multiplier texts, the next-player banner, the hoverboard badge, both
// consumable buttons, the power-up cards as they come), at the window's 60 frames a second.
//
// GameWork/*: the game's own work headless (input, physics steps, updates, timed calls, routines,
// animators, the UI tree); goal 2 ms. WholeFrame/*: the same frame drawn at 720 x 1280 under a
// private Xvfb with Mesa's software renderer (the step, the scene renderer's 3D and UI passes, one
// pixel read back so the software renderer finishes inside the measured time, and the swap); goal
// 16.7 ms. WholeFrame/.../ui:0 draws the frame with every canvas left out: the difference to ui:1
// is the UI pass's share.
//
// A run that crashes is revived at once outside the measured time, so every measured frame is one
// of a run in play.
#include "bench/BenchWindow.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"

#include "support/game/GameSandbox.h"
#include "support/game/MainGameScene.h"

#include "engine/render/gl/PixelImage.h"
#include "engine/render/gl/Viewport.h"
#include "engine/ui/Canvas.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

enum class Stage { menu, run };

// The scene built in `sandbox`, on its menu or in a run begun through the Play button; null with
// the benchmark skipped when it does not build.
qv::PageMainGame* BuildStage(benchmark::State& state, qv::test::GameSandbox& sandbox, const Stage stage) {
    qv::Modules::gameGuide = "NO";
    std::string problem;
    qv::PageMainGame* page =
        qv::test::MainGameScene::Build(sandbox.Driver(), std::filesystem::path(QV_SOURCE_DIR) / "assets", problem);
    if (!page) {
        state.SkipWithError(problem.c_str());
        return nullptr;
    }
    // Both consumable buttons and the hoverboard badge show in the run.
    qv::Modules::totalSkis = 5;
    qv::Modules::totalHeadStart = 3;
    qv::Modules::totalScoreBooster = 2;
    if (stage == Stage::run) {
        qv::test::MainGameScene::StartRun(*page);
        if (qv::Modules::statusGame != qv::StatusGame::play) {
            state.SkipWithError("the run did not begin");
            return nullptr;
        }
    }
    sandbox.Driver().SetFrameSeconds(kFrameSeconds);
    sandbox.Driver().StepFrames(10);  // settle
    return page;
}

// A crashed run is revived at once, as a free revive would.
void KeepRunning(benchmark::State& state, const Stage stage) {
    if (stage != Stage::run || qv::Modules::statusGame == qv::StatusGame::play) return;
    const engine::GameObject* box = qv::Modules::mesSaveMeBox.Get();
    if (!box || !box->activeSelf()) return;
    state.PauseTiming();
    qv::Modules::mesSaveMeBox->SetActive(false);
    qv::Modules::Reborn();
    state.ResumeTiming();
}

void GameWork(benchmark::State& state, const Stage stage) {
    qv::test::GameSandbox sandbox;
    if (!BuildStage(state, sandbox, stage)) return;
    for (auto _ : state) {
        sandbox.Driver().StepFrame();
        KeepRunning(state, stage);
    }
    state.counters["objects"] = static_cast<double>(sandbox.World().objectCount());
}

void WholeFrame(benchmark::State& state, const Stage stage) {
    qv::test::GameSandbox sandbox;
    const auto stand = qv::bench::BenchWindow::Open(state, sandbox.World());
    if (!stand) return;
    if (!BuildStage(state, sandbox, stage)) return;
    const bool drawUi = state.range(0) != 0;
    std::vector<engine::Canvas*> canvases;
    if (!drawUi) canvases = sandbox.World().FindObjectsOfType<engine::Canvas>(false);
    const engine::gl::Viewport whole{0, 0, stand->size.x, stand->size.y};
    for (auto _ : state) {
        sandbox.Driver().StepFrame();
        for (engine::Canvas* canvas : canvases) canvas->SetEnabled(false);
        whole.ClearColourAndDepth({0, 0, 0, 1});
        stand->renderer->Draw(sandbox.World());
        benchmark::DoNotOptimize(engine::gl::PixelImage::ReadFramebuffer(0, 0, 1, 1));
        stand->window->Present();
        for (engine::Canvas* canvas : canvases) canvas->SetEnabled(true);
        KeepRunning(state, stage);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["meshCalls"] = stand->renderer->lastMeshDrawCalls();
}

void GameWorkMenu(benchmark::State& state) { GameWork(state, Stage::menu); }
void GameWorkRun(benchmark::State& state) { GameWork(state, Stage::run); }
void WholeFrameMenu(benchmark::State& state) { WholeFrame(state, Stage::menu); }
void WholeFrameRun(benchmark::State& state) { WholeFrame(state, Stage::run); }

BENCHMARK(GameWorkMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameWorkRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFrameMenu)->Arg(1)->Arg(0)->ArgName("ui")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WholeFrameRun)->Arg(1)->Arg(0)->ArgName("ui")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
