// Start-up from the creation of the loading scene to the first frame of "MainGame", on simulated
// time (frames of 0.02 s stepped as fast as the game's own work allows, so the fixed pacing of the
// loading sequence costs nothing), each round on a fresh store; then the process's peak memory.

#include "content/GameScenes.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

namespace {

void StartUpToMainScene(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        qv::test::GameSandbox sandbox;
        auto& world = sandbox.World();
        world.paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        world.paths().generatedDir = QV_GENERATED_DIR;
        qv::GameScenes::Register(world);
        world.LoadSceneNow(qv::GameScenes::kLoadingScene);
        frames = 0;
        while (world.activeSceneName() != qv::GameScenes::kMainScene && frames < 100000) {
            sandbox.Driver().StepFrames(1, 0.02);
            ++frames;
        }
        sandbox.Driver().StepFrames(1, 0.02);  // the main scene's first frame
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = frames;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}
BENCHMARK(StartUpToMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
