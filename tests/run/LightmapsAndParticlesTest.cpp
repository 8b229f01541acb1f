/*
 * Builds small scenes in a sandbox world and checks what the lightmap and particle components
 * leave behind in the world's lightmap list, in renderers and among the living objects. The
 * lightmap cases fill the shared list or a component's fields first, then switch an object on, and
 * read back the list together with the index a renderer holds into it. The particle cases move
 * simulated time forward through the sandbox driver, then look objects up by name or ask whether a
 * burst still plays. Fields have to be filled before activation, so the lightmap components are
 * added to objects that are switched off.
 */
#include "run/DestroyParticle.h"
#include "run/LightmapRoot.h"
#include "run/LightmapScene.h"
#include "run/PlayParticle.h"
#include "run/PrefabLightmapDataGoogle.h"

#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class LightmapsAndParticlesTest : public test::GameTest {
protected:
    engine::World& World() { return sandbox.World(); }
    // Returns the world's own list by reference, so an assignment in a test replaces what the
    // components later append to or overwrite.
    std::vector<engine::LightmapData>& Lightmaps() { return engine::RenderSettings::Of(World()).lightmaps; }
};

TEST_F(LightmapsAndParticlesTest, ATemplatesLightmapsAreAppendedAndItsCopiesRenderersPointPastTheSceneSet) {
    Lightmaps() = {{"scene0", "", ""}, {"scene1", "", ""}};
    engine::GameObject& prefab = World().CreateObject("Building");
    prefab.SetActive(false);  // a template: its own hooks never run
    engine::GameObject& wall = World().CreateObject("Wall");
    wall.transform().SetParent(&prefab.transform());
    auto& wallRenderer = wall.AddComponent<engine::MeshRenderer>();
    auto& baked = prefab.AddComponent<PrefabLightmapDataGoogle>();
    baked.m_Lightmaps = {"buildingA", "buildingB"};
    // The index counts within this component's own two lightmaps, and the pointer names the
    // template's wall. The copy must therefore shift the index by the list size and bind its own
    // wall: 2 + 1 gives 3.
    baked.m_RendererInfo = {{&wallRenderer, 1, {0.5f, 0.5f, 0.25f, 0.0f}}};

    engine::GameObject& copy = World().Instantiate(prefab);
    copy.SetActive(true);

    ASSERT_EQ(Lightmaps().size(), 4u);  // two of the scene, then the template's two in order
    EXPECT_EQ(Lightmaps()[2].color, "buildingA");
    EXPECT_EQ(Lightmaps()[3].color, "buildingB");
    const auto* copyRenderer = copy.transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(copyRenderer->lightmapIndex, 3);  // 2 entries before it + its own index 1
    EXPECT_EQ(copyRenderer->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(wallRenderer.lightmapIndex, engine::MeshRenderer::kNoLightmap);  // the template is untouched
}

TEST_F(LightmapsAndParticlesTest, ASceneLightmapReplacesTheSetAndARootRestoresItsBindings) {
    Lightmaps() = {{"old", "", ""}, {"older", "", ""}};
    engine::GameObject& cube = World().CreateObject("Cube");
    engine::GameObject& holder = World().CreateObject("Lightmaps");
    // Switched off while the colour, mask and cube are filled in, because the component applies
    // them on activation. Added to an active object, it would wake with empty fields.
    holder.SetActive(false);
    auto& scene = holder.AddComponent<LightmapScene>();
    scene._lightmapColor = "main";
    scene._shadowMask = "mask";
    scene.cube = &cube;
    holder.SetActive(true);
    ASSERT_EQ(Lightmaps().size(), 1u);
    EXPECT_EQ(Lightmaps()[0], (engine::LightmapData{"main", "", "mask"}));
    // The cube is copied rather than moved, which the "(Clone)" name shows.
    EXPECT_NE(World().Find("Cube(Clone)"), nullptr);

    engine::GameObject& part = World().CreateObject("Part");
    part.SetActive(false);
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    // Unlike the template's index above, this one is taken as it stands: it stays 0 although the
    // list already holds one entry.
    part.AddComponent<LightmapRoot>()._datas = {{&renderer, 0, {2.0f, 2.0f, 0.5f, 0.5f}}};
    part.SetActive(true);
    EXPECT_EQ(renderer.lightmapIndex, 0);
    EXPECT_EQ(renderer.lightmapScaleOffset, glm::vec4(2.0f, 2.0f, 0.5f, 0.5f));
}

TEST_F(LightmapsAndParticlesTest, AOneOffEffectGoesAfterItsExtraTimeAndItsSystemsDuration) {
    engine::GameObject& burst = World().CreateObject("Burst");
    burst.AddComponent<engine::ParticleSystem>().duration = 0.5f;
    burst.AddComponent<DestroyParticle>().timeMore = 0.3f;  // gone after 0.3 + 0.5 s
    // The total is 0.8 s, so the two looks at 0.7 s and 0.9 s leave 0.1 s on either side for the
    // frame in which the object goes.
    sandbox.Driver().StepFor(0.7);
    EXPECT_NE(World().Find("Burst"), nullptr);
    sandbox.Driver().StepFor(0.2);
    EXPECT_EQ(World().Find("Burst"), nullptr);

    engine::GameObject& kept = World().CreateObject("Kept");
    // A negative extra time switches the removal off, so the object outlives ten seconds instead
    // of going at once.
    kept.AddComponent<DestroyParticle>().timeMore = -1.0f;
    sandbox.Driver().StepFor(10.0);
    EXPECT_NE(World().Find("Kept"), nullptr);
}

TEST_F(LightmapsAndParticlesTest, APooledBurstPlaysEveryChildAndReportsItsFirstChild) {
    engine::GameObject& burst = World().CreateObject("EatCoinEffect");
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"Sparks", "Ring"}) {
        engine::GameObject& child = World().CreateObject(name);
        child.transform().SetParent(&burst.transform());
        auto& system = child.AddComponent<engine::ParticleSystem>();
        system.playOnAwake = false;
        system.looping = false;
        system.duration = 0.4f;
        system.Stop();  // it started when it was added, as every system that plays on awake
        systems.push_back(&system);
    }
    auto& play = burst.AddComponent<PlayParticle>();
    sandbox.Driver().StepFrame();
    EXPECT_FALSE(play.IsPlay());
    play.Play(true);
    EXPECT_TRUE(play.IsPlay());
    // The second child is asked directly, because IsPlay speaks for the first child and would not
    // show that the others were started.
    EXPECT_TRUE(systems[1]->isPlaying());
    sandbox.Driver().StepFor(0.5);  // past the 0.4 s of a system that does not loop
    EXPECT_FALSE(play.IsPlay());
}

}  // namespace
}  // namespace qv
