// Frame cost of the track stream with the whole authored pool built and a full row laid: a frame
// of play that scrolls the row, and a frame in which a segment is recycled and its spread re-arm
// runs (the row is reset each time, so every iteration lays segments and re-arms them).
#include "content/RunTuning.h"
#include "content/SegmentLibrary.h"
#include "content/TrackPoolBuilder.h"
#include "run/CreatePoolTerrains.h"
#include "run/TerrainController.h"
#include "run/TerrainInformation.h"
#include "state/Modules.h"

#include "support/game/GameSandbox.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Track {
    qv::test::GameSandbox sandbox;
    qv::TerrainController* terrain = nullptr;

    Track() {
        const std::filesystem::path assets = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        sandbox.World().paths().generatedDir = QV_GENERATED_DIR;  // the segments' horn clips
        const auto library = qv::SegmentLibrary::Load(assets);
        auto& pool = qv::TrackPoolBuilder::Build(sandbox.World(), library);
        pool.CallStart();
        sandbox.Driver().StepFrames(pool.totalObject, 0.02);
        qv::Modules::poolTerrains = &pool;
        terrain = &sandbox.World().CreateObject("MainCamera").AddComponent<qv::TerrainController>();
        qv::RunTuning::Load(assets).ApplyTo(*terrain);
        qv::Modules::gameGuide = "NO";
        sandbox.Driver().StepFrame();
        terrain->ResetTerrain();
        qv::Modules::statusGame = qv::StatusGame::play;
    }
};

void TrackFrameOfPlay(benchmark::State& state) {
    Track track;
    for (auto _ : state) {
        track.sandbox.Driver().StepFrames(1, 1.0 / 60.0);
    }
}
BENCHMARK(TrackFrameOfPlay)->Unit(benchmark::kMicrosecond);

// One frame that recycles the first segment (moved to just past the recycle line) and starts a
// spread re-arm of the segment laid in its place, with the row's other re-arms running too.
void TrackFrameWithRecycleAndReArm(benchmark::State& state) {
    Track track;
    for (auto _ : state) {
        state.PauseTiming();
        track.terrain->ResetTerrain();
        auto& first = *track.terrain->listShowTerrain.front();
        const float length = qv::TerrainController::Info(first)->lengthTerrain;
        const float shift = first.transform().position().z + length / 2.0f + track.terrain->destanShowMore;
        for (const auto& segment : track.terrain->listShowTerrain) {
            glm::vec3 p = segment->transform().position();
            p.z -= shift;
            segment->transform().SetPosition(p);
        }
        state.ResumeTiming();
        track.sandbox.Driver().StepFrames(1, 1.0 / 60.0);
    }
}
BENCHMARK(TrackFrameWithRecycleAndReArm)->Unit(benchmark::kMicrosecond);

}  // namespace
