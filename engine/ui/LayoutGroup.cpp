/*
 * Measures and positions a group's children along one axis, 0 for x and 1 for y, so that rows and
 * columns share their code. PreferredLinear adds up the children, and ApplyLinear takes that total
 * without the padding to align the block, then hands each child to Place. Offsets run right and
 * down from the top-left corner until Place turns them into a y-up anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        if (auto* r = child.GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

glm::vec2 LayoutGroup::InnerSize() const {
    const RectTransform* own = GetComponent<RectTransform>();
    const glm::vec2 size = own ? own->size() : glm::vec2(0.0f);
    return size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offsetFromTopLeft, glm::vec2 size) {
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    // Both anchors sit on one point, so sizeDelta is the whole size. A 100 x 40 child with a
    // centred pivot at offset (10, 20) gets anchoredPosition (60, -40).
    child.anchoredPosition = {offsetFromTopLeft.x + child.pivot.x * size.x,
                              -(offsetFromTopLeft.y + (1.0f - child.pivot.y) * size.y)};
}

glm::vec2 LayoutGroup::PreferredLinear(int axis, float spacing) const {
    const int cross = 1 - axis;
    glm::vec2 content(0.0f);
    const auto children = LayoutChildren();
    for (const RectTransform* child : children) {
        const glm::vec2 s = child->size();
        content[axis] += s[axis];
        content[cross] = std::max(content[cross], s[cross]);
    }
    // Three children of 40 with spacing 10 need 140. The check also keeps the unsigned size() - 1
    // from wrapping when there are no children.
    if (children.size() > 1) content[axis] += spacing * static_cast<float>(children.size() - 1);
    return content + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::ApplyLinear(int axis, float spacing) {
    const int cross = 1 - axis;
    const glm::vec2 inner = InnerSize();
    const glm::vec2 align = AlignmentFraction(childAlignment);
    const glm::vec2 start(padding.left, padding.top);
    const glm::vec2 block = PreferredLinear(axis, spacing) - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    // Spare room is clamped at zero, so children that overflow start at the padding and run out at
    // the far end. The cross axis is not clamped: a centred child that is too wide sticks out on
    // both sides.
    float along = start[axis] + std::max(0.0f, inner[axis] - block[axis]) * align[axis];
    for (RectTransform* child : LayoutChildren()) {
        const glm::vec2 s = child->size();
        glm::vec2 offset;
        offset[axis] = along;
        offset[cross] = start[cross] + (inner[cross] - s[cross]) * align[cross];
        Place(*child, offset, s);
        along += s[axis] + spacing;
    }
}

}  // namespace engine
