/*
 * Checks the two kinds of single instance, a component whose shared handle is set when it awakes
 * and a plain object made on first use, along with the pop-up queue and two scene helpers. The
 * handles and the queue are reached through static accessors, so what one test leaves in them
 * could be seen by the next; the fixture therefore releases the plain counter after each test. The
 * queue tests depend on call order: registering a list runs its first step, and each later step
 * waits for another ExecuteNext.
 */
#include "state/Extend.h"
#include "state/InjectManager.h"
#include "state/SingletonBehaviour.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/MessageTable.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

class Keeper final : public SingletonBehaviour<Keeper> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        // The base call is what stores this component as the instance. An override that left it
        // out would count its awakes while Instance() stayed null.
        SingletonBehaviour<Keeper>::Awake();
        ++awakes;
    }
};

class Counter final : public Singleton<Counter> {
public:
    // Called by the singleton when it makes the object, so a count of 1 means that this object was
    // set up once.
    void Init() override { ++inits; }
    int inits = 0;
};

class SingleInstancesTest : public test::GameTest {
protected:
    // The counter is held statically and would outlive the test, and the next one to expect
    // hasInstance() to be false would then fail.
    void TearDown() override { Singleton<Counter>::Release(); }
};

TEST_F(SingleInstancesTest, ComponentHandleFollowsTheLastCreatedAndClearsOnAnyDestroy) {
    engine::World& world = sandbox.World();
    EXPECT_EQ(Keeper::Instance(), nullptr);  // reading creates nothing
    engine::GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    Keeper& later = hidden.AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), nullptr);  // no creation step while inactive
    Keeper& first = world.CreateObject("A").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), &first);
    EXPECT_EQ(first.awakes, 1);
    // Activation runs the Awake that was held back, so the component added first becomes the last
    // to awake and takes the handle from `first`.
    hidden.SetActive(true);
    EXPECT_EQ(Keeper::Instance(), &later);
    world.Destroy(first.gameObject());  // not the stored one, yet the handle clears
    // The destroy is carried through by the end of this frame. `later` is still alive afterwards
    // although the handle is null, which is why it can be set again by hand.
    sandbox.Driver().StepFrame();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    Keeper::SetInstance(&later);
    EXPECT_EQ(Keeper::Instance(), &later);
}

TEST_F(SingleInstancesTest, PlainInstanceIsMadeOnFirstUseAndFreshAfterRelease) {
    EXPECT_FALSE(Counter::hasInstance());
    Counter& made = Counter::Instance();
    EXPECT_TRUE(Counter::hasInstance());
    EXPECT_EQ(&Counter::instance(), &made);
    EXPECT_EQ(made.inits, 1);
    EXPECT_FALSE(made.isReleased);
    // A mark on the old object: reading 1 after the release proves that a new one was made and
    // initialised, where the old one would still show 5.
    made.inits = 5;
    Counter::Release();
    EXPECT_FALSE(Counter::hasInstance());
    EXPECT_EQ(Counter::Instance().inits, 1);
}

TEST_F(SingleInstancesTest, PopUpQueueRunsInOrderOneStepPerExecuteNext) {
    InjectManager& queue = InjectManager::Instance();
    std::vector<std::string> ran;
    queue.ExecuteNext();  // empty: nothing
    queue.RegisterInjects({});
    EXPECT_TRUE(queue.Queue().empty());
    queue.RegisterInjects({[&] { ran.push_back("seven day"); }, nullptr, [&] { ran.push_back("free spin"); }});
    EXPECT_EQ(ran, std::vector<std::string>{"seven day"});  // the first runs at once
    queue.ExecuteNext();  // the empty step is dropped and the queue waits
    EXPECT_EQ(ran, std::vector<std::string>{"seven day"});
    // This call runs "free spin". The two after it find the queue empty and do nothing.
    queue.ExecuteNext();
    queue.ExecuteNext();
    queue.ExecuteNext();
    EXPECT_EQ(ran, (std::vector<std::string>{"seven day", "free spin"}));
}

