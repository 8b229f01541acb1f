// The in-run consumable buttons of the real main scene: their places in the column, taps through
// the layout's buttons, taps that must spend nothing, and the run tutorial's head-start step.
#include "meta/ButtonItemBuy.h"
#include "screens/MessagePauseGame.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "tests/run/RunFixture.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qv {
namespace {

using M = Modules;

class ButtonItemBuyTest : public test::RunTest {
protected:
    engine::GameObject* Button(const std::string& code) {
        engine::Transform& column = M::containButtonBuy->transform();
        for (int i = 0; i < column.childCount(); ++i) {
            engine::GameObject& button = column.GetChild(i)->gameObject();
            const auto* item = button.GetComponent<ButtonItemBuy>();
            if (item && item->codeItem == code) return &button;
        }
        return nullptr;
    }
    float Height(const std::string& code) { return Button(code)->transform().localPosition().y; }
    std::string Number(const std::string& code) {
        return Button(code)->transform().Find("Number")->gameObject().GetComponent<engine::Text>()->text;
    }
    // A tap on the button as a player gives it: press and release on its drawn rectangle.
    void Tap(const std::string& code) {
        Driver().Tap(Button(code)->GetComponent<engine::RectTransform>()->screenRect().center());
    }
    bool Closing(const std::string& code) {
        auto* animator = Button(code)->GetComponent<engine::Animator>();
        return animator->IsTriggerSet("TriClose") || animator->IsInState("DialogClose") || !Button(code)->activeSelf();
    }
    // In play, head starts unlocked (no roof above the hero at the start).
    void StartWith(int headStarts, int boosters) {
        M::totalHeadStart = headStarts;
        M::totalScoreBooster = boosters;
        StartRun();
        StepSeconds(0.5);
        M::SetAllowHoverbike(true);
    }
};

TEST_F(ButtonItemBuyTest, TheHeadStartSitsBelowTheBoosterAndALoneBoosterTakesTheLowerPlace) {
    StartWith(1, 1);
    EXPECT_FLOAT_EQ(Height(ButtonItemBuy::kHeadStart), 21.38f);
    EXPECT_FLOAT_EQ(Height(ButtonItemBuy::kScoreBooster), 235.38f);
    Page().ReCreateButtonItemBuys();
    EXPECT_EQ(M::containButtonBuy->transform().childCount(), 2);

    M::totalHeadStart = 0;
    M::totalScoreBooster = 2;
    Page().ReCreateButtonItemBuys();
    StepPhysics(1);
    EXPECT_EQ(Button(ButtonItemBuy::kHeadStart), nullptr);
    EXPECT_FLOAT_EQ(Height(ButtonItemBuy::kScoreBooster), 21.38f);
}

TEST_F(ButtonItemBuyTest, AHeadStartPickedUpBesideALoneBoosterSendsTheBoosterUp) {
    StartWith(0, 2);
    ASSERT_FLOAT_EQ(Height(ButtonItemBuy::kScoreBooster), 21.38f);
    M::totalHeadStart = 1;  // what the hero's pickup adds before it calls the page
    Page().EatBuyItems(ButtonItemBuy::kHeadStart);
    EXPECT_FLOAT_EQ(Height(ButtonItemBuy::kHeadStart), 21.38f);
    StepSeconds(0.3);  // the booster's glide lasts 0.25 s
    EXPECT_FLOAT_EQ(Height(ButtonItemBuy::kScoreBooster), 235.38f) << "the two buttons would overlap";

    // Spending that head start closes its button, and the booster settles back down.
    Tap(ButtonItemBuy::kHeadStart);
    EXPECT_EQ(M::totalHeadStart, 0);
    StepSeconds(0.6);
    EXPECT_FALSE(Button(ButtonItemBuy::kHeadStart)->activeSelf());
    EXPECT_FLOAT_EQ(Height(ButtonItemBuy::kScoreBooster), 21.38f);

    // A second pickup brings the closed button back and the booster up again.
    M::totalHeadStart = 1;
    Page().EatBuyItems(ButtonItemBuy::kHeadStart);
    EXPECT_TRUE(Button(ButtonItemBuy::kHeadStart)->activeSelf());
    EXPECT_EQ(Number(ButtonItemBuy::kHeadStart), "1");
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Height(ButtonItemBuy::kScoreBooster), 235.38f);
}

TEST_F(ButtonItemBuyTest, TapsSpendOneEachAndTheLastOneClosesTheButton) {
    StartWith(3, 1);
    const int multiplier = M::xPointPlayer;
    Tap(ButtonItemBuy::kScoreBooster);
    EXPECT_EQ(M::totalScoreBooster, 0);
    EXPECT_EQ(M::xPointPlayer, multiplier + 1);
    EXPECT_EQ(Number(ButtonItemBuy::kScoreBooster), "0");
    EXPECT_TRUE(Closing(ButtonItemBuy::kScoreBooster));

    Tap(ButtonItemBuy::kHeadStart);
    EXPECT_EQ(M::totalHeadStart, 2);
    EXPECT_EQ(Number(ButtonItemBuy::kHeadStart), "2");
    EXPECT_TRUE(M::useCable) << "the hero rides the hoverbike";
    EXPECT_FALSE(Closing(ButtonItemBuy::kHeadStart));
}

