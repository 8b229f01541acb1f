// Layout groups place their active children; a content size fitter grows with its rows.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using qv::test::UiFixture;

namespace {

// Checks where layout groups put their children, comparing canvas rectangles with positions worked
// out by hand. Canvas y grows upward and a rectangle's min is its bottom-left corner, while rows
// are laid out from the top down, so expected values are written as a top edge minus a height. One
// test lets a stepped frame run the layout; the other calls ApplyLayout directly.
void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.size.x, size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

TEST_F(UiFixture, VerticalGroupStacksActiveRowsAndTheFitterSizesToThem) {
    // Starts with no height, so the 210 checked below can only come from the fitter.
    RectTransform& list = Box("List", {0, 0}, {300, 0});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 10, 10};
    group.spacing = 5;
    list.gameObject().AddComponent<ContentSizeFitter>();
    RectTransform& a = Box("A", {77, 77}, {200, 50}, &list.transform());  // its own position is replaced
    // If this inactive row counted, it would add its 500 plus a spacing of 5 to the height.
    Box("Skipped", {0, 0}, {200, 500}, &list.transform()).gameObject().SetActive(false);
    RectTransform& b = Box("B", {0, 0}, {100, 60}, &list.transform());
    RectTransform& c = Box("C", {0, 0}, {200, 70}, &list.transform());

    driver.StepFrame();

    // 10 + 50 + 5 + 60 + 5 + 70 + 10 = 210 tall, centred at y 640: top 745; left edge 360 - 150 = 210.
    EXPECT_NEAR(list.size().y, 210, 1e-3f);
    // The first row's top is the list's top less the padding, 745 - 10 = 735, and its left edge is
    // 210 + 10 = 220.
    ExpectRect(a.canvasRect(), {220, 735 - 50}, {200, 50});
    // B stays 100 wide: the group places rows without stretching them.
    ExpectRect(b.canvasRect(), {220, 680 - 60}, {100, 60});  // 735 - 50 - 5 = 680
    ExpectRect(c.canvasRect(), {220, 615 - 70}, {200, 70});  // 680 - 60 - 5 = 615
}

TEST_F(UiFixture, GridFillsRowsOfAsManyCellsAsFit) {
    RectTransform& grid = Box("Grid", {0, 0}, {340, 200});
    auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.padding = {10, 10, 10, 10};
    layout.cellSize = {100, 50};
    layout.spacing = {10, 10};
    std::vector<RectTransform*> cells;
    // Made 1 x 1 so that the 100 x 50 found later must come from cellSize.
    for (int i = 0; i < 5; ++i) cells.push_back(&Box("Cell" + std::to_string(i), {0, 0}, {1, 1}, &grid.transform()));

    ui().ApplyLayout();

    // Inner width 320 holds floor((320 + 10) / 110) = 3 columns. Cell 4: column 1, row 1, its top-left
    // (10 + 110, 10 + 60) from the grid's top-left corner (190, 740).
    ExpectRect(cells[4]->canvasRect(), {310, 670 - 50}, {100, 50});
    // Cell 2 is the last in row 0: x offset 10 + 2 * 110 = 230, top 740 - 10 = 730.
    ExpectRect(cells[2]->canvasRect(), {190 + 230, 730 - 50}, {100, 50});
}

}  // namespace
