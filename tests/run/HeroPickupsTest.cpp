// The hero's pick-ups: the trigger, every collected kind, the timed power-ups with their cards,
// the multiplier, caps and saving, the letters and the run-clip changes.
#include "content/CharacterCatalogue.h"
#include "meta/MissionManager.h"
#include "tests/support/game/MissionSet.h"
#include "meta/NoticeController.h"
#include "run/HeroController.h"
#include "run/HighItemsController.h"
#include "run/ItemInformation.h"
#include "run/MagnetController.h"
#include "run/MoveToMagnet.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using M = Modules;

// The step counts in the tests rest on this value: 0.3 s are 15 steps, 1 s is 50 and 2 s are 100.
constexpr double kStep = 0.02;  // one physics step per frame

// A running hero from the real catalogue with small stand-ins for the HUD objects it writes.
class HeroPickupsTest : public test::GameTest {
protected:
    // The order matters: the catalogue is built and one frame stepped before listHeroUse holds a
    // hero to copy. The HUD texts, card templates, page, missions and pool are then put into
    // Modules, since the pick-ups reach them through those statics and not through the hero.
    void SetUp() override {
        engine::World& world = World();
        world.paths().assetsDir = QV_SOURCE_DIR "/assets";
        world.CreateObject("GameDatabase").AddComponent<GameDatabase>().Init();
        built = CharacterCatalogue::Build(world);
        Driver().StepFrame();  // Start publishes the lists
        ASSERT_FALSE(M::listHeroUse.empty());
        heroObject = &world.Instantiate(*M::listHeroUse.front());
        hero = heroObject->GetComponent<HeroController>();
        ASSERT_NE(hero, nullptr);
        // The body stays put: these tests are about pick-ups, not falls.
        if (auto* body = heroObject->GetComponent<engine::Rigidbody>()) {
            body->isKinematic = true;
            body->useGravity = false;
        }
        M::mainCharacter = *heroObject;
        M::itemShoeLeft = built.items.at("ShoeLeft");
        M::itemShoeRight = built.items.at("ShoeRight");
        M::itemMagnet = built.items.at("Magnet");
        // Six empty sprites, so that an icon index from 0 to 5 finds an entry although no picture
        // is loaded.
        M::listIconItem.assign(6, engine::Sprite());
        M::gameGuide = "NO";

        coinText = &TextObject("TextCoinPlay");
        xPointText = &TextObject("TextXPointPlay");
        M::textCoinPlay = coinText;
        M::textXPointPlay = xPointText;
        M::containMesItems = world.CreateObject("ContainMesItems");
        M::panelShowEatItemsLeft = world.CreateObject("CardTemplate");
        M::panelShowEatItemsRight = world.CreateObject("CardTemplate");
        M::containEffectAddPoint = world.CreateObject("ContainEffectAddPoint");
        M::panelChallenge = world.CreateObject("PanelChallenge");
        M::panelChallenge->SetActive(false);
        engine::GameObject& notices = world.CreateObject("ContainNotice");
        notice = &notices.AddComponent<NoticeController>();
        M::containNotice = notices;
        page = &test::MainGameScene::BuildMainRoot(world, world.paths().assetsDir);
        page->SetEnabled(false);  // only its HUD operations: its start would rebuild the hero
        missions = &world.CreateObject("MissionManager").AddComponent<MissionManager>();
        test::MissionSet::InstallEveryKind(*missions);
        engine::GameObject& pool = world.CreateObject("PoolOthers");
        pool.AddComponent<HighItemsController>();
        M::poolOthers = pool;

        // Play is switched on last, when everything a pick-up writes to exists; the trigger takes
        // nothing in the bonusEffect status, for one.
        M::statusGame = StatusGame::play;
        Driver().StepFrame();
    }

    engine::World& World() { return sandbox.World(); }
    test::FrameDriver& Driver() { return sandbox.Driver(); }
    // Passes kStep as the frame time, so one frame is one physics step and counts can be worked
    // out from seconds.
    void Steps(int count) { Driver().StepFrames(count, kStep); }

    engine::Text& TextObject(const char* name) { return World().CreateObject(name).AddComponent<engine::Text>(); }

