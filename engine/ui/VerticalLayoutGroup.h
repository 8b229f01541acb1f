#pragma once
// Children in a column from the top, `spacing` canvas units apart.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
public:
    float spacing = 0.0f;
    void ApplyLayout() override { ApplyLinear(1, spacing); }
    glm::vec2 PreferredSize() const override { return PreferredLinear(1, spacing); }
};

}  // namespace engine
