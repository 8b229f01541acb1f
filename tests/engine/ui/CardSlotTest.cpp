// Cards settle into their slots: columns by slot parity, stacked in slot order, gliding on scaled time.
#include "engine/ui/CardSlot.h"
#include "engine/ui/SlotStack.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

struct Cards : qv::test::UiFixture {
    SlotStack* stack = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        stack = &Box("Cards", {0, 0}, {720, 1280}).gameObject().AddComponent<SlotStack>();  // columns x -490 and 250
    }
    // A card made where the game makes it: x of its column, y 100 per row.
    RectTransform& Card(int slot) {
        RectTransform& r = Box("Card" + std::to_string(slot), {0, 0}, {200, 90}, &stack->transform());
        r.SetLocalPosition({slot % 2 ? 250.0f : -490.0f, 100.0f * static_cast<float>(slot / 2)});
        r.gameObject().AddComponent<CardSlot>().slot = slot;
        return r;
    }
};

TEST_F(Cards, EachColumnRestsInSlotOrderAndCloseAGapWhenACardLeaves) {
    RectTransform& first = Card(0);
    RectTransform& right = Card(1);
    RectTransform& third = Card(4);  // slot 2 is empty: it rests on slot 0's card, as under gravity
    driver.StepFor(0.3);
    EXPECT_EQ(first.localPosition(), glm::vec2(-490, 0));
    EXPECT_EQ(right.localPosition(), glm::vec2(250, 0));
    EXPECT_NEAR(third.localPosition().y, 100, 1e-3f);

    world().Destroy(first.gameObject());
    driver.StepFrame();  // destroyed at the end of this frame
    driver.StepFrame();
    // One frame of 1/60 s into a 0.25 s glide: t = 0.0667, ease-out 1 - (1 - t)^2 = 0.1289 of 100 units.
    EXPECT_NEAR(third.localPosition().y, 100.0f - 12.889f, 1e-2f);

    world().SetTimeScale(0.0f);  // a paused run: cards stand still
    driver.StepFrames(10);
    EXPECT_NEAR(third.localPosition().y, 87.111f, 1e-2f);
    world().SetTimeScale(1.0f);
    driver.StepFor(0.25);
    EXPECT_EQ(third.localPosition(), glm::vec2(-490, 0));
    EXPECT_TRUE(third.GetComponent<CardSlot>()->settled());
}

TEST_F(Cards, UnpackedSlotsKeepTheirOwnRows) {
    stack->packed = false;
    RectTransform& card = Card(4);
    card.GetComponent<CardSlot>()->SnapToRest();
    EXPECT_EQ(card.localPosition(), glm::vec2(-490, 200));
}

}  // namespace
