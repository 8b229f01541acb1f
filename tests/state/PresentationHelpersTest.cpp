/*
 * Checks the Modules helpers that bring game state to the screen: item models on the hero, item
 * cards, award and message banners, the mission panel, the challenge letters and the pop-ups. Each
 * test builds a small scene with the child names and nesting the helpers look for, hands it over
 * through static Modules references, calls a helper and reads back texts, colours and positions.
 * BonusMissionsChallenge and ShowMessageWinLose also pay out, so their tests check the totals and
 * the saved values too.
 */
#include "state/Modules.h"

#include "meta/ButtonItemBuy.h"
#include "meta/MissionManager.h"
#include "run/ItemAddHero.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "state/AllLanguages.h"
#include "state/SaveLoadData.h"
#include "state/TypeItems.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qv {
namespace {

// Allows for float rounding, for instance in colours given as fractions of 255.
constexpr float kTolerance = 1e-4f;

class PresentationHelpersTest : public test::GameTest {
protected:
    engine::World& World() { return sandbox.World(); }
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return World().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    engine::Text& MakeText(const std::string& name, engine::GameObject& parent) {
        return Make(name, &parent).AddComponent<engine::Text>();
    }
    // A card template: "Icon" image and "Number" text.
    engine::GameObject& MakeCardTemplate(const std::string& name) {
        engine::GameObject& card = Make(name);
        Make("Icon", &card).AddComponent<engine::Image>();
        MakeText("Number", card);
        return card;
    }
    // Includes inactive cards and returns them in child order, which is the order they were added
    // in. The container must be set first.
    std::vector<PanelShowUseItem*> Cards() {
        return Modules::containMesItems->GetComponentsInChildren<PanelShowUseItem>(true);
    }
};

TEST_F(PresentationHelpersTest, WithoutTheirSceneReferencesTheHelpersShowNothingButStillGrant) {
    engine::GameObject& hero = Make("Hero");
    // No template, panel or container is set in this test, so each call below takes its path for a
    // missing reference. The calls that return an object must return null.
    EXPECT_EQ(Modules::SetModelUseItem(hero.transform(), "B01", nullptr, "Magnet", true), nullptr);
    EXPECT_EQ(Modules::HideModelUseItem(hero.transform(), "Magnet"), nullptr);
    Modules::RemoveModelUseItem(hero.transform(), "Magnet");
    Modules::SetPanelShowItem(TypeItems::magnet, {});
    Modules::ShowPanelEffectAddPoint(5, {}, nullptr, 0.3f);
    Modules::UpdateValueMissions();
    Modules::UpdateValueChallenge();
    Modules::ShowMessageBonusRoad(2);
    Modules::UpdateActiveItem();
    EXPECT_FLOAT_EQ(Modules::getActiveItem, 1.0f);  // the count goes on without the panel
    Modules::totalCoin = 0;
    Modules::BonusMissionsChallenge(0, "", 300, {});
    EXPECT_EQ(Modules::totalCoin, 300);  // the award is granted and saved without its banner
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "300");
    // A frame runs before the last check, so work put off to the end of a frame would show up as
    // well.
    sandbox.Driver().StepFrame();
    EXPECT_EQ(hero.transform().childCount(), 0);
}

