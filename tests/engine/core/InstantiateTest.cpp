// Instantiate's deep copy and Ref remapping; Refs reading null after a destroy; deferred destroys.
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

namespace {

struct Slot {
    Ref<GameObject> marker;
    int lane = 0;
    // Lets the visitor reach a Ref inside a plain struct, so that a vector of Slots can be
    // declared in Coin like any other field.
    void DeclareRefs(RefVisitor& v) { v(marker); }
};

class Glow final : public ComponentOf<Glow> {
public:
    // The template sets 2.5, so a copy that was merely constructed afresh would show this default
    // and fail.
    float strength = 1.0f;
};

struct Pickup {
    virtual ~Pickup() = default;
    virtual int Worth() const = 0;
};

// Pickup is a second base, so a Pickup pointer to a Coin generally holds a different address from
// the Coin pointer. Re-pointing asPickup has to allow for that conversion.
class Coin final : public ComponentOf<Coin>, public Pickup {
public:
    int Worth() const override { return value; }
    int value = 1;
    const GameObject* selfInAwake = nullptr;  // what `self` read when Awake ran
    Ref<Transform> mesh;
    Ref<Glow> glow;
    Ref<GameObject> self;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> children;
    std::vector<Slot> slots;
    Ref<Pickup> asPickup;  // through an interface
    Ref<Coin> undeclared;  // not declared: copied as it is

    // A new Ref field that can point inside the copied tree belongs in this list; left out, it
    // would keep the copy tied to the template's objects.
    void DeclareRefs(RefVisitor& v) override { v(mesh, glow, self, outside, children, slots, asPickup); }

protected:
    // The template's own Awake runs as the component is added, before SetUp assigns self, so it
    // records null. A value equal to the new object can only come from the copy's own Awake.
    void Awake() override { selfInAwake = self.Get(); }
};

// GoogleTest builds a new fixture for each test, so each one gets its own world and tree. The raw
// pointers are owned by that world and dangle once their objects are destroyed.
struct Instantiation : ::testing::Test {
    FrameDriver driver;
    GameObject* templ = nullptr;
    GameObject* meshObject = nullptr;
    GameObject* glowObject = nullptr;
    GameObject* track = nullptr;
    Coin* coin = nullptr;

    void SetUp() override {
        World& w = driver.world();
        track = &w.CreateObject("Track");
        templ = &w.CreateObject("Coin");
        templ->SetLayer("RNQ-Pickup");
        templ->transform().SetLocalPosition({1, 2, 3});
        // Mesh is created before Glow, and the tests rely on that order when they read child 0 and
        // child 1 of a copy.
        meshObject = &w.CreateObject("Mesh", &templ->transform());
        glowObject = &w.CreateObject("Glow", &templ->transform());
        glowObject->SetActive(false);
        glowObject->AddComponent<Glow>().strength = 2.5f;
        coin = &templ->AddComponent<Coin>();
        coin->value = 5;
        coin->mesh = meshObject->transform();
        coin->glow = glowObject->GetComponent<Glow>();
        coin->self = templ;
        coin->outside = track;
        // Two entries lie inside the tree and one outside, so each element must be judged by
        // itself and not the vector as a whole.
        coin->children = {meshObject, glowObject, track};
        coin->slots = {{meshObject, 0}, {track, 2}};
        coin->asPickup = static_cast<Pickup*>(coin);
        coin->undeclared = coin;
    }
};

TEST_F(Instantiation, CopiesTheTreeWithComponentsNamesAndState) {
    GameObject& copy = driver.world().Instantiate(*templ, &track->transform());
    EXPECT_EQ(copy.name(), "Coin(Clone)");
    EXPECT_EQ(copy.transform().parent(), &track->transform());
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy.layerName(), "RNQ-Pickup");
    // ASSERT stops the test here if a child is missing, before the lines below dereference it.
    ASSERT_EQ(copy.transform().childCount(), 2);
    GameObject& mesh = copy.transform().GetChild(0)->gameObject();
    GameObject& glow = copy.transform().GetChild(1)->gameObject();
    EXPECT_EQ(mesh.name(), "Mesh");
    EXPECT_EQ(glow.name(), "Glow");
    EXPECT_FALSE(glow.activeSelf());
    ASSERT_NE(glow.GetComponent<Glow>(), nullptr);
    EXPECT_FLOAT_EQ(glow.GetComponent<Glow>()->strength, 2.5f);
    Coin* copied = copy.GetComponent<Coin>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, coin);
    EXPECT_NE(copied->instanceId(), coin->instanceId());
    EXPECT_EQ(copied->value, 5);
    EXPECT_EQ(copied->selfInAwake, &copy) << "Awake ran inside Instantiate, after the Refs were re-pointed";
}