TEST_F(SingleInstancesTest, PopUpStepsMayGoOnOrReplaceTheQueueFromInside) {
    InjectManager& queue = InjectManager::Instance();
    std::vector<std::string> ran;
    // A step with nothing to show goes on at once; a step may hand over a new list.
    queue.RegisterInjects({
        [&] {
            ran.push_back("nothing to show");
            // The nested call runs "second" before this step returns, hence the order checked
            // below. A step must have left the queue before it is run, or this call would start
            // the same step again.
            queue.ExecuteNext();
            ran.push_back("back in the first");
        },
        [&] { ran.push_back("second"); },
        [&] {
            ran.push_back("replacing");
            // The new list takes the place of the steps still waiting, so "dropped" never runs,
            // and "new first" runs inside this same call.
            queue.RegisterInjects({[&] { ran.push_back("new first"); }, [&] { ran.push_back("new second"); }});
        },
        [&] { ran.push_back("dropped"); },
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"nothing to show", "second", "back in the first"}));
    queue.ExecuteNext();
    queue.ExecuteNext();
    // The queue is already empty here: the first of these three calls ran "replacing" and "new
    // first", the second "new second".
    queue.ExecuteNext();
    EXPECT_EQ(ran, (std::vector<std::string>{"nothing to show", "second", "back in the first", "replacing",
                                             "new first", "new second"}));
    EXPECT_TRUE(queue.Queue().empty());
}

TEST_F(SingleInstancesTest, FindInAllChildSearchesSelfThenDepthFirstIncludingInactive) {
    engine::World& world = sandbox.World();
    engine::GameObject& root = world.CreateObject("Page");
    engine::GameObject& a = world.CreateObject("A", &root.transform());
    engine::GameObject& deep = world.CreateObject("Deep", &a.transform());
    engine::GameObject& target = world.CreateObject("Target", &deep.transform());
    engine::GameObject& b = world.CreateObject("B", &root.transform());
    // A second match, nearer to the root than the one under Deep. A search level by level would
    // return this one, so the expected result shows that A's whole branch is searched before B.
    world.CreateObject("Target", &b.transform());
    a.SetActive(false);

    EXPECT_EQ(Extend::FindInAllChild(root.transform(), "Target"), &target.transform());  // inside inactive A, met first
    EXPECT_EQ(Extend::FindInAllChild(root.transform(), "Page"), &root.transform());
    EXPECT_EQ(Extend::FindInAllChild(root.transform(), "target"), nullptr);  // case matters
    EXPECT_EQ(Extend::FindInAllChild(nullptr, "Page"), nullptr);
}

// A scene-set call on the button, reached through its message table.
class ClickTarget final : public engine::ComponentOf<ClickTarget> {
public:
    void Clicked() { ++clicks; }
    const engine::MessageTable* Messages() const override {
        // Built on the first call and shared by all ClickTarget objects. Being static, it stays
        // valid behind the returned pointer.
        static const auto table = engine::MessageTable::Of<ClickTarget>({{"Clicked", &ClickTarget::Clicked}});
        return &table;
    }
    int clicks = 0;
};

TEST_F(SingleInstancesTest, SetListenerKeepsSceneCallsAndOneRunTimeHandler) {
    engine::GameObject& object = sandbox.World().CreateObject("Button");
    auto& target = object.AddComponent<ClickTarget>();
    auto& button = object.AddComponent<engine::Button>();
    button.onClick().AddPersistentCall(&target, "Clicked");
    int first = 0;
    int second = 0;
    Extend::SetListener(button.onClick(), [&] { ++first; });
    // Replaces the handler set just before, so setting up a page twice does not make one click act
    // twice.
    Extend::SetListener(button.onClick(), [&] { ++second; });  // the page set up again
    button.onClick().Invoke();
    EXPECT_EQ(target.clicks, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Only the run-time handler is counted. The persistent call is not, though it ran in the same
    // Invoke.
    EXPECT_EQ(button.onClick().listenerCount(), 1u);
}

}  // namespace
}  // namespace qv
