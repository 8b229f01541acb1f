// Methods called by their text name, to one component or to all of an object.
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes down each call with its argument as text, so one list shows which methods ran, in what
// order and with what converted value.
class Page final : public ComponentOf<Page> {
public:
    std::vector<std::string> calls;
    void StartMainGame() { calls.push_back("StartMainGame"); }
    void SelectLevel(int level) { calls.push_back("SelectLevel " + std::to_string(level)); }
    void OpenPage(const std::string& name) { calls.push_back("OpenPage " + name); }
    void Play(bool withSound) { calls.push_back(withSound ? "Play loud" : "Play quiet"); }

    const MessageTable* Messages() const override {
        // The table is built on the first call and shared by all instances of the class. Being
        // static, it outlives the call, which keeps the returned pointer valid.
        static const auto table = MessageTable::Of<Page>({
            {"StartMainGame", &Page::StartMainGame},
            {"SelectLevel", &Page::SelectLevel},
            {"OpenPage", &Page::OpenPage},
            {"Play", &Page::Play},
        });
        return &table;
    }
};

// Lists just one of the names that Page lists, so a message to an object holding both can reach
// either both components or the page alone.
class Sound final : public ComponentOf<Sound> {
public:
    int plays = 0;
    void StartMainGame() { ++plays; }
    const MessageTable* Messages() const override {
        static const auto table = MessageTable::Of<Sound>({{"StartMainGame", &Sound::StartMainGame}});
        return &table;
    }
};

TEST(Messages, CallByNameWithNoIntOrTextArgument) {
    World world;
    Page& page = world.CreateObject("page").AddComponent<Page>();
    EXPECT_TRUE(page.SendMessage("StartMainGame"));
    EXPECT_TRUE(page.SendMessage("SelectLevel", 3));
    EXPECT_TRUE(page.SendMessage("OpenPage", std::string("Shop")));
    EXPECT_TRUE(page.SendMessage("StartMainGame", 7)) << "a method without argument ignores one";
    // A bool parameter is served by an int argument: 1 arrives as true and 0 as false.
    EXPECT_TRUE(page.SendMessage("Play", 1));
    EXPECT_TRUE(page.SendMessage("Play", 0));
    EXPECT_EQ(page.calls, (std::vector<std::string>{"StartMainGame", "SelectLevel 3", "OpenPage Shop", "StartMainGame",
                                                    "Play loud", "Play quiet"}));
}

TEST(Messages, UnknownNamesAndWrongArgumentsAreLoggedOnceAndIgnored) {
    World world;
    Page& page = world.CreateObject("page").AddComponent<Page>();
    // The capture has to exist before the first failing call, or its log lines would be missed.
    const engine::log::Capture capture;
    EXPECT_FALSE(page.SendMessage("NoSuchMethod"));
    // The same unknown name again still returns false but adds no second log line, hence the count
    // of 1 below.
    EXPECT_FALSE(page.SendMessage("NoSuchMethod"));
    // Text for an int parameter and a missing argument are both refused before the method runs, so
    // the list of calls stays empty.
    EXPECT_FALSE(page.SendMessage("SelectLevel", std::string("three")));
    EXPECT_FALSE(page.SendMessage("SelectLevel"));
    EXPECT_TRUE(page.calls.empty());
    const auto lines = capture.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("NoSuchMethod") != std::string::npos; }),
              1);
    EXPECT_TRUE(capture.Contains("SelectLevel"));
}

TEST(Messages, ToAnObjectReachEveryComponentThatListsTheNameButNotWhileInactive) {
    World world;
    GameObject& object = world.CreateObject("menu");
    Page& page = object.AddComponent<Page>();
    Sound& sound = object.AddComponent<Sound>();
    // The result is true once at least one component takes the message; the next call shows that
    // the others need not know the name.
    EXPECT_TRUE(object.SendMessage("StartMainGame"));
    EXPECT_TRUE(object.SendMessage("OpenPage", std::string("Bag"))) << "taken by the page alone";
    EXPECT_EQ(page.calls, (std::vector<std::string>{"StartMainGame", "OpenPage Bag"}));
    EXPECT_EQ(sound.plays, 1);
    // Sending to an inactive object returns false and runs nothing, so the count of plays stays at
    // 1.
    object.SetActive(false);
    EXPECT_FALSE(object.SendMessage("StartMainGame"));
    EXPECT_EQ(sound.plays, 1);
    object.SetActive(true);
    const engine::log::Capture capture;
    // No component on the object lists this name, so the object itself reports failure and the
    // name is logged.
    EXPECT_FALSE(object.SendMessage("Unheard"));
    EXPECT_TRUE(capture.Contains("Unheard"));
}

}  // namespace