    // A pickup trigger at the hero's chest, so the next physics step touches it.
    engine::GameObject& Pickup(TypeItems kind, const glm::vec3& at = {0.0f, 1.5f, 0.0f}) {
        engine::GameObject& item = World().CreateObject("Pickup");
        item.transform().SetPosition(at);
        auto& info = item.AddComponent<ItemInformation>();
        info.typeItem = kind;
        auto& trigger = item.AddComponent<engine::SphereCollider>();
        trigger.radius = 0.5f;
        trigger.isTrigger = true;
        // The child stands for the visible model and has to be there: a coin whose first child is
        // switched off counts as not yet revealed, and the trigger leaves it alone.
        World().CreateObject(kind == TypeItems::coin ? "CoinShow" : "Model", &item.transform());
        return item;
    }

    std::vector<PanelShowUseItem*> Cards() const {
        return M::containMesItems->GetComponentsInChildren<PanelShowUseItem>(true);
    }
    // Gives the first card of that kind, or null when there is none. Null is how the tests see
    // that a card has gone, so check it before reading the card.
    PanelShowUseItem* CardOf(TypeItems kind) const {
        for (PanelShowUseItem* card : Cards()) {
            if (card->codeItemNow == kind) return card;
        }
        return nullptr;
    }
    // The sum of the reports of that kind (MissionSet).
    float Collected(MissionKindID kind) const { return test::MissionSet::Collected(*missions, kind); }
    // Reads back what was stored, not the value in Modules, and as text; numbers are therefore
    // compared through std::to_string.
    static std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }
    // Searches below the hero by name and gives null once the model is gone. It returns a single
    // match, so it cannot show that something is worn twice.
    engine::GameObject* Worn(const char* name) const { return M::GetChildGameObject(*heroObject, name); }

    CharacterCatalogue::Built built;
    engine::GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    engine::Text* coinText = nullptr;
    engine::Text* xPointText = nullptr;
    NoticeController* notice = nullptr;
    PageMainGame* page = nullptr;
    MissionManager* missions = nullptr;
};

// ------------------------------------------------------------------ the trigger

TEST_F(HeroPickupsTest, CoinsOnThePathAreCountedWithTheRunningTotalAndCommas) {
    // Three coins from 998 pass 999 and 1000 and end at 1001, so the total also crosses the point
    // where the text needs a comma.
    M::coinPlayer = 998;
    engine::GameObject& line = World().CreateObject("Segment");
    std::vector<engine::GameObject*> coins;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& coin = Pickup(TypeItems::coin, {0.0f, 1.5f, 2.0f + 2.0f * static_cast<float>(i)});
        // The coins are made at world z 2, 4 and 6, and true keeps those positions when they join
        // the line, so moving the line moves them all.
        coin.transform().SetParent(&line.transform(), true);
        coins.push_back(&coin);
    }
    // The track brings the line in at 0.5 units a step: the last coin (z 6) passes z 0 by step 12.
    for (int i = 0; i < 16; ++i) {
        line.transform().SetPosition(line.transform().position() - glm::vec3(0.0f, 0.0f, 0.5f));
        Steps(1);
    }
    EXPECT_EQ(M::coinPlayer, 1001);
    EXPECT_EQ(coinText->text, "1,001");
    // CollectCoin gets the run's total each time, not 1 per coin.
    EXPECT_EQ(Collected(MissionKindID::CollectCoin), 999.0f + 1000.0f + 1001.0f);
    // Taken coins are switched off and not destroyed, which is why the pointers gathered above can
    // still be read.
    for (engine::GameObject* coin : coins) EXPECT_FALSE(coin->activeSelf());
}

TEST_F(HeroPickupsTest, TheTriggerLeavesPulledAndUnrevealedCoinsAndEverythingOutsidePlay) {
    engine::GameObject& pulled = Pickup(TypeItems::coin);
    pulled.AddComponent<MoveToMagnet>().myMagnet = World().CreateObject("FarMagnet", nullptr);
    pulled.GetComponent<MoveToMagnet>()->SetEnabled(false);  // not started: only its presence matters
    engine::GameObject& hidden = Pickup(TypeItems::coin);
    // Switches off the coin's only child, its CoinShow, while the coin itself and its trigger stay
    // active at the hero's chest.
    hidden.transform().GetChild(0)->gameObject().SetActive(false);
    Steps(1);
    // Both coins lie within the hero's reach, so a total of 0 means that each of them was refused.
    EXPECT_EQ(M::coinPlayer, 0);
    EXPECT_TRUE(hidden.activeSelf());

    M::statusGame = StatusGame::bonusEffect;
    engine::GameObject& key = Pickup(TypeItems::key);
    // Read before the step, so the check holds whatever stock the hero starts with.
    const int keys = M::totalKey;
    Steps(1);
    EXPECT_EQ(M::totalKey, keys);
    EXPECT_TRUE(key.activeSelf());
}

