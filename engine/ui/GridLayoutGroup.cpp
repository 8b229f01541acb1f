/*
 * Places children in equal cells, filling each row before the next. PreferredSize and ApplyLayout
 * derive columns and rows by the same steps, so the size reported fits the cells placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnCount(std::size_t childCount) const {
    int cols = columns;
    if (cols <= 0) {
        const float width = InnerSize().x;
        // The last column has no gap after it, so one spacing is added to the width first: 320
        // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The divisor is kept at 1 or
        // more.
        cols = static_cast<int>(std::floor((width + spacing.x) / std::max(1.0f, cellSize.x + spacing.x)));
    }
    cols = std::max(1, cols);
    // No more columns than children, so a short row is aligned by the width it really uses; an
    // empty group still counts one, which keeps the row division valid.
    return std::min(cols, std::max(1, static_cast<int>(childCount)));
}

glm::vec2 GridLayoutGroup::BlockSize(int cols, int rows) const {
    return {static_cast<float>(cols) * cellSize.x + static_cast<float>(std::max(0, cols - 1)) * spacing.x,
            static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const auto count = LayoutChildren().size();
    const int cols = ColumnCount(count);
    // Division rounded up: 7 children in 3 columns give 9 / 3 = 3 rows, and no children give 0.
    const int rows = static_cast<int>((count + static_cast<std::size_t>(cols) - 1) / static_cast<std::size_t>(cols));
    return BlockSize(cols, rows) + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::ApplyLayout() {
    const auto children = LayoutChildren();
    const int cols = ColumnCount(children.size());
    const int rows = static_cast<int>((children.size() + static_cast<std::size_t>(cols) - 1) / static_cast<std::size_t>(cols));
    // Cells that overflow leave no spare room, so they start at the padding.
    const glm::vec2 spare = glm::max(glm::vec2(0.0f), InnerSize() - BlockSize(cols, rows));
    const glm::vec2 origin = glm::vec2(padding.left, padding.top) + spare * AlignmentFraction(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto col = static_cast<float>(static_cast<int>(i) % cols);
        const auto row = static_cast<float>(static_cast<int>(i) / cols);
        // In 3 columns the child at index 4 is in column 1, row 1; cells of 100 with gaps of 10
        // put it at (110, 110) from the origin.
        Place(*children[i], origin + glm::vec2(col, row) * (cellSize + spacing), cellSize);
    }
}

}  // namespace engine
