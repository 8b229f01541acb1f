// The top bar in the main scene: its counters, the drop-down, the shop shortcuts and the dialogs
// it opens from the menu and over a run.
#include "screens/TopMenuPannel.h"

#include "meta/MessageRate.h"
#include "meta/MessageSetting.h"
#include "meta/PageShopItems.h"
#include "online/MessageInviteFB.h"
#include "online/MessageShareFB.h"
#include "screens/DeactiveMessageBox.h"
#include "state/PageLookup.h"
#include "state/SaveLoadData.h"
#include "state/Util.h"

#include "tests/run/RunFixture.h"

#include <string>

namespace qv {
namespace {

class TopMenuPannelTest : public test::RunTest {
protected:
    void SetUp() override {
        test::RunTest::SetUp();
        if (HasFatalFailure()) return;
        // The menu shows the bar (as each return to the menu does).
        Modules::containTopMenu->SetActive(true);
        Driver().StepFrames(1, kStep);
        bar = PageLookup::InTopMenuCamera<TopMenuPannel>(Modules::containTopMenu, PageLookup::Shown::only);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->coin && bar->key && bar->max && bar->skis && bar->name && bar->mesSetting);
    }

    void ShowBar(bool shown) { Modules::containTopMenu->SetActive(shown); }
    bool BarShown() const { return Modules::containTopMenu->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    engine::GameObject& DropDownPanel() const { return bar->anim->transform().Find("Panel")->gameObject(); }

    TopMenuPannel* bar = nullptr;
};

TEST_F(TopMenuPannelTest, EachShowingCountsTheCountersUpOverTenPhysicsSteps) {
    ShowBar(false);
    Modules::totalScore = 1234567.8f;
    Modules::totalKey = 7;
    Modules::totalCoin = 1234;
    Modules::totalSkis = 9;
    Modules::myName = "R.123456";
    bar->key->text = "3";      // keys count from the number shown
    bar->currentCoin = 500.0f; // coins from the value shown last
    ShowBar(true);
    EXPECT_EQ(bar->skis->text, "9");  // at once
    EXPECT_EQ(bar->name->text, "R.123456");
    StepPhysics(5);
    EXPECT_EQ(bar->max->text, "617,284");  // from 0, half way
    EXPECT_EQ(bar->key->text, "5");
    EXPECT_EQ(bar->coin->text, "867");
    StepPhysics(5);
    EXPECT_EQ(bar->max->text, "1,234,567");
    EXPECT_EQ(bar->key->text, "7");
    EXPECT_EQ(bar->coin->text, "1.23K");
    EXPECT_FLOAT_EQ(bar->currentCoin, 1234.0f);
}

TEST_F(TopMenuPannelTest, ACoinChangeWhileTheBarIsHiddenCountsFromTheLastShownValueWhenItComesBack) {
    Modules::totalCoin = 1234;
    Modules::SaveCoin();
    StepPhysics(10);
    EXPECT_EQ(bar->coin->text, "1.23K");
    ShowBar(false);
    Modules::totalCoin = 5000;
    Modules::SaveCoin();
    StepPhysics(10);
    EXPECT_EQ(bar->coin->text, "1.23K");  // not refreshed while hidden
    ShowBar(true);
    StepPhysics(1);
    EXPECT_EQ(bar->coin->text, "1.61K");  // 1234 + (5000 - 1234) / 10
    StepPhysics(9);
    EXPECT_EQ(bar->coin->text, "5K");
}

TEST_F(TopMenuPannelTest, SettingsOverARunShowTheBarWithoutItsRowsUntilTheDialogHasClosed) {
    StartRun();
    ASSERT_FALSE(BarShown());
    bar->OpenSetting();
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(bar->openInGame);
    EXPECT_FALSE(bar->title->activeSelf());
    EXPECT_FALSE(bar->down->activeSelf());
    EXPECT_TRUE(bar->mesSetting->activeSelf());
    EXPECT_EQ(bar->mesSetting->GetComponent<MessageSetting>()->shows, 1);
    StepPhysics(10);
    EXPECT_TRUE(BarShown());
    // The dialog's close: its closing clip hides it, and the bar goes with it.
    bar->ResetSetting();
    StepPhysics(5);
    EXPECT_TRUE(BarShown());
    StepPhysics(10);
    EXPECT_FALSE(bar->mesSetting->activeSelf());
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(bar->openInGame);
}

TEST_F(TopMenuPannelTest, SettingsFromTheMenuLeaveTheBarAsItIs) {
    bar->OnClickSettingBtn();
    EXPECT_TRUE(bar->mesSetting->activeSelf());
    EXPECT_FALSE(bar->openInGame);
    bar->ResetSetting();  // not over a run: nothing to close for the bar
    StepPhysics(5);
    bar->mesSetting->GetComponent<DeactiveMessageBox>()->DeactiveBox();  // its close button
    StepPhysics(2);
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(bar->title->activeSelf());
    EXPECT_TRUE(bar->down->activeSelf());
}

TEST_F(TopMenuPannelTest, TheRateButtonOpensTheDialogAndKeepsTheDaysPromptAway) {
    Driver().SetWallClockUtcMs(1'773'500'966'000);
    Modules::todayShowRate = false;
    bar->OnClickRateBtn();
    EXPECT_TRUE(bar->rateBox->activeSelf());
    EXPECT_EQ(bar->rateBox->GetComponent<MessageRate>()->shows, 1);
    EXPECT_TRUE(Modules::todayShowRate);
    EXPECT_EQ(SaveLoadData::LoadData("todayShowRateTime", true), "1773500966000");
    // The next launch on the same day reads the prompt as shown.
    Modules::todayShowRate = false;
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::todayShowRate);
    EXPECT_EQ(Page().rateBox.Get(), bar->rateBox.Get());  // the menu's rate button opens the same dialog
}

TEST_F(TopMenuPannelTest, TheMenuButtonOpensAndClosesTheDropDownAndBackClosesItOnly) {
    EXPECT_FALSE(DropDownPanel().activeSelf());
    bar->OnClickBack();  // closed: nothing
    EXPECT_FALSE(bar->beOpen);
    bar->OnClickMenuBtn();
    StepPhysics(10);
    EXPECT_TRUE(bar->beOpen);
    EXPECT_TRUE(DropDownPanel().activeSelf());
    bar->OnClickMenuBtn();
    StepPhysics(10);
    EXPECT_FALSE(bar->beOpen);
    EXPECT_FALSE(DropDownPanel().activeSelf());
    bar->OnClickMenuBtn();
    StepPhysics(10);
    bar->OnClickBack();
    StepPhysics(10);
    EXPECT_FALSE(bar->beOpen);
    EXPECT_FALSE(DropDownPanel().activeSelf());
    // Open when the bar is hidden: shown again, it starts closed.
    bar->OnClickMenuBtn();
    StepPhysics(10);
    ShowBar(false);
    ShowBar(true);
    StepPhysics(2);
    EXPECT_FALSE(bar->beOpen);
    EXPECT_FALSE(DropDownPanel().activeSelf());
}

TEST_F(TopMenuPannelTest, TheShopShortcutsOpenTheShopAtTheirRowOverTheMenu) {
    struct Case {
        bool skis;  // the hoverboard "+", else the coin "+"
        int row;
    };
    for (const Case c : {Case{true, 1}, Case{false, 2}}) {
        const auto press = [&] { c.skis ? bar->OnClickAddSkis() : bar->OnClickAddCoinAndKey(); };
        SCOPED_TRACE(c.row);
        Modules::containShopItem->SetActive(false);
        Modules::containMainGame->SetActive(true);
        PageShopItems* shop = PageLookup::InMainCamera<PageShopItems>(Modules::containShopItem);
        ASSERT_NE(shop, nullptr);
        const int starts = shop->starts;
        press();
        EXPECT_EQ(shop->scrolledTo, c.row);
        EXPECT_EQ(shop->starts, starts + 1);
        EXPECT_EQ(shop->startTab, 0);
        // The shop has no look yet: it hands the screen back to the main page, never a blank one.
        EXPECT_FALSE(Modules::containShopItem->activeSelf());
        EXPECT_TRUE(Modules::containMainGame->activeSelf());
        Modules::containShopItem->SetActive(true);
        shop->scrolledTo = 0;
        press();  // the shop already shown: it scrolls, and opens no second time
        EXPECT_EQ(shop->scrolledTo, c.row);
        EXPECT_EQ(shop->starts, starts + 1);
    }
}

TEST_F(TopMenuPannelTest, ShareAndInviteOpenTheirDialogsOnlyWhileThereIsSomethingToEarn) {
    struct Case {
        const char* name;
        bool rewardOwned;
        int inviteCoinsLeft;
        bool shareOpens;
        bool inviteOpens;
    };
    for (const Case c : {Case{"a new player", false, 5000, true, true}, Case{"all earned", true, 0, false, false}}) {
        SCOPED_TRACE(c.name);
        bar->shareFBBox->SetActive(false);
        bar->inviteFBBox->SetActive(false);
        Modules::listHeroClothUnlock = {30001};
        if (c.rewardOwned) Modules::listHeroClothUnlock.push_back(Modules::codeHeroReward);
        Modules::coinMaxInvite = c.inviteCoinsLeft;
        bar->OnClickShareFacebookBtn();
        bar->OnClickInviteFacebookBtn();
        EXPECT_EQ(bar->shareFBBox->activeSelf(), c.shareOpens);
        EXPECT_EQ(bar->inviteFBBox->activeSelf(), c.inviteOpens);
    }
    EXPECT_EQ(bar->shareFBBox->GetComponent<MessageShareFB>()->shows, 1);
    EXPECT_EQ(bar->inviteFBBox->GetComponent<MessageInviteFB>()->shows, 1);
}

}  // namespace
}  // namespace qv
