// Touches, keys and the back key of the main page, in the real main scene: the pointer reaches the
// page through the HUD's touch area, as a finger or the mouse does in the game.

#include "screens/PageMainGame.h"

#include "screens/QuitGamePanel.h"
#include "screens/TopMenuPannel.h"
#include "state/Modules.h"
#include "state/PageLookup.h"
#include "tests/run/RunFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qv {
namespace {

// What reached the hero: a move it made, or the one it keeps pending behind a running move.
struct Moves {
    int left = 0, right = 0, up = 0, down = 0, pending = 0;
    bool operator==(const Moves&) const = default;
};

void PrintTo(const Moves& m, std::ostream* os) {
    *os << "left " << m.left << " right " << m.right << " up " << m.up << " down " << m.down << " pending "
        << m.pending;
}

class PageMainGameInputTest : public test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        if (HasFatalFailure()) return;
        Driver().SetFrameSeconds(kStep);
    }

    // A run under way with the hero settled in its lane, on a track cleared of obstacles.
    void StartPlaying() {
        StartRun();
        ClearTrack();
        StepSeconds(0.5);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
    }

    Moves Made() {
        return {Modules::swipeLeftCount, Modules::swipeRightCount, Modules::jumpCount, Modules::rollDownCount,
                Hero().addMoreMove};
    }
    // The moves since `before`; `pending` is the hero's pending command now.
    Moves Since(const Moves& before) {
        const Moves now = Made();
        return {now.left - before.left, now.right - before.right, now.up - before.up, now.down - before.down,
                now.pending};
    }

    void UseScreen(int width, int height, int sensitivity) {
        Driver().SetScreenSize(width, height);
        Modules::valueSensitivity = sensitivity;
        Modules::UpdateValueSensitivity();
    }
    // A point of the open track, clear of the HUD's widgets.
    glm::vec2 Middle() {
        const engine::Screen& screen = sandbox.World().screen();
        return {screen.width * 0.5f, screen.height * 0.65f};
    }

    // A touch in steps: down; moved and held one more frame; lifted.
    void Press(glm::vec2 at) {
        Driver().PointerDown(0, at);
        Driver().StepFrame();
    }
    void MoveTo(glm::vec2 to) {
        Driver().PointerMove(0, to);
        Driver().StepFrame();
        Driver().StepFrame();
    }
    void Lift(glm::vec2 at) {
        Driver().PointerUp(0, at);
        Driver().StepFrame();
    }
    void Swipe(glm::vec2 by) {
        const glm::vec2 from = Middle();
        Press(from);
        MoveTo(from + by);
        Lift(from + by);
    }
    void PressKey(const std::string& key) {
        Driver().KeyDown(key);
        Driver().StepFrame();
        Driver().KeyUp(key);
        Driver().StepFrame();
    }
    // Lets a lane change, jump or roll finish (the roll takes 0.8 s, a jump about 0.9 s).
    void LetMovesEnd() {
        ClearTrack();
        StepSeconds(1.0);
    }
    // Everything on the shown segments (the row reaches at most 360 units ahead); a second of run
    // brings no new segment that near.
    void ClearTrack() { Modules::ClearTrackAround(Hero().transform().position(), 400.0f); }
};

TEST_F(PageMainGameInputTest, SwipesStartAtTheSensitivityThresholdScaledToTheScreen) {
    StartPlaying();
    struct Case {
        int width, height, sensitivity;
        glm::vec2 drag;
        bool moves;
    };
    // Threshold = (origin 50 + round((50 - s) / 10 * 2)) * screen / reference, beyond which a drag
    // swipes. s 60: 48; 48 * 1080 / 720 = 72 and 48 * 1920 / 1280 = 72 px.
    // s 0: 60 on the reference screen; s 100: 40; s 60 on a 1440-wide screen: 96 px sideways.
    // The sideways swipes take the hero from lane 0 to 1, 0, -1 and back to 0.
    const std::vector<Case> cases = {
            {1080, 1920, 60, {72.0f, 0.0f}, false}, {1080, 1920, 60, {72.5f, 0.0f}, true},
            {1080, 1920, 60, {0.0f, -72.0f}, false}, {1080, 1920, 60, {0.0f, -72.5f}, true},
            {720, 1280, 0, {-60.0f, 0.0f}, false},  {720, 1280, 0, {-60.5f, 0.0f}, true},
            {720, 1280, 100, {-40.0f, 0.0f}, false}, {720, 1280, 100, {-40.5f, 0.0f}, true},
            {1440, 1280, 60, {96.0f, 0.0f}, false}, {1440, 1280, 60, {96.5f, 0.0f}, true},
            {720, 2560, 60, {0.0f, -96.0f}, false}, {720, 2560, 60, {0.0f, -96.5f}, true},
    };
    for (const Case& c : cases) {
        UseScreen(c.width, c.height, c.sensitivity);
        const Moves before = Made();
        Swipe(c.drag);
        const Moves moved = Since(before);
        const int count = moved.left + moved.right + moved.up + moved.down;
        EXPECT_EQ(count, c.moves ? 1 : 0) << c.width << "x" << c.height << " s" << c.sensitivity << " drag "
                                          << c.drag.x << "," << c.drag.y;
        LetMovesEnd();
    }
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PageMainGameInputTest, TheLongerAxisPicksTheMoveAndOnlySidewaysSwipesTightenTheCamera) {
    StartPlaying();
    CameraController& camera = *Modules::cameraController;
    struct Case {
        glm::vec2 drag;
        Moves made;
        bool tightens;
    };
    // Equal travel on both axes is vertical; up on the screen is y up.
    const std::vector<Case> cases = {
            {{120.0f, 30.0f}, {0, 1, 0, 0, 0}, true},
            {{-120.0f, -119.0f}, {1, 0, 0, 0, 0}, true},
            {{100.0f, 100.0f}, {0, 0, 1, 0, 0}, false},
            {{-30.0f, -120.0f}, {0, 0, 0, 1, 0}, false},
    };
    for (const Case& c : cases) {
        camera.timeFollow = 0.25f;
        const Moves before = Made();
        Swipe(c.drag);
        EXPECT_EQ(Since(before), c.made) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(camera.timeFollow == 0.1f, c.tightens) << c.drag.x << "," << c.drag.y;
        LetMovesEnd();
    }
}

