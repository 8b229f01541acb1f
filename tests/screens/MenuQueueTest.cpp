// The menu's pop-up queue in the real main scene: which pop-ups a return to the menu opens and in
// what order, the rate prompt 1 s later, the auto-start, the two tutorial gates, the exchange once
// per page start and the steps a run start leaves behind; the menu reset with ids missing from the
// catalogue; and the event button of the menu.
#include "tests/run/RunFixture.h"

#include "run/CharacterCloth.h"
#include "run/SkisController.h"
#include "screens/GuideManager.h"
#include "screens/SoundManager.h"
#include "state/InjectManager.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"
#include "state/Util.h"
#include "tests/support/game/ScriptedAds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace qv;

namespace {

// Opened() cuts the pop-up's name from between these two texts: "menu queue: the prize wheel has
// no page yet" gives "prize wheel".
constexpr std::string_view kOpened = "menu queue: the ";
constexpr std::string_view kOpenedEnd = " has no page";

// The queue is watched through its log lines, so a changed wording there breaks these tests even
// if the order of the pop-ups stays right.
class MenuQueueTest : public test::RunTest {
protected:
    // The base set-up comes first because the tutorial helper needs a live GuideManager. A fatal
    // failure in the base leaves just the base function, hence the check before going on.
    void SetUp() override {
        test::RunTest::SetUp();
        if (HasFatalFailure()) return;
        // A returning player: both tutorials behind, nothing due, event windows shut.
        FinishMenuTutorial(true);
        // A stamp of now means already taken; the tests write 0 to make the seven-day page or the
        // free wheel due.
        Modules::lastSevenDaySignTime = Util::GetCurrentTimeStamp();
        Modules::lastFreeTime = Util::GetCurrentTimeStamp();
        SetEventWindow(false);
        Modules::totalUseGame = 1;
    }

    // ASSERT_NE needs a function that returns void, and its failure leaves this helper but not the
    // caller. Finished means standing on maxGuideId, unfinished on the first step.
    static void FinishMenuTutorial(bool finished) {
        GuideManager* guide = GuideManager::Instance();
        ASSERT_NE(guide, nullptr);
        guide->currentExcuteGuideId = finished ? guide->maxGuideId : GuideManager::kFirstStep;
    }
    // Open spans 0 to 24 and closed is the empty span 0 to 0. The second window stays empty, so
    // the first one alone decides.
    static void SetEventWindow(bool open) {
        Modules::startTime1 = 0;
        Modules::endTime1 = open ? 24 : 0;
        Modules::startTime2 = Modules::endTime2 = 0;
    }

    // The pop-ups opened since the capture began, in order.
    std::vector<std::string> Opened() const {
        std::vector<std::string> opened = {};
        for (const std::string& line : capture.Lines()) {
            const auto at = line.find(kOpened);
            if (at == std::string::npos) continue;
            const auto from = at + kOpened.size();
            // If the end text is missing, find gives npos and the length becomes huge, so substr
            // returns the rest of the line instead of failing.
            opened.push_back(line.substr(from, line.find(kOpenedEnd, from) - from));
        }
        return opened;
    }
    // The catalogue cloth whose model the menu hero is a copy of; 0 for none.
    static int ShownCloth() {
        // The hero carries no id here, so it is recognised by its object name, the model's name
        // plus "(Clone)". Two cloths with models of the same name would both read as the earlier
        // one.
        const engine::GameObject* hero = Modules::mainCharacter.Get();
        for (const CharacterCloth& cloth : Modules::listHeroCloth) {
            if (hero && cloth.model && hero->name() == cloth.model->name() + "(Clone)") return cloth.id;
        }
        return 0;
    }
    // Looks at the pending call, so a test can tell that the prompt is coming without stepping the
    // second it waits.
    bool RateScheduled() { return Page().IsInvoking(&PageMainGame::ShowRateBox); }
    // Either sign is enough: a start that has hidden the menu but still has the menu status counts
    // as well.
    bool RunStarted() const { return Modules::statusGame != StatusGame::menu || !page->containUIMenu->activeSelf(); }

