// Scene-bound button calls are data that Instantiate remaps; run-time listeners come and go
// without touching them.
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

using namespace engine;
using qv::test::UiFixture;

namespace {

// Checks the two kinds of call a UiEvent holds: persistent ones, stored as a target component, a
// method name and an argument, and listeners, which are plain callables. Receiver records each
// value it is sent, so a test can tell which object was called and how often. The tests cover
// copying a button, removing listeners during and between rounds, and invoking after a target is
// destroyed.
class Receiver final : public ComponentOf<Receiver> {
public:
    std::vector<int> got;
    void Take(int v) { got.push_back(v); }
    const MessageTable* Messages() const override {
        // Persistent calls find Take through this string, so the key must match the name given to
        // AddPersistentCall. The table is static because its address is returned.
        static const auto table = MessageTable::Of<Receiver>({{"Take", &Receiver::Take}});
        return &table;
    }
};

TEST_F(UiFixture, InstantiatedButtonCallsItsOwnCopyInsideAndTheSameTargetOutside) {
    Receiver& page = world().CreateObject("Page").AddComponent<Receiver>();
    RectTransform& row = Panel("Row", {0, 0}, {200, 100});
    Receiver& rowScript = row.gameObject().AddComponent<Receiver>();
    Button& templateButton = Panel("Buy", {0, 0}, {50, 50}, &row.transform()).gameObject().AddComponent<Button>();
    templateButton.onClick().AddPersistentCall(&rowScript, "Take", 1);
    templateButton.onClick().AddPersistentCall(&page, "Take", 2);
    int runtimeCalls = 0;
    templateButton.onClick().AddListener([&] { ++runtimeCalls; });  // copied as it is

    GameObject& copy = world().Instantiate(row.gameObject(), &canvas->transform());
    // Hidden after the copy is made, so the tap can reach only the copy's button and the values
    // below come from that one.
    row.gameObject().SetActive(false);
    driver.Tap(At({0, 0}));

    // rowScript lies inside the copied tree, so call 1 goes to its counterpart in the copy; page
    // lies outside it, so call 2 still reaches page itself.
    const Receiver* copyScript = copy.GetComponent<Receiver>();
    EXPECT_EQ(copyScript->got, std::vector<int>{1});
    EXPECT_TRUE(rowScript.got.empty());
    EXPECT_EQ(page.got, std::vector<int>{2});
    EXPECT_EQ(runtimeCalls, 1);
}

TEST(UiEvents, RemovingRunTimeListenersKeepsSceneBoundCalls) {
    qv::test::FrameDriver driver;
    Receiver& target = driver.world().CreateObject("Target").AddComponent<Receiver>();
    UiEvent<> click;
    click.AddPersistentCall(&target, "Take", 7);
    std::vector<std::string> heard;
    UiEvent<>::ListenerId second = 0;
    click.AddListener([&] {
        heard.push_back("first");
        click.RemoveListener(second);  // removing during the call: this round still reaches it
    });
    // The first listener captures this id by reference, so it must be assigned before the first
    // Invoke.
    second = click.AddListener([&] { heard.push_back("second"); });

    click.Invoke();
    click.Invoke();
    // Leaves the persistent call alone: the third Invoke adds a third 7 to the target but nothing
    // to heard.
    click.RemoveAllListeners();
    click.Invoke();

    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first"}));
    EXPECT_EQ(target.got, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(click.persistentCalls().size(), 1u);
}

TEST(UiEvents, ACallWhoseTargetWasDestroyedIsSkippedAndLogged) {
    qv::test::FrameDriver driver;
    GameObject& target = driver.world().CreateObject("Gone");
    UiEvent<> click;
    click.AddPersistentCall(&target.AddComponent<Receiver>(), "Take", 1);
    driver.world().Destroy(target);
    // Destruction takes effect at the end of a frame, so one must pass before the target counts as
    // gone.
    driver.StepFrame();
    log::Capture capture;
    click.Invoke();
    EXPECT_TRUE(capture.Contains("no target"));
}

}  // namespace