TEST_F(HeroPickupsTest, AHoverbikeTakenOnTheTrackCountsForEatFlyAndABoughtOneDoesNot) {
    // The last argument tells a bought or stocked item from one found on the track: true must
    // leave EatFly at 0, so the pick-up below brings the sum to 1 and not 2.
    hero->RunFunctionItem(TypeItems::hoverbike, 0.0f, true);  // a head start spent
    EXPECT_EQ(Collected(MissionKindID::EatFly), 0.0f);
    Pickup(TypeItems::hoverbike);
    Steps(1);
    EXPECT_EQ(Collected(MissionKindID::EatFly), 1.0f);
}

TEST_F(HeroPickupsTest, ATakenItemIsResetAndHiddenButATrampolineStaysInView) {
    engine::GameObject& magnet = Pickup(TypeItems::magnet);
    // Set by hand, so that the reset to false can be seen on an item that never really started.
    magnet.GetComponent<ItemInformation>()->startNow = true;
    // Placed 0.3 ahead of the magnet but still in reach, so a single step takes both and they can
    // be compared directly.
    engine::GameObject& trampoline = Pickup(TypeItems::trampoline, {0.0f, 1.5f, 0.3f});
    trampoline.GetComponent<ItemInformation>()->startNow = true;
    Steps(1);
    EXPECT_FALSE(magnet.activeSelf());
    EXPECT_FALSE(magnet.GetComponent<ItemInformation>()->startNow);
    EXPECT_TRUE(trampoline.activeSelf());
    EXPECT_FALSE(trampoline.GetComponent<ItemInformation>()->startNow);
    EXPECT_TRUE(M::useMagnet);
    EXPECT_EQ(Collected(MissionKindID::GetMagnet), 1.0f);  // 1 per pick-up
}

// ------------------------------------------------------------------ timed power-ups

struct TimedCase {
    const char* name;
    TypeItems kind;
    // The level and flag are pointers into Modules, so one loop can set the level of each power-up
    // and watch its flag end.
    int* level;
    bool* flag;
    glm::vec2 baseRange;  // the level-0 duration range, seconds
};

TEST_F(HeroPickupsTest, EveryTimedPowerUpRunsForItsDurationAtLevelsZeroAndSix) {
    const TimedCase cases[] = {
        {"sneakers", TypeItems::sneaker, &M::levelUpgradePower, &M::usePower, {5.0f, 10.0f}},
        {"magnet", TypeItems::magnet, &M::levelUpgradeMagnet, &M::useMagnet, {5.0f, 10.0f}},
        {"multiplier", TypeItems::xpoint, &M::levelUpgradeXPoint, &M::useXPoint, {5.0f, 10.0f}},
        {"hoverboard", TypeItems::hoverboard, &M::levelUpgradeSkis, &M::useSkis, {10.0f, 12.0f}},
    };
    for (const TimedCase& c : cases) {
        // Level 0 shows the base range by itself and level 6 the growth: 5 to 10 s become 23 to 28
        // s, and the board's 10 to 12 s become 28 to 30 s.
        for (const int level : {0, 6}) {
            SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
            *c.level = level;
            if (c.kind == TypeItems::hoverboard) {
                // Putting a board on starts its card; the pick-up only adds to the stock.
                M::useSkis = true;
                M::SetPanelShowItem(TypeItems::hoverboard, engine::Sprite());
            } else {
                hero->RunFunctionItem(c.kind, 0.0f, false);
            }
            EXPECT_TRUE(*c.flag);
            Steps(1);  // the card starts and draws its duration
            PanelShowUseItem* card = CardOf(c.kind);
            ASSERT_NE(card, nullptr);
            // Each level adds 3 s to both ends: level 6 adds 18 s.
            const glm::vec2 range = c.baseRange + glm::vec2(3.0f * static_cast<float>(level));
            // totalTime is counted in steps, not seconds: a card of 250 steps lasts 250 * 0.02 = 5
            // s. The small tolerance in the checks absorbs float rounding at the ends of the
            // range.
            const float seconds = static_cast<float>(card->totalTime) * static_cast<float>(kStep);
            EXPECT_GE(seconds, range.x - 1e-3f);
            EXPECT_LE(seconds, range.y + 1e-3f);
            // The card counted one step already; on at its last counted step, then it closes and
            // goes 0.3 s (15 steps) later, ending the power-up.
            Steps(card->totalTime - 1);
            EXPECT_TRUE(*c.flag);
            // One step ends the count, 15 are the 0.3 s of closing and 2 are margin: 18 in all.
            // The flag drops when the card goes, not when the count ends.
            Steps(1 + 15 + 2);
            EXPECT_FALSE(*c.flag);
            // The card also has to be gone for the next pass, which looks for a card of the same
            // kind and would otherwise find the old one.
            EXPECT_EQ(CardOf(c.kind), nullptr);
        }
    }
}

