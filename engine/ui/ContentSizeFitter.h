#pragma once
// Sizes its object to what the layout group on the same object needs (a list's content grows with
// its rows), on the axes asked for; the anchors stay, sizeDelta takes the change. Runs in the
// UiSystem's layout pass, before the group places the children.

#include "engine/core/World.h"

namespace engine {

class LayoutGroup;

class ContentSizeFitter final : public ComponentOf<ContentSizeFitter> {
public:
    bool horizontalFit = false;
    bool verticalFit = true;

    void Fit(const LayoutGroup& group);
};

}  // namespace engine