    // Lines pile up over the whole test, so a test with several resets has to compare against an
    // earlier count.
    engine::log::Capture capture;
};

// The defaults describe a player with nothing due and nothing expected; a case names just what
// differs. Designated initializers must keep the order of the fields, so a new field belongs where
// the cases can name it in sequence.
struct QueueCase {
    const char* name;
    bool sevenDayDue = false;
    bool wheelDue = false;
    bool rateDue = false;  // third launch on, never rated, not shown today
    bool autoTap = false;
    bool firstRunTutorialPending = false;
    bool menuTutorialFinished = true;
    std::vector<std::string> opened = {};
    bool rateScheduled = false;
    bool runStarted = false;
};

// The two gates differ. An unfinished menu tutorial holds back the pop-ups and the rate prompt,
// while a pending first-run tutorial holds back the pop-ups alone. Neither the seven-day page nor
// the menu tutorial stops the auto-start.
TEST_F(MenuQueueTest, EachReturnToTheMenuOpensTheDuePopUpsInOrderBehindBothTutorials) {
    const std::vector<QueueCase> cases = {
        {.name = "nothing due"},
        {.name = "seven-day and wheel due, rate after them",
         .sevenDayDue = true, .wheelDue = true, .rateDue = true,
         .opened = {"seven-day reward", "prize wheel"}, .rateScheduled = true},
        {.name = "auto-start waits for the seven-day page",
         .sevenDayDue = true, .autoTap = true, .opened = {"seven-day reward"}, .runStarted = true},
        {.name = "menu tutorial unfinished: nothing opens, the auto-start still runs",
         .sevenDayDue = true, .wheelDue = true, .rateDue = true, .autoTap = true, .menuTutorialFinished = false,
         .runStarted = true},
        {.name = "menu tutorial unfinished: no rate prompt",
         .sevenDayDue = true, .rateDue = true, .menuTutorialFinished = false},
        {.name = "first-run tutorial pending: no pop-up, the rate prompt still comes",
         .sevenDayDue = true, .wheelDue = true, .rateDue = true, .firstRunTutorialPending = true,
         .rateScheduled = true},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, and an earlier one may have started a run, so each begins as
        // a return from a finished run.
        Modules::statusGame = StatusGame::over;
        Modules::lastSevenDaySignTime = c.sevenDayDue ? 0 : Util::GetCurrentTimeStamp();
        Modules::lastFreeTime = c.wheelDue ? 0 : Util::GetCurrentTimeStamp();
        // The prompt is due from the third launch on, so 3 makes it due and 1 does not.
        Modules::totalUseGame = c.rateDue ? 3 : 1;
        Modules::todayShowRate = false;
        Modules::autoTapPlay = c.autoTap;
        Modules::gameGuide = c.firstRunTutorialPending ? "YES" : "NO";
        FinishMenuTutorial(c.menuTutorialFinished);
        const std::size_t before = Opened().size();

        Page().ResetGame(true, 0);
        const std::vector<std::string> all = Opened();
        // Compares just the names added by this reset: with two opened earlier and two now,
        // entries 2 and 3 are checked. No time is stepped, so the pop-ups must open within
        // ResetGame itself.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.opened);
        EXPECT_EQ(RateScheduled(), c.rateScheduled);
        EXPECT_EQ(RunStarted(), c.runStarted);
        // The request for an auto-start is used up by the reset; left set, it would start a run at
        // the next return too.
        EXPECT_FALSE(Modules::autoTapPlay);
        // A prompt still pending from this case would make RateScheduled() true in the next one,
        // which may expect false.
        Page().CancelInvoke(&PageMainGame::ShowRateBox);
        // Hands the queue an empty list, so steps still waiting behind the rate prompt do not run
        // into the next case.
        InjectManager::Instance().RegisterInjects({});
    }
}

TEST_F(MenuQueueTest, TheRateDialogOpensOneSecondAfterTheWheelAndTheHeroStepsFollowItsClose) {
    Modules::lastSevenDaySignTime = 0;
    Modules::sevenDaySignCount = 7;
    Modules::lastFreeTime = 0;
    Modules::totalUseGame = 3;
    // With the window open the exchange is due as well, which gives the queue a step to run after
    // the rate dialog.
    SetEventWindow(true);
    Page().ResetGame(true, 0);
    // A full week starts again before the page opens.
    EXPECT_EQ(Modules::sevenDaySignCount, 0);
    // The restarted count must reach the save too, not just memory.
    EXPECT_EQ(SaveLoadData::LoadData(ProfileKeys::kSevenDaySignCount, true), "0");
    EXPECT_EQ(Opened(), (std::vector<std::string>{"seven-day reward", "prize wheel"}));

    // The checks at 0.9 s and 1.1 s bracket the prompt's delay of 1 s.
    StepSeconds(0.9);
    EXPECT_EQ(Opened().size(), 2u);
    StepSeconds(0.2);
    // The rate dialog, then (as it closes) the event-item exchange; no free try is due.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"seven-day reward", "prize wheel", "rate dialog", "event-item exchange"}));
    EXPECT_TRUE(Modules::todayShowRate);
    EXPECT_FALSE(SaveLoadData::LoadData(ProfileKeys::kTodayShowRate, true).empty());
    // The exchange has been offered; this flag keeps later resets of the same page from offering
    // it again.
    EXPECT_TRUE(Page().hasShowActive);
    EXPECT_TRUE(InjectManager::Instance().Queue().empty());
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
}

TEST_F(MenuQueueTest, LeavingTheMenuWithinTheSecondDropsTheRatePromptAndTheRunStartEmptiesTheQueue) {
    Modules::totalUseGame = 3;
    Modules::currentGameCount = 1;  // a free hero try is due after the rate prompt
    Page().ResetGame(true, 0);
    // Both conditions must hold before the run starts. Otherwise the empty log and the empty queue
    // at the end would prove nothing.
    ASSERT_TRUE(RateScheduled());
    ASSERT_FALSE(InjectManager::Instance().Queue().empty());
    Page().ClickPlayGame(false);
    // 1.5 s goes well past the moment at which the prompt would have opened.
    StepSeconds(1.5);
    ASSERT_NE(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Opened().empty()) << "no rate dialog and no hero steps";
    // A prompt that was dropped does not count as shown, so it can still come on a later return
    // today.
    EXPECT_FALSE(Modules::todayShowRate);
    EXPECT_TRUE(InjectManager::Instance().Queue().empty()) << "the run start dropped the stale steps";
}

TEST_F(MenuQueueTest, TheEventExchangeIsOfferedOncePerPageStart) {
    SetEventWindow(true);
    Page().ResetGame(true, 0);
    // The window is still open on the second reset, so just the page's own memory of the first
    // offer can stop another.
    Page().ResetGame(true, 0);
    const auto lines = capture.Lines();
    const auto offers = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("the event-item exchange has no page yet") != std::string::npos;
    });
    EXPECT_EQ(offers, 1);
    // An owned event hero is never offered.
    Page().hasShowActive = false;
    // The page's flag was cleared above, so owning the hero is the one new reason for no offer.
    // With the flag still set, this part would pass whatever the unlock list held.
    Modules::listHeroClothUnlock.push_back(30006);
    Page().ResetGame(true, 0);
    const auto later = capture.Lines();
    // The capture still holds the first offer, so the expected count is 1, not 0.
    EXPECT_EQ(std::count_if(later.begin(), later.end(), [](const std::string& line) {
                  return line.find("the event-item exchange") != std::string::npos;
              }),
              1);
}

