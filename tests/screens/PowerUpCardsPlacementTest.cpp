// The power-up cards of the real main scene stand on the rectangles their local positions give.
#include "screens/PanelShowUseItem.h"
#include "state/Modules.h"
#include "state/TypeItems.h"
#include "tests/run/RunFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <set>
#include <utility>

namespace qv {
namespace {

class PowerUpCardsPlacementTest : public test::RunTest {};

TEST_F(PowerUpCardsPlacementTest, ThreeCardsDrawOnTheirThreeSlots) {
    StartRun();
    Modules::totalHeadStart = 0;  // no consumables held: the cards take both columns
    Modules::totalScoreBooster = 0;
    for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint}) Modules::SetPanelShowItem(kind, {});
    StepSeconds(1.0);  // the cards' opening animations are over

    const auto* container = Modules::containMesItems->GetComponent<engine::RectTransform>();
    ASSERT_NE(container, nullptr);
    const glm::vec2 origin = container->ComputeFrame().pivotInCanvas;
    // The container is scaled so that both columns, 740 units apart, fit a 720-wide canvas.
    const float scale = Modules::containMesItems->transform().localScale().x;
    const auto cards = Modules::containMesItems->GetComponentsInChildren<PanelShowUseItem>();
    ASSERT_EQ(cards.size(), 3u);
    // Slots 0, 1, 2: left row 0, right row 0, left row 1, in canvas units from the container's pivot.
    const glm::vec2 expected[] = {{-490, 0}, {250, 0}, {-490, 100}};
    std::set<std::pair<float, float>> screenSpots;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto* rect = cards[i]->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const glm::vec2 pivot = rect->ComputeFrame().pivotInCanvas - origin;
        EXPECT_NEAR(pivot.x, expected[cards[i]->numberSlot].x * scale, 1e-3f) << i;
        EXPECT_NEAR(pivot.y, expected[cards[i]->numberSlot].y * scale, 1e-3f) << i;
        const engine::Rect onScreen = rect->screenRect();
        EXPECT_GE(onScreen.min.x, 0.0f) << "slot " << cards[i]->numberSlot << " inside the screen";
        EXPECT_LE(onScreen.max().x, static_cast<float>(World().screen().width)) << "slot " << cards[i]->numberSlot;
        screenSpots.insert({onScreen.min.x, onScreen.min.y});
    }
    EXPECT_EQ(screenSpots.size(), 3u);

    // What the renderer draws: each card's icon on its own card.
    std::set<std::pair<float, float>> icons;
    for (const auto& item : World().GetService<engine::UiSystem>()->DrawList()) {
        if (item.graphic->name() == "Icon" && item.graphic->transform().parent()->gameObject().GetComponent<PanelShowUseItem>()) {
            icons.insert({item.screenRect.center().x, item.screenRect.center().y});
        }
    }
    EXPECT_EQ(icons.size(), 3u);
}

}  // namespace
}  // namespace qv
