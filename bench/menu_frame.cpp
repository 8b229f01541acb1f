// One frame of the main scene "MainGame" on its menu (no run started), as the game shows it before
// the play button: the page, the HUD, the track laid and the pools built. The second case adds
// 10,000 more objects in an inactive pool — copies of the segment templates under a hidden holder,
// as a bigger pool would keep them — which should cost the frame next to nothing, since nothing
// inactive takes part in a frame.
#include "run/CreatePoolTerrains.h"
#include "state/Modules.h"

#include "support/game/GameSandbox.h"
#include "support/game/MainGameScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Copies of the segment templates under one inactive holder until the world has `count` more
// objects.
void AddInactivePool(engine::World& world, int count) {
    const auto& templates = qv::Modules::poolTerrains->listTypeTerrain;
    engine::GameObject& holder = world.CreateObject("ExtraPool");
    holder.SetActive(false);
    const std::size_t target = world.objectCount() + static_cast<std::size_t>(count);
    for (std::size_t i = 0; world.objectCount() < target && !templates.empty(); ++i) {
        if (const engine::GameObject* segment = templates[i % templates.size()].Get()) {
            world.Instantiate(*segment, &holder.transform());
        }
    }
}

void MenuFrame(benchmark::State& state) {
    qv::test::GameSandbox sandbox;
    std::string problem;
    if (!qv::test::MainGameScene::Build(sandbox.Driver(), std::filesystem::path(QV_SOURCE_DIR) / "assets", problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const int extra = static_cast<int>(state.range(0));
    if (extra > 0) AddInactivePool(sandbox.World(), extra);
    sandbox.Driver().StepFrames(10, qv::test::MainGameScene::kStep);  // settle the menu
    for (auto _ : state) {
        sandbox.Driver().StepFrame();
    }
    state.counters["objects"] = static_cast<double>(sandbox.World().objectCount());
}
BENCHMARK(MenuFrame)->Arg(0)->Arg(10000)->ArgName("extraInactive")->Unit(benchmark::kMicrosecond);

}  // namespace
