#include "screens/PanelShowUseItem.h"

#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr float kTolerance = 1e-4f;

class PanelShowUseItemTest : public test::GameTest {
protected:
    void SetUp() override {
        Modules::containMesItems = &sandbox.World().CreateObject("MesItems");
        Modules::statusGame = StatusGame::play;
    }
    // A card of `seconds` in `slot` with a bar of four segments; it starts on the next frame.
    PanelShowUseItem& MakeCard(TypeItems kind, int slot, float seconds) {
        engine::World& world = sandbox.World();
        engine::GameObject& card = world.CreateObject("Card", &Modules::containMesItems->transform());
        engine::GameObject& bar = world.CreateObject("RunTime", &card.transform());
        for (int i = 0; i < 4; ++i) world.CreateObject("Segment", &bar.transform()).AddComponent<engine::Image>();
        card.transform().SetLocalPosition({250.0f, 100.0f * static_cast<float>(slot / 2), 0.0f});
        auto& panel = card.AddComponent<PanelShowUseItem>();
        panel.codeItemNow = kind;
        panel.numberSlot = slot;
        panel.timeUseItem = {seconds, seconds};
        return panel;
    }
};

TEST_F(PanelShowUseItemTest, TheBarEmptiesSegmentBySegmentFromTheLast) {
    PanelShowUseItem& card = MakeCard(TypeItems::magnet, 0, 1.0f);
    sandbox.Driver().StepFrame();
    ASSERT_EQ(card.progressList.size(), 4u);
    EXPECT_EQ(card.totalTime, 50);  // 1 s of 0.02 s steps
    const struct {
        float percent;
        std::vector<float> fills;
    } cases[] = {{1.0f, {1, 1, 1, 1}}, {0.6f, {1, 1, 0.4f, 0}}, {0.25f, {1, 0, 0, 0}}, {0.0f, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        card.SetProgress(c.percent);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(card.progressList[i]->fillAmount(), c.fills[i], kTolerance) << c.percent;
    }
}

TEST_F(PanelShowUseItemTest, DuringAFlightOnlyTheFlightsOwnCardCountsDown) {
    PanelShowUseItem& magnet = MakeCard(TypeItems::magnet, 0, 5.0f);
    PanelShowUseItem& jetpack = MakeCard(TypeItems::jetpack, 1, 5.0f);
    Modules::useRocket = true;
    sandbox.Driver().StepFor(1.0);
    EXPECT_EQ(magnet.runTimeCool, 0);
    EXPECT_GT(jetpack.runTimeCool, 40);  // about 50 steps in 1 s
    Modules::useRocket = false;
    Modules::statusGame = StatusGame::pause;
    const int jetpackSteps = jetpack.runTimeCool;
    sandbox.Driver().StepFor(0.5);
    EXPECT_EQ(magnet.runTimeCool, 0);  // outside play only the flights count
    EXPECT_GT(jetpack.runTimeCool, jetpackSteps);
}

TEST_F(PanelShowUseItemTest, AnEndedCardGoesAfterItsCloseAndTheCardsAboveItMoveDown) {
    engine::Ref<PanelShowUseItem> first = &MakeCard(TypeItems::sneaker, 1, 1.0f);
    PanelShowUseItem& second = MakeCard(TypeItems::magnet, 3, 9.0f);
    PanelShowUseItem& left = MakeCard(TypeItems::xpoint, 2, 9.0f);
    sandbox.Driver().StepFor(1.1);
    ASSERT_NE(first.Get(), nullptr);  // closing: it stays 0.3 s
    EXPECT_EQ(second.numberSlot, 3);
    sandbox.Driver().StepFor(0.4);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.numberSlot, 1);
    EXPECT_FLOAT_EQ(second.transform().localPosition().y, 0.0f);
    EXPECT_EQ(left.numberSlot, 2);  // the other column is untouched

    engine::Ref<PanelShowUseItem> removed = &second;
    removed->RemovePanel(true);  // time used up at once: it closes at its next step
    EXPECT_EQ(removed->runTimeCool, removed->totalTime);
    sandbox.Driver().StepFor(0.1);
    ASSERT_NE(removed.Get(), nullptr);  // closing
    sandbox.Driver().StepFor(0.3);
    EXPECT_EQ(removed.Get(), nullptr);
}

TEST_F(PanelShowUseItemTest, WhenTheRunEndsEveryCardGoesAtOnce) {
    engine::Ref<PanelShowUseItem> low = &MakeCard(TypeItems::magnet, 1, 5.0f);
    PanelShowUseItem& high = MakeCard(TypeItems::sneaker, 3, 9.0f);
    sandbox.Driver().StepFrame();
    Modules::statusGame = StatusGame::over;
    engine::Ref<PanelShowUseItem> highRef = &high;
    sandbox.Driver().StepFrame();  // no 0.3 s close
    EXPECT_EQ(low.Get(), nullptr);
    EXPECT_EQ(highRef.Get(), nullptr);
}

// A magnet picked up again while its card closes: with the cards' own closing clip, which hides
// the card after 0.2 s, and its removal due 0.3 s after the old end.
TEST_F(PanelShowUseItemTest, ACardRenewedDuringItsCloseStaysAndClosesAtItsNewEnd) {
    PanelShowUseItem& made = MakeCard(TypeItems::magnet, 0, 1.0f);
    auto& animator = made.gameObject().AddComponent<engine::Animator>();
    animator.SetController(engine::AnimationLoader::ControllerFromFile(std::filesystem::path(QV_SOURCE_DIR) /
                                                                       "assets/animation/dialog.json"));
    engine::Ref<PanelShowUseItem> card = &made;
    sandbox.Driver().StepFor(1.25);  // 1 s of time, then 0.25 s into the close
    ASSERT_TRUE(card);
    ASSERT_FALSE(card->gameObject().activeSelf()) << "the closing clip has hidden it";

    Modules::SetPanelShowItem(TypeItems::magnet, {});
    sandbox.Driver().StepFor(0.2);  // past the removal due at the old end
    ASSERT_TRUE(card) << "the renewed card stays";
    EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_FALSE(card->endedPowerUp);
    EXPECT_EQ(card->runTimeCool, 10);  // counting again: 0.2 s of 0.02 s steps
    EXPECT_EQ(Modules::containMesItems->transform().childCount(), 1);

    sandbox.Driver().StepFor(card->totalTime * 0.02 + 0.2);  // its new end and the 0.3 s close
    EXPECT_FALSE(card);
}

}  // namespace
}  // namespace qv