TEST_F(HeroPickupsTest, APowerUpTakenAgainRenewsItsCardAndWearsOneModel) {
    hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    // 50 steps are 1 s, well below the shortest 5 s, so the first card is still running and has
    // visibly counted when the second pair is taken.
    Steps(50);
    const int counted = CardOf(TypeItems::sneaker)->runTimeCool;
    EXPECT_GT(counted, 0);
    hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    Steps(1);
    EXPECT_EQ(Cards().size(), 1u);
    // The renewed count starts again from 0 and may already include the one step just made, hence
    // at most 1 where it had been counting for a second.
    EXPECT_LE(CardOf(TypeItems::sneaker)->runTimeCool, 1);
    int shoes = 0;
    // Walks every object below the hero with its own stack. Worn stops at one match, so only a
    // full count can reveal a second shoe left on the hero.
    std::vector<engine::GameObject*> stack{heroObject};
    while (!stack.empty()) {
        engine::GameObject* o = stack.back();
        stack.pop_back();
        if (o->name() == "ShoeLeft") ++shoes;
        for (int i = 0; i < o->transform().childCount(); ++i) stack.push_back(&o->transform().GetChild(i)->gameObject());
    }
    EXPECT_EQ(shoes, 1);
}

TEST_F(HeroPickupsTest, TheWornModelsCarryTheirMagnets) {
    hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    ASSERT_NE(Worn("ShoeLeft"), nullptr);
    ASSERT_NE(Worn("Magnet"), nullptr);
    ASSERT_NE(Worn("ShoeLeft")->GetComponent<MagnetController>(), nullptr);
    EXPECT_EQ(Worn("ShoeLeft")->GetComponent<MagnetController>()->typeMagnet, TypeMagnet::sneaker);
    EXPECT_EQ(Worn("ShoeRight")->GetComponent<MagnetController>(), nullptr);  // one pair, one magnet
    EXPECT_EQ(Worn("Magnet")->GetComponent<MagnetController>()->typeMagnet, TypeMagnet::magnet);
    // The boards are checked in the list they are taken from and not on the hero, so each of them
    // must have its magnet before it is ever put on.
    for (const auto& board : M::listSkisUse) {
        ASSERT_NE(board->GetComponent<MagnetController>(), nullptr) << board->name();
        EXPECT_EQ(board->GetComponent<MagnetController>()->typeMagnet, TypeMagnet::hoverboard);
    }
    // Removes the models directly instead of waiting for the cards, so only the two removals are
    // tested here.
    hero->RemovePowerItem();
    hero->RemoveMagnetItem(true);
    Steps(1);  // removed models go at the end of the frame
    EXPECT_EQ(Worn("ShoeLeft"), nullptr);
    EXPECT_EQ(Worn("ShoeRight"), nullptr);
    EXPECT_EQ(Worn("Magnet"), nullptr);
}