TEST_F(PresentationHelpersTest, AnItemModelHangsFromTheBoneOfTheHerosBody) {
    engine::GameObject& hero = Make("Hero");
    engine::GameObject& hips = Make("Hips", &hero);
    Make("Spine", &hips);
    engine::GameObject& hidden = Make("Arm", &hips);
    engine::GameObject& hand = Make("HandR", &hidden);
    hidden.SetActive(false);  // searched all the same
    hand.transform().SetPosition({2.0f, 1.0f, 0.0f});
    Make("HandR", &hero);  // a later sibling: the depth-first search finds the one under Hips first

    engine::GameObject& magnet = Make("MagnetModel");
    magnet.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // An entry holds the hero code, the bone name, then the local position, rotation and scale.
    // B01 is deliberately the second entry, so the lookup has to match the code and cannot just
    // take the first.
    auto& placements = magnet.AddComponent<ItemAddHero>();
    placements.setupItem = {{"B02", "Spine", {}, {}, {1.0f, 1.0f, 1.0f}},
                            {"B01", "HandR", {0.1f, 0.2f, 0.3f}, {0.0f, 90.0f, 0.0f}, {0.5f, 1.0f, 2.0f}}};

    engine::GameObject* copy = Modules::SetModelUseItem(hero.transform(), "B01", &magnet, "Magnet", true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Magnet");
    // The parent is the hand below the inactive Arm, not the second HandR directly under the hero.
    EXPECT_EQ(copy->transform().parent(), &hand.transform());
    const glm::vec3 local = copy->transform().localPosition();
    EXPECT_NEAR(local.x, 0.1f, kTolerance);
    EXPECT_NEAR(local.z, 0.3f, kTolerance);
    EXPECT_NEAR(copy->transform().localEulerAngles().y, 90.0f, 1e-3f);
    // Scales multiply per axis: x is 2 x 0.5 = 1 and z is 2 x 2 = 4.
    const glm::vec3 scale = copy->transform().localScale();  // the template's 2 times the entry's
    EXPECT_NEAR(scale.x, 1.0f, kTolerance);
    EXPECT_NEAR(scale.z, 4.0f, kTolerance);

    EXPECT_EQ(Modules::SetModelUseItem(hero.transform(), "B09", &magnet, "Magnet", true), nullptr);  // no entry
    // The entry for B02 still exists but now names a bone this hero lacks, which must give null
    // and not a copy hung somewhere else.
    placements.setupItem[0].nameBoneAdd = "Tail";
    EXPECT_EQ(Modules::SetModelUseItem(hero.transform(), "B02", &magnet, "Magnet", true), nullptr);  // no bone

    // Hiding switches the copy off but keeps it, so the same object comes back; removing takes it
    // out of the hierarchy, which is checked a frame later.
    EXPECT_EQ(Modules::HideModelUseItem(hero.transform(), "Magnet"), copy);
    EXPECT_FALSE(copy->activeSelf());
    Modules::RemoveModelUseItem(hero.transform(), "Magnet");
    sandbox.Driver().StepFrame();
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Magnet"), nullptr);
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Hero"), nullptr);  // never the object itself
}

TEST_F(PresentationHelpersTest, TheHoverbikeShowsItsSpeedEffectOnlyWithTheBoardsHeadStart) {
    engine::GameObject& hero = Make("Hero");
    Make("Root", &hero);
    engine::GameObject& bike = Make("CableModel");
    Make("SpeedEffect", &bike);
    bike.AddComponent<ItemAddHero>().setupItem = {{"B01", "Root", {}, {}, {1.0f, 1.0f, 1.0f}}};
    // The template's effect is active, so the first round proves that the helper switches it off.
    // The first copy is still on the hero in the second round, which is why each check uses the
    // returned copy and does not search by name.
    for (const bool headStart : {false, true}) {
        Modules::skisSkillHeadStart = headStart;
        engine::GameObject* copy = Modules::SetModelUseItem(hero.transform(), "B01", &bike, "Cable", false);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform().Find("SpeedEffect")->gameObject().activeSelf(), headStart);
    }
}

