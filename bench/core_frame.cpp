// Frame cost of the engine core: a scene of 2,000 objects with two trivially working components
// each, and a frame with 10,000 timed calls pending.
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner final : public engine::ComponentOf<Spinner> {
protected:
    void Update() override { transform().Rotate({0.0f, 90.0f * time().deltaTime, 0.0f}); }
};

class Counter final : public engine::ComponentOf<Counter> {
public:
    int updates = 0;
    void Ping() {}

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { updates += 0; }
};

void FrameOf2000Objects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject& object = world.CreateObject("object" + std::to_string(i));
        object.AddComponent<Spinner>();
        object.AddComponent<Counter>();
    }
    for (auto _ : state) {
        world.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

void FrameWith10000PendingTimedCalls(benchmark::State& state) {
    engine::World world;
    Counter& counter = world.CreateObject("caller").AddComponent<Counter>();
    // Far enough out that none comes due while the benchmark runs.
    for (int i = 0; i < 10000; ++i) counter.Invoke(&Counter::Ping, 1.0e6f + static_cast<float>(i));
    for (auto _ : state) {
        world.Step(1.0 / 60.0);
    }
}
BENCHMARK(FrameWith10000PendingTimedCalls)->Unit(benchmark::kMicrosecond);

void FrameFiring100Of10000TimedCalls(benchmark::State& state) {
    engine::World world;
    Counter& counter = world.CreateObject("caller").AddComponent<Counter>();
    // 10,000 repeating calls spread over 100 frames: about 100 come due each frame.
    for (int i = 0; i < 10000; ++i) {
        counter.InvokeRepeating(&Counter::Ping, static_cast<float>(i % 100) / 60.0f, 100.0f / 60.0f);
    }
    for (auto _ : state) {
        world.Step(1.0 / 60.0);
    }
}
BENCHMARK(FrameFiring100Of10000TimedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