TEST_F(PageMainGameInputTest, OneTouchMakesOneSwipeAndTheNextTouchMayQueueBehindIt) {
    StartPlaying();
    const glm::vec2 from = Middle();
    const Moves before = Made();
    Press(from);
    MoveTo(from + glm::vec2(150.0f, 0.0f));
    MoveTo(from + glm::vec2(150.0f, -300.0f));  // a second stroke in the same touch does nothing
    MoveTo(from + glm::vec2(-300.0f, -300.0f));
    EXPECT_EQ(Since(before), (Moves{0, 1, 0, 0, 0}));
    Lift(from + glm::vec2(-300.0f, -300.0f));

    // Lifting and touching again swipes once more; during the running lane change the hero keeps
    // it as its pending move (left is 1).
    LetMovesEnd();
    const Moves second = Made();
    Swipe({-150.0f, 0.0f});
    Swipe({150.0f, 0.0f});
    EXPECT_EQ(Since(second), (Moves{1, 0, 0, 0, 2}));
}

TEST_F(PageMainGameInputTest, TwoQuickNearPressesRideAHoverboard) {
    StartPlaying();
    Driver().SetFrameSeconds(0.05);  // 0.25 s is 5 frames, 0.35 s 7; the tap is forgotten after 0.3 s
    struct Case {
        int width;
        int framesApart;
        float distance;
        bool rides;
    };
    // The radius is 20 px on a 720-wide screen, 40 px on a 1440-wide one.
    const std::vector<Case> cases = {
            {720, 5, 10.0f, true}, {720, 7, 10.0f, false}, {720, 5, 21.0f, false}, {1440, 5, 21.0f, true},
    };
    for (const Case& c : cases) {
        UseScreen(c.width, 1280, 60);
        Modules::totalSkis = 3;
        const glm::vec2 at = Middle();
        Press(at);
        Lift(at);
        Driver().StepFrames(c.framesApart - 2);
        Press(at + glm::vec2(0.0f, c.distance));
        Lift(at + glm::vec2(0.0f, c.distance));
        EXPECT_EQ(Modules::useSkis, c.rides) << c.width << " " << c.framesApart << " " << c.distance;
        EXPECT_EQ(Modules::totalSkis, c.rides ? 2 : 3);
        EXPECT_EQ(Page().skisText, c.rides ? "2" : "");  // the hoverboard badge follows
        if (Modules::useSkis) Hero().RemoveSkisItem(false);
        Page().skisText.clear();
        Driver().StepFrames(10);  // the remembered tap is forgotten
    }
}

