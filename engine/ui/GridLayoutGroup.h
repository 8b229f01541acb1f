#pragma once
// Children in cells of `cellSize`, row by row from the top-left. `columns` fixes the number of
// columns; 0 fits as many as the padded width holds (at least one).

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    int columns = 0;

    void ApplyLayout() override;
    glm::vec2 PreferredSize() const override;

private:
    int ColumnCount(std::size_t childCount) const;
    glm::vec2 BlockSize(int cols, int rows) const;
};

}  // namespace engine
