// Every authored template builds into the object tree the track stream, the hero and the revive
// read: ground, side walls, obstacles as scaled unit boxes under unscaled roots, pickups off the
// obstacle layer.
#include "content/SegmentLibrary.h"
#include "content/SegmentTemplateBuilder.h"

#include "run/BarrierController.h"
#include "run/BarrierInformation.h"
#include "run/ItemInformation.h"
#include "run/TerrainInformation.h"

#include "tests/support/FrameDriver.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qv;

namespace {

// Builds the templates of the assets folder through SegmentTemplateBuilder and inspects the object
// trees straight after the build, with no frame stepped. The fixture loads the library and holds
// the world, and each test makes its own builder over that library. Two tests loop over the
// library's templates, so a newly authored one is covered without touching this code; the third
// pins the single template A02. In the loops a failed ASSERT ends the whole test, while a failed
// EXPECT lets the remaining checks and templates run.
constexpr float kTolerance = 1e-4f;

// gtest makes a new fixture for each test, so the library is read from disk again and no test sees
// objects built by another.
class BuiltTemplates : public ::testing::Test {
protected:
    // The path starts at the QV_SOURCE_DIR macro, so the result does not depend on the working
    // directory of the test run.
    SegmentLibrary library = SegmentLibrary::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets");
    qv::test::FrameDriver driver;
};

TEST_F(BuiltTemplates, GroundAndWallsSpanEverySegment) {
    const SegmentTemplateBuilder builder(library);
    for (const auto& data : library.templates) {
        engine::GameObject& root = builder.Build(driver.world(), data, nullptr);
        const auto* info = root.GetComponent<TerrainInformation>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->codeTerrain, data.code);
        EXPECT_FLOAT_EQ(info->lengthTerrain, data.length);
        EXPECT_TRUE(info->coinDisplays && info->coinInsteads) << data.code;
        // Ground is optional per template, but the walls below are required whether or not this
        // flag is set.
        if (data.ground) {
            const auto* ground = root.FindChildByName("Ground");
            ASSERT_NE(ground, nullptr) << data.code;
            EXPECT_EQ(ground->layerName(), "RNQ-Terrain");
            // Top at y 0: centre -thickness/2 plus half the thickness.
            const auto& t = ground->transform();
            EXPECT_NEAR(t.localPosition().y + t.localScale().y / 2.0f, 0.0f, kTolerance) << data.code;
            EXPECT_NEAR(t.localScale().z, data.length, kTolerance) << data.code;  // no gap to the next
            EXPECT_NEAR(t.localScale().x, 15.0f, kTolerance);                      // x -7.5 ... +7.5
        }
        for (const auto& [name, x, left] : {std::tuple{"WallLeft", -8.0f, true}, std::tuple{"WallRight", 8.0f, false}}) {
            const auto* wall = root.FindChildByName(name);
            ASSERT_NE(wall, nullptr) << data.code;
            // The ground ends at x 7.5 on both sides, so a wall centred at 8 has its centre 0.5
            // beyond the edge.
            EXPECT_NEAR(wall->transform().localPosition().x, x, kTolerance);
            const auto* barrier = wall->GetComponent<BarrierInformation>();
            ASSERT_NE(barrier, nullptr);
            // Exactly one of the two side flags may be set: WallLeft needs left true and right
            // false, WallRight the reverse.
            EXPECT_EQ(barrier->isWallLeft, left);
            EXPECT_EQ(barrier->isWallRight, !left);
            EXPECT_TRUE(barrier->neverDestroy);
        }
    }
}

TEST_F(BuiltTemplates, ObstaclesAreScaledBoxesUnderUnscaledRootsAndPickupsStayOffTheirLayer) {
    const SegmentTemplateBuilder builder(library);
    int obstacles = 0;
    for (const auto& data : library.templates) {
        engine::GameObject& root = builder.Build(driver.world(), data, nullptr);
        for (auto* controller : root.GetComponentsInChildren<BarrierController>(true)) {
            ++obstacles;
            const auto& rootTransform = controller->transform();
            // With the root at scale 1, the z scale of a unit box below it is its length in
            // segment units, which the comparison with lengthBarrier relies on.
            EXPECT_EQ(rootTransform.localScale(), glm::vec3(1.0f)) << data.code;
            const auto colliders = controller->gameObject().GetComponentsInChildren<BarrierInformation>(true);
            ASSERT_FALSE(colliders.empty()) << data.code;
            for (const auto* info : colliders) {
                EXPECT_EQ(info->gameObject().layerName(), "RNQ-Barrier") << data.code;
                EXPECT_NE(info->GetComponent<engine::BoxCollider>(), nullptr) << data.code;
                EXPECT_NE(info->GetComponent<engine::MeshRenderer>(), nullptr) << data.code;
                // The collider must lead back to the object that holds the controller, not merely
                // to its direct parent.
                EXPECT_EQ(info->parentBarrier.Get(), &controller->gameObject());
                // A ramp's box lies along its slope; every other collider is exactly as long as the obstacle.
                if (info->typeBarrier != TypeBarrier::neverFall) {
                    EXPECT_NEAR(info->transform().localScale().z, controller->lengthBarrier, kTolerance) << data.code;
                }
            }
            // The obstacle stays within its segment.
            const float nearEnd = rootTransform.localPosition().z - controller->lengthBarrier / 2.0f;
            // Segment z runs from the centre, so a segment 60 long starts at -30. An obstacle 8
            // long centred at -26 begins at -30 and passes; centred at -27 it begins at -31 and
            // fails.
            EXPECT_GE(nearEnd, -data.length / 2.0f - kTolerance) << data.code;
        }
        for (const auto* item : root.GetComponentsInChildren<ItemInformation>(true)) {
            EXPECT_NE(item->gameObject().layerName(), "RNQ-Barrier") << data.code;
            // Pickups other than coins are held to the layer rule alone.
            if (item->typeItem != TypeItems::coin) continue;
            // A coin: a trigger sphere of radius 0.6 whose centre is 1 above its ground (or roof).
            const auto* sphere = item->GetComponent<engine::SphereCollider>();
            ASSERT_NE(sphere, nullptr) << data.code;
            EXPECT_TRUE(sphere->isTrigger);
            EXPECT_NEAR(sphere->radius, 0.6f, kTolerance);
            ASSERT_TRUE(item->meshShow);
            // The shown mesh has to be the first child, so adding another child ahead of it in the
            // builder breaks this.
            EXPECT_EQ(item->meshShow.Get(), &item->transform().GetChild(0)->gameObject());
        }
    }
    // Without this the test would pass with nothing checked if no template gave a
    // BarrierController.
    EXPECT_GT(obstacles, 0);
}

TEST_F(BuiltTemplates, SubstitutesWaitAmongTheInsteads) {
    const SegmentTemplateBuilder builder(library);
    // A02's key shows at 40 % and leaves a coin group in its place.
    engine::GameObject& root = builder.Build(driver.world(), *library.FindTemplate("A02"), nullptr);
    const auto* info = root.GetComponent<TerrainInformation>();
    ItemInformation* key = nullptr;
    for (auto* item : root.GetComponentsInChildren<ItemInformation>(true)) {
        // The loop does not stop at a match, so with several keys the last one found is tested.
        if (item->typeItem == TypeItems::key) key = item;
    }
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->percentShow, 40);
    ASSERT_TRUE(key->objectOther);
    // The substitute hangs under the container for insteads, not beside the key it stands in for.
    EXPECT_EQ(key->objectOther->transform().parent(), &info->containInsteads->transform());
    EXPECT_EQ(key->objectOther->transform().childCount(), 3);
}

}  // namespace