// Closing the window acts at the next step, but opening it does not: the button comes back with a
// reset alone.
TEST_F(MenuQueueTest, TheEventButtonHidesAsItsWindowClosesAndWaitsForTheNextResetToShow) {
    engine::GameObject& button = World().CreateObject("ActiveBtn", &Page().containUIMenu->transform());
    Page().activeBtn = &button;
    SetEventWindow(true);
    Page().ResetGame(false, 0);
    StepPhysics(1);
    EXPECT_TRUE(button.activeSelf());
    SetEventWindow(false);
    StepPhysics(1);
    EXPECT_FALSE(button.activeSelf());
    SetEventWindow(true);
    // Several steps with the window open again show that the running page does not bring the
    // button back by itself.
    StepPhysics(5);
    EXPECT_FALSE(button.activeSelf());
    Page().ResetGame(false, 0);
    EXPECT_TRUE(button.activeSelf());
}

TEST_F(MenuQueueTest, AClothMissingFromTheCatalogueShowsTheFirstClothAndKeepsTheSavedChoice) {
    Modules::currentUseCloth = 39999;
    // The unknown id is saved before the reset, so the check on the save below would notice a
    // fallback that wrote 30001 over the player's choice.
    Modules::SaveBodyHero();
    Page().ResetGame(true, 0);
    EXPECT_EQ(ShownCloth(), 30001);
    EXPECT_EQ(Modules::currentUseCloth, 39999);
    EXPECT_EQ(SaveLoadData::LoadData("currentUseCloth", true), "39999");
    EXPECT_TRUE(capture.Contains("cloth 39999 is not in the catalogue; cloth 30001 is shown"));

    // Without 30001 the first entry of the catalogue stands in.
    std::vector<CharacterCloth> catalogue = Modules::listHeroCloth;
    std::erase_if(Modules::listHeroCloth, [](const CharacterCloth& cloth) { return cloth.id == 30001; });
    // Read after the erase, so it is the entry that now leads the list.
    const int first = Modules::listHeroCloth.front().id;
    Page().ResetGame(true, 0);
    EXPECT_EQ(ShownCloth(), first);
    // The list is static and shared with other code, so the full catalogue is put back.
    Modules::listHeroCloth = catalogue;
}