TEST_F(Instantiation, RefsIntoTheTreeFollowTheCopyAndRefsOutsideStay) {
    GameObject& copy = driver.world().Instantiate(*templ);
    GameObject& mesh = copy.transform().GetChild(0)->gameObject();
    GameObject& glow = copy.transform().GetChild(1)->gameObject();
    const Coin& c = *copy.GetComponent<Coin>();
    EXPECT_EQ(c.mesh.Get(), &mesh.transform());
    EXPECT_EQ(c.glow.Get(), glow.GetComponent<Glow>());
    EXPECT_EQ(c.self.Get(), &copy);
    EXPECT_EQ(c.outside.Get(), track);
    ASSERT_EQ(c.children.size(), 3u);
    EXPECT_EQ(c.children[0].Get(), &mesh);
    EXPECT_EQ(c.children[1].Get(), &glow);
    EXPECT_EQ(c.children[2].Get(), track);
    ASSERT_EQ(c.slots.size(), 2u);
    EXPECT_EQ(c.slots[0].marker.Get(), &mesh);
    EXPECT_EQ(c.slots[1].marker.Get(), track);
    EXPECT_EQ(c.slots[1].lane, 2);
    EXPECT_EQ(c.asPickup.Get(), static_cast<const Pickup*>(&c));
    EXPECT_EQ(c.undeclared.Get(), coin) << "only declared fields are remapped";
    // The template is untouched.
    EXPECT_EQ(coin->mesh.Get(), &meshObject->transform());
    EXPECT_EQ(coin->slots[0].marker.Get(), meshObject);
}

TEST_F(Instantiation, ACopyOfACopyAndOfAComponentRemapToTheirOwnTrees) {
    GameObject& first = driver.world().Instantiate(*templ);
    // Given a component, Instantiate copies the whole object it sits on and returns the matching
    // component of the copy. The name gains a second "(Clone)" because the source already carried
    // one.
    Coin& second = driver.world().Instantiate(*first.GetComponent<Coin>(), &track->transform());
    EXPECT_EQ(second.gameObject().name(), "Coin(Clone)(Clone)");
    EXPECT_EQ(second.self.Get(), &second.gameObject());
    EXPECT_EQ(second.mesh->gameObject().transform().parent(), &second.transform());
}

TEST_F(Instantiation, PlacedCopyTakesThePositionBeforeAwake) {
    // The given position replaces the template's (1, 2, 3) and is not added to it; a sum would
    // read (1, 2, 53).
    GameObject& copy = driver.world().Instantiate(*templ, glm::vec3(0, 0, 50), rotation::Euler(0, 90, 0));
    EXPECT_EQ(copy.transform().position(), glm::vec3(0, 0, 50));
    EXPECT_NEAR(copy.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Instantiation, DestroyedObjectsRefsReadNullFromTheEndOfTheFrame) {
    // The Refs cover the object, its component, a child, a child's component and an interface,
    // since destroying the root must clear them all. After the frame, only these may be used to
    // ask about the destroyed objects.
    const Ref<GameObject> toObject(templ);
    const Ref<Coin> toComponent(coin);
    const Ref<Transform> toChild(meshObject->transform());
    const Ref<Glow> toChildComponent(glowObject->GetComponent<Glow>());
    const Ref<GameObject> toTrack(track);
    const Ref<Pickup> toInterface(static_cast<Pickup*>(coin));
    driver.world().Destroy(*templ);
    EXPECT_TRUE(toObject && toComponent) << "alive until the end of the frame";
    driver.StepFrame();
    EXPECT_FALSE(toObject);
    EXPECT_EQ(toComponent.Get(), nullptr);
    EXPECT_EQ(toChild, nullptr);
    EXPECT_FALSE(toChildComponent);
    EXPECT_FALSE(toInterface);
    EXPECT_TRUE(toTrack);
    // Of the four objects made in SetUp, Track alone is left: Mesh and Glow went with their
    // parent.
    EXPECT_EQ(driver.world().objectCount(), 1u);
}

TEST_F(Instantiation, DelayedDestroyWaitsForItsScaledDelay) {
    const Ref<GameObject> ref(templ);
    driver.world().Destroy(*templ, 0.5f);
    driver.StepFrames(29);  // 0.483 s
    EXPECT_TRUE(ref);
    driver.world().SetTimeScale(0.0f);
    // These 100 frames are about 1.67 s of unscaled time, well past the delay, so a countdown on
    // the unscaled clock would fail the next check.
    driver.StepFrames(100);
    EXPECT_TRUE(ref) << "time scale 0 holds it";
    driver.world().SetTimeScale(1.0f);
    // The 30th frame with running time brings the total to 0.5 s, and the object is gone by the
    // end of that same frame.
    driver.StepFrame();  // 0.5 s
    EXPECT_FALSE(ref);
}

class Destroyer final : public ComponentOf<Destroyer> {
public:
    Ref<GameObject> victim;
    bool sawVictimInLateUpdate = false;

protected:
    void Update() override {
        // The Ref reads null once the victim is gone, so the check keeps later Updates from
        // dereferencing it.
        if (victim) world().Destroy(*victim);
    }
    // Runs in the same frame as the Destroy call, so it records whether the victim outlives the
    // rest of that frame's hooks.
    void LateUpdate() override { sawVictimInLateUpdate = static_cast<bool>(victim); }
};

TEST_F(Instantiation, DestroyFromUpdateWaitsUntilAfterLateUpdate) {
    GameObject& host = driver.world().CreateObject("host");
    Destroyer& d = host.AddComponent<Destroyer>();
    d.victim = templ;
    driver.StepFrame();
    // The host is not part of the destroyed tree, so reading `d` after the frame is valid.
    EXPECT_TRUE(d.sawVictimInLateUpdate);
    EXPECT_FALSE(d.victim);
}

}  // namespace