TEST_F(PresentationHelpersTest, CardsTakeTheFirstFreeSlotOfTheirColumnsAndARepeatRenewsTheCard) {
    Modules::containMesItems = &Make("MesItems");
    Modules::panelShowEatItemsLeft = &MakeCardTemplate("CardLeft");
    Modules::panelShowEatItemsRight = &MakeCardTemplate("CardRight");
    // Even slots are the left column and odd ones the right, with the row being slot / 2. While
    // head starts are owned, the cards go to the right column only, hence 1, 3, 5.
    const struct {
        int headStarts;
        std::vector<int> slots;
    } cases[] = {
        {0, {0, 1, 2}},  // left row 0, right row 0, left row 1
        {2, {1, 3, 5}},  // the consumable buttons hold the left column
    };
    for (const auto& c : cases) {
        // Detaching each card lowers the child count at once, and the loop ends on that count. It
        // also keeps old cards from taking up slots in the next case.
        while (Modules::containMesItems->transform().childCount() > 0) {
            engine::Transform* old = Modules::containMesItems->transform().GetChild(0);
            World().Destroy(old->gameObject());
            old->SetParent(nullptr, false);
        }
        Modules::totalHeadStart = c.headStarts;
        for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint}) Modules::SetPanelShowItem(kind, {});
        const auto cards = Cards();
        ASSERT_EQ(cards.size(), 3u);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->numberSlot, c.slots[i]) << c.headStarts;
            const int slot = c.slots[i];
            const glm::vec3 at = cards[i]->transform().localPosition();
            // Slot 5, for example, is odd and so at x 250, and its row is 5 / 2 = 2, so y is 200.
            EXPECT_FLOAT_EQ(at.x, slot % 2 == 1 ? 250.0f : -490.0f);
            EXPECT_FLOAT_EQ(at.y, 100.0f * static_cast<float>(slot / 2));
        }
    }

    // Magnet 5..10 s at level 0: a whole number of seconds, 50 physics steps each.
    PanelShowUseItem* magnet = Cards()[0];
    // Pretends that part of the time has run. The repeated pick-up must set it back to 0 on the
    // same card, so the number of cards stays at 3.
    magnet->runTimeCool = 120;
    Modules::SetPanelShowItem(TypeItems::magnet, {});
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_EQ(magnet->runTimeCool, 0);
    EXPECT_EQ(magnet->totalTime % 50, 0);
    // 5 s x 50 steps = 250 and 10 s x 50 steps = 500. The duration is drawn at random, so only its
    // range and the whole seconds can be checked.
    EXPECT_GE(magnet->totalTime, 250);
    EXPECT_LE(magnet->totalTime, 500);

    // With 4 hoverboards the card shows 3, one less than the total. Cards of other items leave the
    // number empty, as the magnet's shows.
    Modules::totalSkis = 4;
    Modules::SetPanelShowItem(TypeItems::hoverboard, {});
    PanelShowUseItem* board = Cards().back();
    EXPECT_EQ(board->codeItemNow, TypeItems::hoverboard);
    EXPECT_EQ(board->transform().Find("Number")->gameObject().GetComponent<engine::Text>()->text, "3");
    EXPECT_EQ(magnet->transform().Find("Number")->gameObject().GetComponent<engine::Text>()->text, "");
}

TEST_F(PresentationHelpersTest, BoxAwardsRoundCoinsToEvenHundredsAndKeepCaps) {
    engine::GameObject& banner = Make("PanelBonus");
    Make("Back", &banner);
    engine::GameObject& row = Make("Row", &banner);
    Make("Icon", &row).AddComponent<engine::Image>();
    engine::Text& value = MakeText("Value", row);
    engine::Text& title = MakeText("Title", row);
    Modules::panelBonus = &banner;
    // The banner starts hidden so that the later check proves the award itself brings it up.
    banner.SetActive(false);

    const struct {
        int award;
        int granted;
    } coins[] = {{40, 100}, {149, 100}, {250, 200}, {350, 400}};  // halves go to the even hundred
    for (const auto& c : coins) {
        Modules::totalCoin = 0;
        Modules::BonusMissionsChallenge(0, "", c.award, {});
        EXPECT_EQ(Modules::totalCoin, c.granted) << c.award;
        EXPECT_EQ(value.text, "x" + std::to_string(c.granted));
    }
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_FALSE(title.gameObject().activeSelf());  // an empty title hides the title text

    Modules::totalScoreBooster = 5;
    Modules::totalHeadStart = 2;
    // Kind 4 is the score booster. Of the 3 awarded only 2 fit under the cap of 7, and the head
    // starts must stay as they were.
    Modules::BonusMissionsChallenge(4, "Box", 3, {});
    EXPECT_EQ(Modules::totalScoreBooster, 7);  // 5 + 3 capped at maxScorebooster
    EXPECT_EQ(Modules::totalHeadStart, 2);
    EXPECT_EQ(SaveLoadData::LoadData("SaveScoreBooster", true), "7");
    EXPECT_EQ(value.text, "x3");  // the value before the cap
    EXPECT_TRUE(title.gameObject().activeSelf());
    EXPECT_EQ(title.text, "Box");

    Modules::totalKey = 10;
    // Kind 1 adds keys without the rounding that coins get: 10 + 2 = 12.
    Modules::BonusMissionsChallenge(1, "", 2, {});
    EXPECT_EQ(Modules::totalKey, 12);
}

