// Physics cost: one fixed step of a run's pool (400 boxes spread over the 360 units ahead,
// moved toward the hero by their transforms, as the track moves them) with one falling hero
// body resting on the ground; and 1,000 ray casts down and ahead into the same scene.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct RunPool {
    engine::World world;
    std::vector<engine::Transform*> boxes;
    engine::Rigidbody* hero = nullptr;

    RunPool() {
        for (int i = 0; i < 400; ++i) {
            engine::GameObject& box = world.CreateObject("box");
            const float lane = static_cast<float>(i % 3 - 1) * 5.0f;
            box.transform().SetPosition({lane, 1.0f, 4.0f + 0.9f * static_cast<float>(i)});
            box.transform().SetLocalScale({1.5f, 2.0f, 1.0f});
            box.AddComponent<engine::BoxCollider>();
            boxes.push_back(&box.transform());
        }
        engine::GameObject& ground = world.CreateObject("ground");
        ground.transform().SetPosition({0, -0.5f, 150});
        ground.transform().SetLocalScale({15, 1, 400});
        ground.AddComponent<engine::BoxCollider>();
        engine::GameObject& body = world.CreateObject("hero");
        body.transform().SetPosition({0, 1.5f, 0});
        body.transform().SetLocalScale({1.2f, 3, 1});
        body.AddComponent<engine::BoxCollider>();
        hero = &body.AddComponent<engine::Rigidbody>();
        physics().Simulate(0.02f);
    }
    engine::Physics& physics() { return *world.GetService<engine::Physics>(); }
};

void StepWith400MovingBoxes(benchmark::State& state) {
    RunPool pool;
    for (auto _ : state) {
        // 54 units/s for 0.02 s; a box that passed the hero goes back to the far end (a placement).
        for (engine::Transform* t : pool.boxes) {
            glm::vec3 p = t->position();
            p.z -= 1.08f;
            if (p.z < -10.0f) p.z += 360.0f;
            t->SetPosition(p);
        }
        pool.physics().Simulate(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(StepWith400MovingBoxes)->Unit(benchmark::kMicrosecond);

void ThousandRaycasts(benchmark::State& state) {
    RunPool pool;
    const engine::Physics& physics = pool.physics();
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            const float x = static_cast<float>(i % 3 - 1) * 5.0f;
            const float z = static_cast<float>(i % 360);
            const glm::vec3 direction = i % 2 == 0 ? glm::vec3(0, -1, 0) : glm::vec3(0, 0, 1);
            hits += physics.Raycast({x, 1.5f, z}, direction, 100.0f).has_value() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ThousandRaycasts)->Unit(benchmark::kMicrosecond);

}  // namespace
