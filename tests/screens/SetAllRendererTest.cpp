// Switching a model's renderers and layers at once, with a named part left as it is.
#include "screens/SetAllRenderer.h"
#include "screens/SetLayer.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class SetAllRendererTest : public test::GameTest {
protected:
    // A null parent makes a root object. Shown reads the renderer without a null check, so it
    // suits only objects built here, not the bare Empty.
    engine::GameObject& Part(const char* name, engine::GameObject* parent) {
        engine::GameObject& part = sandbox.World().CreateObject(name, parent ? &parent->transform() : nullptr);
        part.AddComponent<engine::MeshRenderer>();
        return part;
    }
    static bool Shown(const engine::GameObject& o) { return o.GetComponent<engine::MeshRenderer>()->enabled(); }
};

TEST_F(SetAllRendererTest, ANamedChildIsSkippedWithItsWholeSubtree) {
    // Hero -> Body -> Arm; Hero -> Skis -> Stripe; Hero -> Empty (no renderer) -> Hand
    engine::GameObject& hero = Part("Hero", nullptr);
    engine::GameObject& body = Part("Body", &hero);
    engine::GameObject& arm = Part("Arm", &body);
    engine::GameObject& skis = Part("Skis", &hero);
    engine::GameObject& stripe = Part("Stripe", &skis);
    engine::GameObject& empty = sandbox.World().CreateObject("Empty", &hero.transform());
    engine::GameObject& hand = Part("Hand", &empty);
    empty.SetActive(false);  // inactive parts are switched too

    // Stripe is not in the skip list and still has to keep its renderer: the skip at Skis must end
    // the walk down that branch, not just pass over one object.
    SetAllRenderer::Apply(hero.transform(), {"Skis"}, false);
    EXPECT_FALSE(Shown(hero));
    EXPECT_FALSE(Shown(body));
    EXPECT_FALSE(Shown(arm));
    EXPECT_FALSE(Shown(hand));
    EXPECT_TRUE(Shown(skis));
    EXPECT_TRUE(Shown(stripe)) << "below a skipped child nothing changes";
    // Only the renderers are switched; the object's own active flag has to survive, or its scripts
    // would stop as well.
    EXPECT_TRUE(hero.activeSelf());

    // An empty skip list covers the whole tree. Hand is the hard case, as its parent is inactive
    // and has no renderer of its own.
    SetAllRenderer::Apply(hero.transform(), {}, true);
    EXPECT_TRUE(Shown(arm));
    EXPECT_TRUE(Shown(hand));
}

TEST_F(SetAllRendererTest, SetLayerReachesTheChildrenOnlyWhenAsked) {
    engine::GameObject& model = sandbox.World().CreateObject("Model");
    engine::GameObject& child = sandbox.World().CreateObject("Child", &model.transform());
    // With false only the model itself moves, so the child stays on the layer it was created with.
    SetLayer::Apply(model, "RNQ-Night", false);
    EXPECT_EQ(model.layerName(), "RNQ-Night");
    EXPECT_EQ(child.layerName(), "Default");
    // With true the same call goes down the tree and replaces the child's layer.
    SetLayer::Apply(model, "RNQ-Hero", true);
    EXPECT_EQ(child.layerName(), "RNQ-Hero");
}

}  // namespace
}  // namespace qv