TEST_F(HeroPickupsTest, TheMultiplierDoublesOnceAndABoughtBoosterStaysAfterTheCard) {
    ASSERT_EQ(M::xPointPlayer, 1);
    hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false);
    // The pick-up adds numberXpoint, here 1, to the current value: 1 + 1 = 2. From a higher value
    // the sum would not be a doubling.
    EXPECT_EQ(M::xPointPlayer, 2);
    hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false);  // a second pick-up only renews the card
    EXPECT_EQ(M::xPointPlayer, 2);
    // numberXpoint is what the end of the multiplier takes off again. The second pick-up must
    // leave it and the value alone, or the end would not lead back to where it began.
    EXPECT_EQ(M::numberXpoint, 1);
    Steps(16);  // the text follows 0.3 s later
    EXPECT_EQ(xPointText->text, "x2");
    hero->RunFunctionItem(TypeItems::scoreBooster, 0.0f, true);
    // The booster adds its 1 on top of the running multiplier: 2 + 1 = 3.
    EXPECT_EQ(M::xPointPlayer, 3);
    EXPECT_EQ(M::totalScoreBooster, 0);  // a bought booster is spent, not stocked
    CardOf(TypeItems::xpoint)->RemovePanel(true);
    Steps(1 + 15 + 2);
    // The end subtracts the multiplier's 1 and does not restore the value from before it: 3 - 1 =
    // 2, which leaves the booster's point. Going back to the old 1 would lose a booster already
    // paid for.
    EXPECT_EQ(M::xPointPlayer, 2);
    EXPECT_EQ(xPointText->text, "x2");
    EXPECT_FALSE(M::useXPoint);
    // By now useXPoint is false, so a repeated end must not subtract once more and take the
    // booster's point as well.
    hero->RemoveXPointItem();  // an end without a running multiplier changes nothing
    EXPECT_EQ(M::xPointPlayer, 2);
}

TEST_F(HeroPickupsTest, RemoveProgressEndsTheCardsOfOneKindWhenTheyClose) {
    hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    Steps(1);
    // Only asks the matching card to close; the power-up ends along the same path as when its time
    // runs out.
    hero->RemoveProgress(TypeItems::magnet);
    EXPECT_TRUE(M::useMagnet);  // not at once: when the card has closed
    Steps(1 + 15 + 2);
    EXPECT_FALSE(M::useMagnet);
    EXPECT_TRUE(M::usePower);
    // The sneaker card has run 19 steps, far less than the 250 of the shortest duration, so it
    // would be missing only if the wrong kind had been closed.
    EXPECT_NE(CardOf(TypeItems::sneaker), nullptr);
}

// ------------------------------------------------------------------ stocks, caps and saving

TEST_F(HeroPickupsTest, StocksPickedUpAreCappedAndSavedAtOnce) {
    struct Case {
        TypeItems kind;
        int* stock;
        int start;
        int* cap;
        int expected;
        const char* key;
    };
    // The caps are fixed here because the capped rows start exactly at them: one pick-up at 7, 10
    // or 9999 must leave the number unchanged.
    M::maxScorebooster = 7;
    M::maxHeadstart = 10;
    M::maxHoverboard = 9999;
    const Case cases[] = {
        {TypeItems::key, &M::totalKey, 10, nullptr, 11, "SaveKey"},
        {TypeItems::hoverboard, &M::totalSkis, 5, nullptr, 6, "SaveSkis"},
        {TypeItems::hoverboard, &M::totalSkis, 9999, &M::maxHoverboard, 9999, "SaveSkis"},
        {TypeItems::scoreBooster, &M::totalScoreBooster, 2, nullptr, 3, "SaveScoreBooster"},
        {TypeItems::scoreBooster, &M::totalScoreBooster, 7, &M::maxScorebooster, 7, "SaveScoreBooster"},  // the 8th
        {TypeItems::headStart, &M::totalHeadStart, 4, nullptr, 5, "SaveHeadStart"},
        {TypeItems::headStart, &M::totalHeadStart, 10, &M::maxHeadstart, 10, "SaveHeadStart"},  // the 11th
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.start));
        *c.stock = c.start;
        // Goes through the trigger instead of calling RunFunctionItem, so touching, counting and
        // saving are tested as one path.
        Pickup(c.kind);
        Steps(1);
        EXPECT_EQ(*c.stock, c.expected);
        // The stored number is checked right after the step, in the capped rows too, where it must
        // equal the cap and not the cap plus one.
        EXPECT_EQ(Saved(c.key), std::to_string(c.expected));
    }
    EXPECT_EQ(page->skisText, "9999");  // the board button shows the capped count
}