TEST_F(PresentationHelpersTest, AHeadStartAwardRebuildsTheConsumableButtons) {
    auto& page = test::MainGameScene::BuildMainRoot(World(), std::filesystem::path(QV_SOURCE_DIR) / "assets");
    // The button template needs the same "Icon" and "Number" children as a card, so the card
    // builder is reused and the button component added.
    engine::GameObject& buttonTemplate = MakeCardTemplate("ButtonBuy");
    buttonTemplate.AddComponent<ButtonItemBuy>();
    page.panelShowBuyItems = &buttonTemplate;
    Modules::containButtonBuy = &Make("ButtonBuy");
    Modules::totalScoreBooster = 1;
    // With a booster and no head start there is one button to build. It must exist before the
    // award, so that the rebuild has something to replace.
    page.CreateButtonItemBuys();
    ASSERT_EQ(Modules::containButtonBuy->transform().childCount(), 1);
    // Without head starts the booster takes the lower place.
    EXPECT_FLOAT_EQ(Modules::containButtonBuy->transform().GetChild(0)->localPosition().y, 21.38f);

    // Kind 3 is the head start. The rebuild puts it at the lower place, y 21.38, and moves the
    // booster up to 235.38.
    Modules::BonusMissionsChallenge(3, "", 2, {});
    const auto buttons = Modules::containButtonBuy->GetComponentsInChildren<ButtonItemBuy>(true);
    // Exactly two buttons show that the old booster button was replaced and not kept beside the
    // new one.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->codeItem, "headStart");
    EXPECT_FLOAT_EQ(buttons[0]->transform().localPosition().y, 21.38f);
    EXPECT_EQ(buttons[1]->codeItem, "scoreBooster");
    EXPECT_FLOAT_EQ(buttons[1]->transform().localPosition().y, 235.38f);

    Modules::totalHeadStart = 3;
    // The check reads a button fetched before this call, so the number has to change on the
    // existing button.
    page.EatBuyItems("headStart");
    EXPECT_EQ(buttons[0]->transform().Find("Number")->gameObject().GetComponent<engine::Text>()->text, "3");
}

TEST_F(PresentationHelpersTest, TheLetterRowShowsCollectedLettersWhiteAndIsRebuiltNotAppended) {
    engine::GameObject& panel = Make("PanelChallenge");
    engine::GameObject& content = Make("Content", &panel);
    // The single text under Content serves as the pattern for the letters; it must not remain as a
    // sixth child.
    MakeText("Text", content);
    Modules::panelChallenge = &panel;
    Modules::listTextRequire = {"Q", "U", "I", "L", "V"};
    Modules::listTextColect = {"Q", "U"};
    Modules::UpdateValueChallenge();
    // The second call is the point of the test: with appending, the row would hold ten letters
    // instead of five.
    Modules::UpdateValueChallenge();
    ASSERT_EQ(content.transform().childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto* text = content.transform().GetChild(i)->gameObject().GetComponent<engine::Text>();
        EXPECT_EQ(text->text, Modules::listTextRequire[static_cast<std::size_t>(i)]);
        // Q and U at indices 0 and 1 are collected, so they are white with a shadow. The other
        // three keep the dim colour and have none.
        const bool collected = i < 2;
        EXPECT_EQ(text->shadow, collected) << i;
        EXPECT_NEAR(text->color.r, collected ? 1.0f : 70.0f / 255.0f, kTolerance) << i;
        EXPECT_NEAR(text->color.b, collected ? 1.0f : 16.0f / 255.0f, kTolerance) << i;
    }
}