TEST_F(MenuQueueTest, AMissingBoardAttachesNoneAndAnEmptyCatalogueStartsNoRun) {
    Modules::codeSkisUse = "999";
    Page().ResetGame(true, 0);
    EXPECT_EQ(Hero().mySkis.Get(), nullptr);
    EXPECT_TRUE(capture.Contains("no board 999 in the catalogue"));

    const std::vector<CharacterCloth> catalogue = Modules::listHeroCloth;
    Modules::listHeroCloth.clear();
    Page().ResetGame(true, 0);
    StepPhysics(1);
    EXPECT_EQ(Modules::mainCharacter.Get(), nullptr);
    Page().ClickPlayGame(false);
    // Three seconds give a run that wrongly began time to show itself before the status is
    // checked.
    StepSeconds(3.0);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Page().containUIMenu->activeSelf());
    EXPECT_TRUE(capture.Contains("no hero in the menu; the run does not start"));
    Modules::listHeroCloth = catalogue;
}

TEST_F(MenuQueueTest, TheRunTakesTheSkillsOfItsHeroAndBoardRowsAndNoneWithoutARow) {
    Modules::currentUseCloth = 30004;  // one free revive, two score boosters
    Modules::codeSkisUse = "005";      // two score boosters and the hoverbike head start
    Page().ResetGame(false, 0);
    // Taken after the reset and before the start, so the difference is what the skills add: two
    // boosters from the cloth and two from the board make 4.
    const int multiplier = Modules::xPointPlayer;
    Page().ClickPlayGame(false);
    EXPECT_EQ(Modules::skillFreeSaveCount, 1);
    EXPECT_EQ(Modules::xPointPlayer, multiplier + 4);
    EXPECT_TRUE(Modules::skisSkillHeadStart);

    Modules::statusGame = StatusGame::over;
    Modules::codeSkisUse = "999";
    // The chosen cloth is still 30004, so zero free revives below also shows that the trial id,
    // not the saved choice, picks the skills.
    Page().ResetGame(false, 39999);  // a trial cloth without a row: cloth 30001 stands in
    ASSERT_NE(Modules::mainCharacter.Get(), nullptr);
    const int plain = Modules::xPointPlayer;
    Page().ClickPlayGame(false);
    // The first run left 1 revive and the head start set; these checks show that a start clears
    // them when no row grants them.
    EXPECT_EQ(Modules::skillFreeSaveCount, 0);
    EXPECT_EQ(Modules::xPointPlayer, plain);
    EXPECT_FALSE(Modules::skisSkillHeadStart);
    EXPECT_TRUE(capture.Contains("cloth 39999 has no hero row"));
    EXPECT_TRUE(capture.Contains("board 999 has no board row"));
}

TEST_F(MenuQueueTest, TheRunsTopBlockMakesRoomForALoadedBannerWhichTheMenuHidesAgain) {
    test::ScriptedAds ads;
    test::ScriptedAds::Bind(sandbox, ads);
    engine::RectTransform* top = Page().gameTop.Get();
    ASSERT_NE(top, nullptr);
    StartRun();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    // No banner has loaded yet, so the block keeps its higher room and the client is not asked to
    // show one.
    EXPECT_FLOAT_EQ(top->anchoredPosition.y, Page().noBannerPosY);
    EXPECT_FALSE(ads.bannerShown);

    Modules::statusGame = StatusGame::over;
    Page().ResetGame(false, 0);
    ASSERT_TRUE(ads.events.bannerLoaded) << "the ad manager started the client";
    // The test plays the ad client's part here. The block's position is checked after the next run
    // start, which follows the load.
    ads.events.bannerLoaded();
    StartRun();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FLOAT_EQ(top->anchoredPosition.y, Page().hasBannerPosY);
    EXPECT_TRUE(ads.bannerShown);
    Page().ResetGame(true, 0);
    EXPECT_FALSE(ads.bannerShown);
}

TEST_F(MenuQueueTest, TheMenuMusicGoesOnWhereAPagePausedItWhenTheMenuReturns) {
    SoundManager* music = SoundManager::Instance();
    ASSERT_TRUE(music && music->bgm);
    ASSERT_TRUE(music->bgm->isPlaying());
    // Moves the music well away from 0, so that a restart from the beginning could not pass for a
    // resume.
    StepSeconds(2.0);
    const float pausedAt = music->bgm->time();
    music->PauseBgm();  // a page with music of its own opens over the menu
    Modules::containMainGame->SetActive(false);
    // If the pause had not held, the music would now stand a second further on, far outside the
    // 0.05 s allowed below.
    StepSeconds(1.0);
    Modules::containMainGame->SetActive(true);  // and returns to it
    EXPECT_TRUE(music->bgm->isPlaying());
    EXPECT_NEAR(music->bgm->time(), pausedAt, 0.05f);
    StepSeconds(0.5);
    Page().ResetGame(true, 0);  // the reset resumes, never rewinds
    EXPECT_NEAR(music->bgm->time(), pausedAt + 0.5f, 0.1f);
}

}  // namespace
