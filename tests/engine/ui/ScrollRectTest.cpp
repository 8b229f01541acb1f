// A masked list of ten rows: drag, inertia, the rubber band at the ends, scroll to a row.
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// The viewport is 400 x 400 around the screen's centre; the content holds 10 rows of 100, so it is
// 1000 tall and scrolls 600 units. Content y 0: at its start (the first row at the top).
struct ScrollList : qv::test::UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> rows;
    int rowClicks = 0;
    std::vector<float> reported;  // normalized y of each value-changed event

    void SetUp() override {
        UiFixture::SetUp();
        RectTransform& view = Panel("Viewport", {0, 0}, {400, 400});
        view.gameObject().AddComponent<RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        content = &Box("Content", {0, 0}, {0, 0}, &view.transform());
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->gameObject().AddComponent<VerticalLayoutGroup>();
        content->gameObject().AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 10; ++i) {
            RectTransform& row = Panel("Row" + std::to_string(i), {0, 0}, {400, 100}, &content->transform());
            row.gameObject().AddComponent<Button>().onClick().AddListener([this] { ++rowClicks; });
            rows.push_back(&row);
        }
        scroll->content = content;
        scroll->onValueChanged().AddListener([this](glm::vec2 p) { reported.push_back(p.y); });
        driver.StepFrame();
    }
    float y() const { return content->anchoredPosition.y; }
};

TEST_F(ScrollList, DraggingMovesTheContentWithTheFingerAndClicksNoRow) {
    scroll->inertia = false;
    int begins = 0, ends = 0;
    scroll->onBeginDrag().AddListener([&] { ++begins; });
    scroll->onEndDrag().AddListener([&] { ++ends; });
    driver.Drag(At({0, -100}), At({0, 100}), 4);  // 200 pixels up, one unit per pixel here
    EXPECT_NEAR(y(), 200, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 200.0f / 600.0f, 1e-4f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1.0f - 200.0f / 600.0f, 1e-4f);
    EXPECT_EQ(rowClicks, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    driver.Tap(At({0, 0}));  // a plain tap still clicks the row under it
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(ScrollList, AfterAFlingItGlidesOnThenSpringsBackFromTheEnd) {
    driver.Drag(At({0, -100}), At({0, 100}), 4);
    const float released = y();
    driver.StepFrames(5);
    EXPECT_GT(y(), released + 10.0f);  // glides on at the drag's speed
    // The fling carries it past the end (600): the rubber band pulls it back, and it comes to rest there.
    driver.StepFor(5.0);
    EXPECT_NEAR(y(), 600, 1.0f);
    EXPECT_EQ(scroll->velocity, glm::vec2(0.0f));
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 2e-3f);
}

TEST_F(ScrollList, PastTheStartTheContentFollowsLessAndSpringsBack) {
    scroll->inertia = false;
    driver.PointerDown(0, At({0, 100}));
    driver.StepFrame();
    for (int i = 1; i <= 4; ++i) {
        driver.PointerMove(0, At({0, 100.0f - 50.0f * i}));
        driver.StepFrame();
    }
    // 200 units past the start over a 400 view: (1 - 1 / (200 * 0.55 / 400 + 1)) * 400 = 86.27.
    EXPECT_NEAR(y(), -86.2745f, 1e-2f);
    driver.PointerUp(0, At({0, -100}));
    driver.StepFor(1.0);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollList, ScrollToARowPutsItsTopAtTheTopWithinTheEnds) {
    scroll->ScrollToChild(*rows[5]);
    EXPECT_NEAR(y(), 500, 1e-3f);  // row 5 starts 500 below the content's top
    EXPECT_NEAR(rows[5]->canvasRect().max().y, 840, 1e-3f);  // the viewport's top
    scroll->ScrollToChild(*rows[9]);
    EXPECT_NEAR(y(), 600, 1e-3f);  // 900 would leave the view past the end
    driver.StepFrame();
    EXPECT_NEAR(reported.back(), 0.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(y(), 0, 1e-3f);
}

}  // namespace
