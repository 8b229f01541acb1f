#pragma once
// A running hero on hand-made ground: a copy of the first hero template of the catalogue (with its
// authored clips and tuning) standing at x 0 on three lane boxes over a deep floor, a follow camera in
// Modules::cameraController, the game in play and the tutorial off. Each lane box can be removed
// or turned into a sinking road piece, and a roof can be put over the hero, so that a test shows
// one behaviour on the smallest track that has it. The frame driver steps 0.02 s frames, one
// physics step each.

#include "content/CharacterCatalogue.h"
#include "run/BonusRoadDown.h"
#include "run/CameraController.h"
#include "run/HeroController.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <array>

namespace qv::test {

class HeroTest : public GameTest {
protected:
    static constexpr double kFrame = 0.02;
    static constexpr float kTolerance = 1e-3f;
    // The ground's top; the hero's feet (its root) stand on it.
    static constexpr float kGroundTop = 0.0f;
    static constexpr float kDeepFloorTop = -30.0f;

    void SetUp() override {
        World().paths().assetsDir = QV_SOURCE_DIR "/assets";
        World().CreateObject("GameDatabase").AddComponent<GameDatabase>().Init();
        const CharacterCatalogue::Built built = CharacterCatalogue::Build(World());
        Driver().SetFrameSeconds(kFrame);
        Driver().StepFrame();  // the catalogue publishes its lists
        for (int lane = -1; lane <= 1; ++lane) lanes[static_cast<std::size_t>(lane + 1)] = &AddLaneGround(lane);
        deepFloor = &AddDeepFloor();

        engine::GameObject& camera = World().CreateObject("MainCamera");
        cameraController = &camera.AddComponent<CameraController>();
        Modules::cameraController = cameraController;

        const engine::GameObject& heroTemplate = *Modules::listHeroUse.front();
        engine::GameObject& copy = World().Instantiate(heroTemplate);
        copy.transform().SetPosition({0.0f, kGroundTop, 0.0f});
        hero = copy.GetComponent<HeroController>();
        Modules::mainCharacter = copy;
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        Driver().StepFrame();  // Start takes the collider's origin values
        Settle();
    }

    engine::World& World() { return sandbox.World(); }
    FrameDriver& Driver() { return sandbox.Driver(); }

    // A box 4.8 wide under lane `lane`, its top at kGroundTop, reaching far ahead and behind.
    engine::GameObject& AddLaneGround(const int lane) {
        engine::GameObject& piece = World().CreateObject("Lane" + std::to_string(lane));
        engine::GameObject& box = World().CreateObject("Box", &piece.transform());
        box.transform().SetPosition({5.0f * static_cast<float>(lane), kGroundTop - 0.5f, 0.0f});
        box.transform().SetLocalScale({4.8f, 1.0f, 60.0f});
        box.AddComponent<engine::BoxCollider>();
        return piece;
    }

    // Far below the track, so that the ground ray of a hero over a gap meets something: with
    // nothing at all below, the hero counts as on the ground.
    engine::GameObject& AddDeepFloor() {
        engine::GameObject& floor = World().CreateObject("DeepFloor");
        floor.transform().SetPosition({0.0f, kDeepFloorTop - 0.5f, 0.0f});
        floor.transform().SetLocalScale({40.0f, 1.0f, 60.0f});
        floor.AddComponent<engine::BoxCollider>();
        return floor;
    }

    engine::GameObject& Lane(const int lane) { return *lanes[static_cast<std::size_t>(lane + 1)]; }

    // A solid slab over the whole track with its underside at `bottom`.
    engine::GameObject& AddRoof(const float bottom) {
        engine::GameObject& roof = World().CreateObject("Roof");
        roof.transform().SetPosition({0.0f, bottom + 0.5f, 0.0f});
        roof.transform().SetLocalScale({15.0f, 1.0f, 60.0f});
        roof.AddComponent<engine::BoxCollider>();
        return roof;
    }

    // The hero back on the centre lane's ground, reset as at a run start, and a few frames for
    // the reset's downward push to land it.
    void Settle() {
        hero->transform().SetPosition({0.0f, kGroundTop, 0.0f});
        hero->ReStart(true);
        Driver().StepFrames(10);
    }

    glm::vec3 Position() const { return hero->transform().position(); }

    HeroController* hero = nullptr;
    CameraController* cameraController = nullptr;
    std::array<engine::GameObject*, 3> lanes{};
    engine::GameObject* deepFloor = nullptr;
};

}  // namespace qv::test
