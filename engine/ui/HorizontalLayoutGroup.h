#pragma once
// Children in a row from the left, `spacing` canvas units apart.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
public:
    float spacing = 0.0f;
    void ApplyLayout() override { ApplyLinear(0, spacing); }
    glm::vec2 PreferredSize() const override { return PreferredLinear(0, spacing); }
};

}  // namespace engine