TEST_F(PresentationHelpersTest, ABonusRoadBannerDoesNotCoverAWinOrLoseBanner) {
    engine::GameObject& banner = Make("TextEffectBonus");
    Make("Glow", &banner);
    engine::GameObject& texts = Make("Texts", &banner);
    engine::Text& top = MakeText("Top", texts);
    engine::Text& bottom = MakeText("Bottom", texts);
    // Both texts sit in the banner's second child, top line first, and the banner starts hidden so
    // that the first message is free to show.
    Modules::panelTextEffectBonus = &banner;
    banner.SetActive(false);

    Modules::ShowMessageBonusRoad(0);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_FLOAT_EQ(top.gradientEndColor.g, 1.0f);  // green
    EXPECT_EQ(top.text, "playWinTop");  // the text table is not loaded here: texts read as their keys
    EXPECT_EQ(bottom.text, "playWinDown");
    // The helper decides by whether the banner is active. The bonus message is dropped, not
    // queued, so the type stays 0 and the bottom text keeps its colour.
    Modules::ShowMessageBonusRoad(2);  // the win banner still shows
    EXPECT_EQ(Modules::oldTypeMessage, 0);
    EXPECT_FLOAT_EQ(bottom.gradientEndColor.r, 0.0f);

    banner.SetActive(false);  // its animation hid it
    // Once the banner is hidden, the same call goes through, so a caller may simply try again
    // later.
    Modules::ShowMessageBonusRoad(2);
    EXPECT_EQ(Modules::oldTypeMessage, 2);
    EXPECT_NEAR(bottom.gradientEndColor.g, 0.59f, kTolerance);  // orange
    EXPECT_EQ(top.text, "playBonus");
}