TEST_F(HeroPickupsTest, MysteryBoxesRaiseTheGameBoxStockToFourAtMost) {
    const struct {
        int stock;
        int expectedStock;
    } cases[] = {{0, 1}, {3, 4}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        M::currentGameBoxCount = c.stock;
        // The stored count is set along with the static one, so both agree at the start of the row
        // and nothing from the row before is left in the save.
        SaveLoadData::SaveData("currentGameBoxCount", std::to_string(c.stock), true);
        const int boxes = M::totalMysteryBox;
        hero->RunFunctionItem(TypeItems::mysteryBox, 0.0f, false);
        // This total grows in every row, also when the stock is full at 4. The limit holds for
        // currentGameBoxCount alone, so a box beyond it is still counted as collected.
        EXPECT_EQ(M::totalMysteryBox, boxes + 1);
        EXPECT_EQ(M::currentGameBoxCount, c.expectedStock);
        EXPECT_EQ(Saved("currentGameBoxCount"), std::to_string(c.expectedStock));
    }
}

TEST_F(HeroPickupsTest, TheGoldBagAddsTwentyCoinsAndHidesItsBag) {
    engine::GameObject& item = Pickup(TypeItems::pitGoldBag);
    // The bag is an object of its own beside the pick-up's Model child, and the item knows it
    // through ItemInformation::bag.
    engine::GameObject& bag = World().CreateObject("Bag", &item.transform());
    item.GetComponent<ItemInformation>()->bag = bag;
    // 990 + 20 = 1010 passes a thousand, so the same pick-up also shows the comma in the text.
    M::coinPlayer = 990;
    Steps(1);
    EXPECT_EQ(M::coinPlayer, 1010);
    EXPECT_EQ(coinText->text, "1,010");
    EXPECT_FALSE(bag.activeSelf());
}

// ------------------------------------------------------------------ mission items and event items

TEST_F(HeroPickupsTest, AMissionItemOutsideAnEventAdvancesTheCollectMission) {
    // Zone and clock are both fixed, because the event window is judged by the hour; otherwise the
    // result would depend on when and where the test runs.
    Driver().SetTimeZone("UTC");
    Driver().SetWallClockUtcMs(1767225600000 + 8 * 3600 * 1000);  // 2026-01-01 08:00, before the 10-15 h window
    // Checks the premise first: if the window were open, the item would take the other branch and
    // the checks below would fail for a misleading reason.
    ASSERT_FALSE(M::CheckBeItemActive());
    hero->RunFunctionItem(TypeItems::missions, 0.0f, false);
    EXPECT_EQ(Collected(MissionKindID::CollectItem), 1.0f);
    // The two counters exclude each other: outside the window the mission gets its 1 and the event
    // counter stays at 0, while inside it is the other way round.
    EXPECT_EQ(M::getActiveItem, 0.0f);
}

TEST_F(HeroPickupsTest, AMissionItemDuringAnEventGrantsTheEventItemById) {
    Driver().SetTimeZone("UTC");
    Driver().SetWallClockUtcMs(1767225600000 + 12 * 3600 * 1000);  // 12:00, inside the 10-15 h window
    ASSERT_TRUE(M::CheckBeItemActive());
    // Must come before the counts are read, since some of the ids below are looked up as rows of
    // the bag.
    M::InitBag();
    // Keys and boards (currencies) and a bag row gain one; an id of no kind gains nothing.
    const struct {
        int id;
        int gained;
    } cases[] = {{10002, 1}, {10003, 1}, {20008, 1}, {20010, 1}, {19999, 0}};
    float counted = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        M::activeItemId = c.id;
        // Read anew in each row through the same function for currencies and bag rows, so only the
        // gain matters and not the starting stock.
        const int before = M::GetEveryItemCount(c.id);
        hero->RunFunctionItem(TypeItems::missions, 0.0f, false);
        EXPECT_EQ(M::GetEveryItemCount(c.id), before + c.gained);
        // Rises by 1 in every row, also for 19999, which grants nothing: the event counter counts
        // items taken, not items granted, and reaches 5 at the end.
        counted += 1.0f;
        EXPECT_EQ(M::getActiveItem, counted);  // the HUD's event counter
    }
    EXPECT_EQ(Collected(MissionKindID::CollectItem), 0.0f);
}

// ------------------------------------------------------------------ letters