TEST_F(PageMainGameInputTest, ArrowsAndWasdMoveTheHeroAndEachPressMayQueueBehindARunningMove) {
    StartPlaying();
    struct Case {
        const char* key;
        Moves made;
    };
    const std::vector<Case> cases = {
            {"LeftArrow", {1, 0, 0, 0, 0}}, {"RightArrow", {0, 1, 0, 0, 0}}, {"UpArrow", {0, 0, 1, 0, 0}},
            {"DownArrow", {0, 0, 0, 1, 0}}, {"A", {1, 0, 0, 0, 0}},          {"D", {0, 1, 0, 0, 0}},
            {"W", {0, 0, 1, 0, 0}},         {"S", {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Moves before = Made();
        PressKey(c.key);
        EXPECT_EQ(Since(before), c.made) << c.key;
        LetMovesEnd();
    }
    // Two quick presses: the second arrives while the first lane change runs and waits as the
    // hero's pending move (2 is right), as a second quick swipe would.
    const Moves before = Made();
    PressKey("LeftArrow");
    PressKey("RightArrow");
    EXPECT_EQ(Since(before), (Moves{1, 0, 0, 0, 2}));
}

TEST_F(PageMainGameInputTest, APausedGameReadsNoKeyAndForgetsTheTouch) {
    StartPlaying();
    engine::GameObject& pauseBox = sandbox.World().CreateObject("MesPauseGame");
    pauseBox.SetActive(false);
    Page().mesPauseGame = &pauseBox;
    Page().oldSwipe = "left";
    Page().firstSwipe = true;
    sandbox.World().SetTimeScale(0.0f);
    const Moves before = Made();
    Driver().KeyDown("Escape");
    PressKey("LeftArrow");
    EXPECT_EQ(Since(before), Moves{});
    EXPECT_FALSE(pauseBox.activeSelf());
    EXPECT_FALSE(Page().firstSwipe);
    EXPECT_EQ(Page().oldSwipe, "");
    sandbox.World().SetTimeScale(1.0f);
}

TEST_F(PageMainGameInputTest, TheBackKeyPausesARunAsksToQuitInTheMenuAndWaitsForOpenDialogs) {
    // The scene's top bar asks whether to quit; a pause box is given to the scene here.
    engine::World& world = sandbox.World();
    TopMenuPannel* top = PageLookup::InTopMenuCamera<TopMenuPannel>(Modules::containTopMenu);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->quitGamePanel);
    engine::GameObject& quitBox = *top->quitGamePanel;
    engine::GameObject& pauseBox = world.CreateObject("MesPauseGame");
    pauseBox.SetActive(false);
    Page().mesPauseGame = &pauseBox;
    engine::GameObject& missionsBox = world.CreateObject("MissionsBox");
    missionsBox.SetActive(false);
    Page().missionsBox = &missionsBox;

    struct Case {
        const char* name;
        StatusGame status;
        GameType type;
        engine::GameObject* openDialog;
        bool pauses;
        bool asksToQuit;
    };
    // A ranked run hides its pause button, and its back key pauses nothing either.
    const std::vector<Case> cases = {
            {"menu", StatusGame::menu, GameType::Normal, nullptr, false, true},
            {"normal run", StatusGame::play, GameType::Normal, nullptr, true, false},
            {"ranked run", StatusGame::play, GameType::Rank, nullptr, false, false},
            {"start animation", StatusGame::start, GameType::Normal, nullptr, false, false},
            {"pause", StatusGame::pause, GameType::Normal, nullptr, false, false},
            {"revive box", StatusGame::play, GameType::Normal, Modules::mesSaveMeBox.Get(), false, false},
            {"mission box", StatusGame::play, GameType::Normal, &missionsBox, false, false},
            {"free-try view", StatusGame::menu, GameType::Normal, Modules::containHeroActive.Get(), false, false},
            {"pause box", StatusGame::play, GameType::Normal, &pauseBox, false, false},
    };
    for (const Case& c : cases) {
        Modules::statusGame = c.status;
        Modules::gameType = c.type;
        if (c.openDialog) c.openDialog->SetActive(true);
        PressKey("Escape");
        EXPECT_EQ(pauseBox.activeSelf(), c.pauses || c.openDialog == &pauseBox) << c.name;
        EXPECT_EQ(quitBox.activeSelf(), c.asksToQuit) << c.name;
        pauseBox.SetActive(false);
        quitBox.SetActive(false);
        if (c.openDialog) c.openDialog->SetActive(false);
    }
    // The quit box the top bar opens is none of those dialogs: the back key asks again with it
    // open, filling its texts anew.
    Modules::statusGame = StatusGame::menu;
    PressKey("Escape");
    ASSERT_TRUE(quitBox.activeSelf());
    engine::Text* title = quitBox.GetComponent<QuitGamePanel>()->title.Get();
    ASSERT_NE(title, nullptr);
    title->text.clear();
    PressKey("Escape");
    EXPECT_TRUE(quitBox.activeSelf());
    EXPECT_EQ(title->text, "Quit");
}

TEST_F(PageMainGameInputTest, TheBackKeyWithADialogOpenSkipsTheRestOfItsFrame) {
    StartPlaying();
    engine::GameObject& revive = *Modules::mesSaveMeBox;
    revive.SetActive(true);
    const Moves before = Made();
    Driver().KeyDown("LeftArrow");
    Driver().StepFrame();
    Driver().KeyDown("Escape");
    Driver().KeyUp("LeftArrow");  // released in the back key's frame: not read
    Driver().StepFrame();
    Driver().KeyUp("Escape");
    PressKey("RightArrow");  // a later frame reads the arrows again
    EXPECT_EQ(Since(before), (Moves{0, 1, 0, 0, 0}));
    revive.SetActive(false);
}

}  // namespace
}  // namespace qv