TEST_F(PresentationHelpersTest, TheMissionPanelFollowsTheRunningCollectItemMission) {
    engine::GameObject& panel = Make("PanelMissions");
    Make("IconMissions", &panel).AddComponent<engine::Image>();
    // The text lies one level down, below an object that has the same name as its own.
    engine::Text& count = MakeText("TextMissions", Make("TextMissions", &panel));
    Modules::panelMissions = &panel;
    // The panel was created active, so this call has to hide it, not merely leave it alone.
    Modules::UpdateValueMissions();
    EXPECT_FALSE(panel.activeSelf());  // no mission manager

    auto& missions = Make("Missions").AddComponent<MissionManager>();
    // An empty mission set is a different case from a missing manager, and it must hide the panel
    // just the same.
    missions.currentNewMission.emplace();
    Modules::UpdateValueMissions();
    EXPECT_FALSE(panel.activeSelf());  // no collect-item mission among the current ones

    NewMissionData jump;
    jump.type = 1;
    NewMissionData collect;
    collect.type = 2;
    collect.collectId = 20003;
    collect.collect = 3.0f;
    collect.total = 10;
    // The mission of type 1 comes first, so the search has to go by type and not by position.
    missions.currentNewMission->NewMissionInfo = {jump, collect};
    ASSERT_EQ(missions.FindMissionByType(2), &missions.currentNewMission->NewMissionInfo[1]);
    Modules::UpdateValueMissions();
    EXPECT_TRUE(panel.activeSelf());
    // The float 3.0 is shown as "3" without decimals, while 2.5 further down keeps its fraction.
    EXPECT_EQ(count.text, "3/10");
    missions.currentNewMission->NewMissionInfo[1].collect = 2.5f;
    // The finished state comes from prog alone: 2.5 of 10 is far from complete, yet the panel
    // hides. Its text is still brought up to date.
    missions.currentNewMission->NewMissionInfo[1].prog = 1;  // finished: the panel hides
    Modules::UpdateValueMissions();
    EXPECT_EQ(count.text, "2.5/10");
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(PresentationHelpersTest, PopUpsAndTheEventCounterShowTheirNumbers) {
    engine::GameObject& popUp = Make("EffectAddPoint");
    // The text is nested below Inner, as the helper must find it by name at any depth.
    MakeText("TextXPoint", Make("Inner", &popUp));
    Modules::panelEffectAddPoint = &popUp;
    engine::GameObject& parent = Make("ContainEffect");
    Modules::ShowPanelEffectAddPoint(5, {1.0f, 2.0f, 0.0f}, &parent, 0.3f);
    // The pop-up is a copy placed under the given parent; the template itself stays where it was.
    ASSERT_EQ(parent.transform().childCount(), 1);
    engine::GameObject& shown = parent.transform().GetChild(0)->gameObject();
    EXPECT_EQ(Modules::GetChildGameObject(shown, "TextXPoint")->GetComponent<engine::Text>()->text, "+5");
    EXPECT_FLOAT_EQ(shown.transform().localPosition().y, 2.0f);
    // Half a second is safely past the 0.3 s lifetime, so the check does not depend on the exact
    // frame in which the copy goes.
    sandbox.Driver().StepFor(0.5);
    EXPECT_EQ(parent.transform().childCount(), 0);  // gone after 0.3 s

    engine::GameObject& missions = Make("PanelMissions");
    engine::Text& count = MakeText("TextMissions", Make("TextMissions", &missions));
    Modules::panelMissions = &missions;
    // The panel starts hidden, so the check after the call proves that counting an item brings it
    // up.
    missions.SetActive(false);
    Modules::UpdateActiveItem();
    EXPECT_TRUE(missions.activeSelf());
    EXPECT_EQ(count.text, "0");  // the count before the call
    Modules::UpdateActiveItem();
    EXPECT_EQ(count.text, "1");
    // The counter runs one ahead of the text: after two calls it is 2 while the panel shows 1.
    EXPECT_FLOAT_EQ(Modules::getActiveItem, 2.0f);
}

// The race banner pays its bonus only when it has a title to show it under and the bonus is
// above 0; its texts show as the banner's second child holds them: result, title, value.
TEST_F(PresentationHelpersTest, TheRaceBannerPaysOnlyWithATitleAndABonusAboveZero) {
    engine::GameObject& banner = Make("PanelTextEffectWinLose");
    Make("BG", &banner);
    engine::GameObject& texts = Make("Texts", &banner);
    engine::Text& result = MakeText("Result", texts);
    engine::Text& title = MakeText("Title", texts);
    engine::Text& value = MakeText("Value", texts);
    banner.SetActive(false);
    Modules::panelTextEffectWinLose = &banner;
    // The helper takes its language from here, and the expected texts below are read with the same
    // index 0.
    Modules::indexLanguage = 0;

    struct Case {
        int type;
        const char* title;
        int bonus;
        int paid;
        const char* resultKey;
    };
    // Only the first case has both a title and a bonus above 0. The negative bonus must not take
    // coins away either, so the total stays at 100.
    const Case cases[] = {
            {0, "Three wins", 500, 500, "playYouWin"},
            {0, "", 500, 0, "playYouWin"},
            {0, "Three wins", 0, 0, "playYouWin"},
            {0, "Three wins", -20, 0, "playYouWin"},
            {1, "", 0, 0, "playYouLose"},
    };
    // The banner is not hidden between cases, so from the second one on a new result has to
    // replace one that still shows, unlike with the bonus road banner.
    for (const Case& c : cases) {
        const std::string name = std::string(c.title) + " / " + std::to_string(c.bonus);
        Modules::totalCoin = 100;
        Modules::ShowMessageWinLose(c.type, c.title, c.bonus);
        EXPECT_TRUE(banner.activeSelf()) << name;
        EXPECT_EQ(result.text, AllLanguages::Text(c.resultKey, 0)) << name;
        EXPECT_EQ(Modules::totalCoin, 100 + c.paid) << name;
        // Title and value show only when something is paid. The second case follows a paid one, so
        // the helper has to hide them again.
        EXPECT_EQ(title.gameObject().activeSelf(), c.paid > 0) << name;
        EXPECT_EQ(value.gameObject().activeSelf(), c.paid > 0) << name;
        if (c.paid > 0) {
            EXPECT_EQ(title.text, c.title);
            EXPECT_EQ(value.text, "+500 " + AllLanguages::Text("playCoins", 0));
            // The total starts at 100 in each case, so the one payment of 500 leaves 600 in the
            // store.
            EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "600");  // saved at once
        }
    }
}

}  // namespace
}  // namespace qv