TEST_F(HeroPickupsTest, LettersCountOnlyInOrder) {
    M::listTextRequire = {"A", "B", "C"};
    M::dataChallengeUse = "{}";
    // Puts one letter at the hero's chest, steps once and destroys it whether it was taken or not.
    // A refused letter left lying there could be touched again later, when its turn has come, and
    // spoil the order.
    auto take = [&](const char* letter, int index) {
        engine::GameObject& item = Pickup(TypeItems::challenge);
        auto* info = item.GetComponent<ItemInformation>();
        info->valueText = letter;
        info->indexText = index;
        Steps(1);
        World().Destroy(item);
    };
    // The word has to begin with index 0, so B is refused while nothing has been collected.
    take("B", 1);
    EXPECT_TRUE(M::listTextColect.empty());
    take("A", 0);
    EXPECT_EQ(M::listTextColect, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(M::panelChallenge->activeSelf());
    take("C", 2);
    // After A the next index due is 1; C with index 2 would leave a gap, so the list stays at one
    // letter.
    EXPECT_EQ(M::listTextColect.size(), 1u);
    // The notice belongs to the finished word, so a partly collected one must not have raised it.
    EXPECT_TRUE(notice->dataList.empty());
    take("B", 1);
    take("C", 2);
    EXPECT_EQ(M::listTextColect, (std::vector<std::string>{"A", "B", "C"}));
    // The letters are stored joined in the order collected, without separators.
    EXPECT_EQ(Saved("SaveCollectLetter"), "ABC");
    ASSERT_EQ(notice->dataList.size(), 1u);
    EXPECT_EQ(notice->dataList[0].content, "m_collectLetter");
    Steps(100);  // the panel hides itself 2 s after the last letter
    EXPECT_FALSE(M::panelChallenge->activeSelf());
    // Index 3 lies one past the end of the three-letter word, so it must be turned away before it
    // is used to look up a required letter.
    take("C", 3);  // a letter after the word is complete is ignored
    EXPECT_EQ(M::listTextColect.size(), 3u);
}

// ------------------------------------------------------------------ the kinds of the flights

TEST_F(HeroPickupsTest, FlightKindsSetTheirStateAndCards) {
    // One hero goes through all these kinds in turn and the flags of earlier ones stay on, so the
    // order of the calls is part of the test.
    hero->RunFunctionItem(TypeItems::jetpack, 5.0f, false);
    EXPECT_TRUE(M::useRocket);
    // 2 is the farthest level the chaser can fall back to, so a flight puts it there at once.
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_NE(CardOf(TypeItems::jetpack), nullptr);
    EXPECT_EQ(Collected(MissionKindID::EatFly), 1.0f);  // from the jetpack itself

    // Raised beforehand, so that the hoverbike can be seen to clear it.
    M::skisSkillHeadStart = true;
    hero->RunFunctionItem(TypeItems::hoverbike, 0.0f, true);
    EXPECT_TRUE(M::useCable);
    EXPECT_FALSE(M::skisSkillHeadStart);
    EXPECT_NE(CardOf(TypeItems::hoverbike), nullptr);

    // Compared with a later count instead of a fixed number, because the jetpack and hoverbike
    // cards are still open.
    const std::size_t cards = Cards().size();
    hero->RunFunctionItem(TypeItems::trampoline, 0.0f, false);
    EXPECT_TRUE(M::useJumper);
    EXPECT_EQ(Cards().size(), cards);  // the trampoline's hover is timed without a card

    hero->RunFunctionItem(TypeItems::pitCar, 0.0f, false);
    EXPECT_TRUE(M::usePitCar);

    // A reward box off the bonus road gives nothing.
    const int keys = M::totalKey;
    const int boards = M::totalSkis;
    // Has to come before roadBonus, which sets useBonus; after that the hero would count as being
    // on the bonus road.
    hero->RunFunctionItem(TypeItems::boxBonus, 0.0f, false);
    EXPECT_EQ(M::totalKey, keys);
    EXPECT_EQ(M::totalSkis, boards);

    hero->RunFunctionItem(TypeItems::roadBonus, 0.0f, false);
    EXPECT_TRUE(M::useBonus);
    EXPECT_EQ(M::statusGame, StatusGame::bonusEffect);
    EXPECT_FALSE(M::allowUseHoverbike);

    // The bonus gate left the status at bonusEffect, so play is restored before the next kind is
    // tried.
    M::statusGame = StatusGame::play;
    hero->RunFunctionItem(TypeItems::forestGate, 0.0f, false);
    EXPECT_TRUE(M::enterForest);
    EXPECT_TRUE(heroObject->GetComponent<engine::Rigidbody>()->isKinematic);

    hero->RunFunctionItem(TypeItems::balloon, 0.0f, false);
    EXPECT_EQ(M::statusGame, StatusGame::flyScene);
}

// ------------------------------------------------------------------ run clips

TEST_F(HeroPickupsTest, RunClipsFollowTheWornItems) {
    enum class Change { addMagnet, removeMagnet, addSneaker, removeSneaker, removeSkis, afterFall };
    using enum Change;
    struct Case {
        const char* name;
        TypeAniRun from;
        // The flags describe the state after the change: an added magnet is already true here and
        // a removed one already false, because the clip functions read them to choose the result.
        bool skis, power, magnet;
        Change change;
        TypeAniRun to;
    };
    // Two rules show in the rows: a board outranks sneakers, so runSkis stays when they are added,
    // and a removal falls back to what is still worn. Sneakers taken off runSneakerMagnet with the
    // magnet on give runMagnet.
    const Case cases[] = {
        {"magnet on a run", TypeAniRun::runNormal, false, false, true, addMagnet, TypeAniRun::runMagnet},
        {"magnet on a board", TypeAniRun::runSkis, true, false, true, addMagnet, TypeAniRun::runSkisMagnet},
        {"magnet in the pit car", TypeAniRun::runPitCar, false, false, true, addMagnet, TypeAniRun::runPitCarMagnet},
        {"magnet keeps the sneaker clip", TypeAniRun::runSneaker, false, true, true, addMagnet, TypeAniRun::runSneaker},
        {"magnet off a jetpack", TypeAniRun::runRocketMagnet, false, false, false, removeMagnet, TypeAniRun::runRocket},
        {"sneakers on a board keep the board", TypeAniRun::runSkis, true, true, false, addSneaker, TypeAniRun::runSkis},
        {"sneakers with the magnet", TypeAniRun::runMagnet, false, true, true, addSneaker, TypeAniRun::runSneakerMagnet},
        {"sneakers off with the magnet", TypeAniRun::runSneakerMagnet, false, false, true, removeSneaker, TypeAniRun::runMagnet},
        {"sneakers off on a board", TypeAniRun::runSneaker, true, false, false, removeSneaker, TypeAniRun::runSkis},
        {"board off with sneakers", TypeAniRun::runSkis, false, true, false, removeSkis, TypeAniRun::runSneaker},
        {"board off with the magnet", TypeAniRun::runSkisMagnet, false, false, true, removeSkis, TypeAniRun::runMagnet},
        {"after a fall on a board", TypeAniRun::fallRocket, true, false, true, afterFall, TypeAniRun::runSkisMagnet},
        {"after a fall with sneakers", TypeAniRun::fallRocket, false, true, false, afterFall, TypeAniRun::runNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clip and flags are written directly, without models or cards, so the result depends on
        // these four values and the function called. All four are set in every row, and nothing
        // carries over from the one before.
        hero->typeAniRun = c.from;
        M::useSkis = c.skis;
        M::usePower = c.power;
        M::useMagnet = c.magnet;
        switch (c.change) {
            case addMagnet: hero->SetAniAddMagnet(); break;
            case removeMagnet: hero->SetAniRemoveMagnet(); break;
            case addSneaker: hero->SetAniAddSneaker(); break;
            case removeSneaker: hero->SetAniRemoveSneaker(); break;
            case removeSkis: hero->SetAniRemoveSkis(); break;
            case afterFall: hero->SetAniAfterFall(); break;
        }
        EXPECT_EQ(hero->typeAniRun, c.to);
        // The clip changes never touch the flags.
        EXPECT_EQ(M::useSkis, c.skis);
        EXPECT_EQ(M::usePower, c.power);
        EXPECT_EQ(M::useMagnet, c.magnet);
    }
}

TEST_F(HeroPickupsTest, SneakersDuringABoardRideTakeOverWhenTheBoardEnds) {
    // Clip and flag are set as a pair, since a board ride consists of both: removing the board
    // reads the flags to pick the next clip.
    hero->typeAniRun = TypeAniRun::runSkis;
    M::useSkis = true;
    hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    // usePower is already on at this point, but the board keeps its clip; the sneakers are
    // remembered only through that flag.
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
    hero->RemoveSkisItem(true);
    EXPECT_FALSE(M::useSkis);
    // With useSkis off and usePower still on, the removal falls back to the sneaker clip, although
    // the sneakers were taken during the ride.
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSneaker);
}

}  // namespace
}  // namespace qv
