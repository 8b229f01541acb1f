// Mesh renderers: shared and own materials, what a copy gets, and lightmap records that travel with
// a template and bind the copy's own renderers.
#include "engine/core/World.h"
#include "engine/render/LightmapBinding.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// The tests cover who owns a material and who a lightmap record points at, before and after
// Instantiate. Two renderers share one material; asking a renderer for material() gives it an own
// copy, while sharedMaterial() reads what it currently draws with. The lightmap test appends a
// template's textures to the scene's set and applies the records with the returned offset.
struct Materials : ::testing::Test {
    FrameDriver driver;
    std::shared_ptr<Material> stone = std::make_shared<Material>("Stone", "Unlit/Color");
    MeshRenderer* wall = nullptr;
    MeshRenderer* floor = nullptr;

    void SetUp() override {
        stone->color = {0.5f, 0.5f, 0.5f, 1.0f};
        stone->SetFloat("_Rotation", 10.0f);
        World& w = driver.world();
        wall = &w.CreateObject("Wall").AddComponent<MeshRenderer>();
        floor = &w.CreateObject("Floor").AddComponent<MeshRenderer>();
        wall->SetSharedMaterial(stone);
        floor->SetSharedMaterial(stone);
    }
};

TEST_F(Materials, APerRendererChangeLeavesTheSharedMaterialAlone) {
    // The first call makes the own copy from the shared material, so writes through this reference
    // reach the wall alone.
    Material& own = wall->material();
    own.color = {1, 1, 1, 0.25f};
    own.SetFloat("_Rotation", 90.0f);

    EXPECT_EQ(stone->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(stone->GetFloat("_Rotation"), 10.0f);
    EXPECT_EQ(floor->sharedMaterial(), stone);
    EXPECT_EQ(stone->shaderName, own.shaderName);

    // The own copy stays this renderer's, and is what it draws with.
    EXPECT_EQ(&wall->material(), &own);
    EXPECT_EQ(wall->sharedMaterial().get(), &own);

    // Setting a shared material again drops the own copy.
    wall->SetSharedMaterial(stone);
    // The own copy has been let go by now, so the reference taken at the start must not be used
    // any more.
    EXPECT_FALSE(wall->hasOwnMaterial());
    // This call makes a fresh own copy again: material() never hands out the shared object itself.
    EXPECT_NE(&wall->material(), stone.get());
}

TEST_F(Materials, ACopyKeepsSharingTheSharedMaterialButNotAnOwnOne) {
    GameObject& floorCopy = driver.world().Instantiate(floor->gameObject());
    // The same object is expected, not an equal one: a copied renderer adds no material as long as
    // the source has none of its own.
    EXPECT_EQ(floorCopy.GetComponent<MeshRenderer>()->sharedMaterial(), stone);

    wall->material().color = {1, 0, 0, 1};
    GameObject& wallCopy = driver.world().Instantiate(wall->gameObject());
    MeshRenderer& copied = *wallCopy.GetComponent<MeshRenderer>();
    // The copy starts with the look of the wall's own material, but in an object of its own, so
    // the blue written next must not reach the wall.
    EXPECT_EQ(copied.material().color, glm::vec4(1, 0, 0, 1));
    copied.material().color = {0, 0, 1, 1};
    EXPECT_EQ(wall->material().color, glm::vec4(1, 0, 0, 1));
}

TEST_F(Materials, UnsetFloatPropertiesReadZero) {
    EXPECT_FLOAT_EQ(stone->GetFloat("_Glossiness"), 0.0f);
    // A float that was never set reads 0, the same as one set to 0; HasFloat is what tells them
    // apart.
    EXPECT_FALSE(stone->HasFloat("_Glossiness"));
    EXPECT_TRUE(stone->HasFloat("_Rotation"));
}

class BakedModel final : public ComponentOf<BakedModel> {
public:
    std::vector<LightmapBinding> bindings;
    std::vector<LightmapData> lightmaps;
    // The bindings hold references to renderers, and declaring them lets Instantiate point the
    // copy's references at the copy's own children. Left undeclared, they would not be redirected.
    // The lightmaps hold no references and need no visit.
    void DeclareRefs(RefVisitor& v) override { v(bindings); }
};

TEST(LightmapRecords, ATemplatesRecordsBindTheCopysOwnRenderersAfterInstantiate) {
    FrameDriver driver;
    World& w = driver.world();
    RenderSettings& settings = RenderSettings::Of(w);
    settings.lightmaps = {{"Scene-0", "", ""}, {"Scene-1", "", ""}, {"Scene-2", "", ""}};

    GameObject& model = w.CreateObject("Kiosk");
    auto& roof = w.CreateObject("Roof", &model.transform()).AddComponent<MeshRenderer>();
    auto& walls = w.CreateObject("Walls", &model.transform()).AddComponent<MeshRenderer>();
    auto& sign = w.CreateObject("Sign", &model.transform()).AddComponent<MeshRenderer>();
    auto& baked = model.AddComponent<BakedModel>();
    baked.lightmaps = {{"Kiosk-0", "", ""}, {"Kiosk-1", "", ""}};
    // The index counts within the template's own lightmaps, not the scene's; -1 marks a renderer
    // without a lightmap.
    baked.bindings = {{roof, 0, {0.5f, 0.5f, 0, 0}}, {walls, 1, {0.5f, 0.5f, 0.5f, 0}}, {sign, -1, {1, 1, 0, 0}}};

    GameObject& copy = w.Instantiate(model);
    const auto& copied = copy.GetComponent<BakedModel>()->bindings;
    auto* copyRoof = copy.FindChildByName("Roof")->GetComponent<MeshRenderer>();
    auto* copyWalls = copy.FindChildByName("Walls")->GetComponent<MeshRenderer>();
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_EQ(copied[0].renderer.Get(), copyRoof);
    EXPECT_EQ(copied[1].renderer.Get(), copyWalls);

    // Three entries in the scene plus the template's two: a set of five, the copy's renderers on
    // entries 3 and 4; the one without a lightmap stays without.
    const int offset = settings.AppendLightmaps(copy.GetComponent<BakedModel>()->lightmaps);
    // The sign's record also reports success: having no lightmap is a valid result, unlike a
    // missing renderer.
    for (const LightmapBinding& b : copied) EXPECT_TRUE(b.Apply(offset));
    ASSERT_EQ(settings.lightmaps.size(), 5u);
    EXPECT_EQ(settings.lightmaps[4].color, "Kiosk-1");
    EXPECT_EQ(copyRoof->lightmapIndex, 3);
    EXPECT_EQ(copyWalls->lightmapIndex, 4);
    EXPECT_EQ(copyWalls->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.5f, 0));
    // The offset must not be added to -1, or the sign would end up on entry 2, which belongs to
    // the scene.
    EXPECT_EQ(copy.FindChildByName("Sign")->GetComponent<MeshRenderer>()->lightmapIndex, MeshRenderer::kNoLightmap);
    EXPECT_EQ(roof.lightmapIndex, MeshRenderer::kNoLightmap);  // the template's own are untouched

    // A record whose renderer is gone changes nothing and says so.
    w.Destroy(*copyRoof);
    // The step lets the destruction finish, after which the record's reference finds no renderer
    // and copyRoof must not be used.
    driver.StepFrame();
    EXPECT_FALSE(copied[0].Apply(offset));
}

}  // namespace