TEST_F(ButtonItemBuyTest, ALockedHeadStartSpendsNothing) {
    StartWith(2, 0);
    M::SetAllowHoverbike(false);
    const auto* lock = Button(ButtonItemBuy::kHeadStart)->transform().Find("IconLock");
    EXPECT_TRUE(lock->gameObject().GetComponent<engine::Image>()->enabled());
    Button(ButtonItemBuy::kHeadStart)->GetComponent<ButtonItemBuy>()->ClickButton();
    EXPECT_EQ(M::totalHeadStart, 2);
    EXPECT_FALSE(M::useCable);
}

// Taps while the run is not in play, or while its time stands still, spend nothing.
struct StoppedCase {
    const char* name;
    std::function<void(test::RunTest&, PageMainGame&)> stop;
};

class ButtonItemBuyStoppedTest : public ButtonItemBuyTest, public ::testing::WithParamInterface<StoppedCase> {};

TEST_P(ButtonItemBuyStoppedTest, ATapSpendsNothing) {
    StartWith(2, 2);
    GetParam().stop(*this, Page());
    for (const char* code : {ButtonItemBuy::kHeadStart, ButtonItemBuy::kScoreBooster}) {
        Button(code)->GetComponent<ButtonItemBuy>()->ClickButton();
    }
    EXPECT_EQ(M::totalHeadStart, 2);
    EXPECT_EQ(M::totalScoreBooster, 2);
    EXPECT_FALSE(M::useCable);
    EXPECT_EQ(M::xPointPlayer, 1);
}

INSTANTIATE_TEST_SUITE_P(
        Cases, ButtonItemBuyStoppedTest,
        ::testing::Values(
                StoppedCase{"Paused",
                            [](test::RunTest&, PageMainGame& page) {
                                page.ButtonPauseGameClick();  // time scale 0, the state stays play
                            }},
                StoppedCase{"CountingDown",
                            [](test::RunTest&, PageMainGame& page) {
                                page.ButtonPauseGameClick();
                                page.mesPauseGame->GetComponent<MessagePauseGame>()->ButtonCloseClick();
                            }},
                StoppedCase{"OutsidePlay", [](test::RunTest&, PageMainGame&) { M::statusGame = StatusGame::start; }},
                StoppedCase{"RunOver", [](test::RunTest&, PageMainGame&) { M::statusGame = StatusGame::over; }}),
        [](const ::testing::TestParamInfo<StoppedCase>& info) { return info.param.name; });

// The run tutorial from its hoverboard step to the head-start tap that ends it.
TEST_F(ButtonItemBuyTest, TheRunTutorialEndsOnTheHeadStartTap) {
    M::gameGuide = "YES";
    M::totalSkis = 1;
    M::totalHeadStart = 2;
    M::totalScoreBooster = 1;
    StartRun();
    ASSERT_TRUE(M::panelGameGuide->activeSelf());
    EXPECT_FALSE(M::allowUseHoverbike);

    // The swipe steps are the hero's (its own tests); here the tutorial stands at its hoverboard
    // step, as after the fourth swipe.
    M::stepGuide = 4;
    // Before its step the head start is locked and the booster never spends in the tutorial.
    Button(ButtonItemBuy::kHeadStart)->GetComponent<ButtonItemBuy>()->ClickButton();
    Tap(ButtonItemBuy::kScoreBooster);
    EXPECT_EQ(M::totalHeadStart, 2);
    EXPECT_EQ(M::totalScoreBooster, 1);

    Hero().UseSkis();  // the hoverboard step: with head starts held the head start unlocks
    ASSERT_EQ(M::stepGuide, 5);
    EXPECT_TRUE(M::allowUseHoverbike);
    const auto* guideText = M::panelGameGuide->transform().Find("TextGuide")->gameObject().GetComponent<engine::Text>();
    const auto* guideIcon = M::panelGameGuide->transform().Find("IconItemBuy")->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(guideText->text, AllLanguages::Text("playUseHoverbike", M::indexLanguage));
    EXPECT_TRUE(guideIcon->enabled());

    Tap(ButtonItemBuy::kHeadStart);
    EXPECT_EQ(M::stepGuide, 6);
    EXPECT_EQ(M::gameGuide, "NO");
    EXPECT_EQ(M::totalHeadStart, 1);
    EXPECT_TRUE(M::useCable);
    EXPECT_EQ(guideText->text, AllLanguages::Text("playBeginMove", M::indexLanguage));
    EXPECT_FALSE(guideIcon->enabled());
    StepSeconds(0.9);
    EXPECT_TRUE(M::panelGameGuide->activeSelf());
    StepSeconds(0.2);  // 1 s after the tap
    EXPECT_FALSE(M::panelGameGuide->activeSelf());
}

}  // namespace
}  // namespace qv
