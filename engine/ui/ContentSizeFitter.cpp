/*
 * Writes the layout group's preferred size to the object's own rectangle on the chosen axes,
 * keeping the current size on the others.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(const LayoutGroup& group) {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const glm::vec2 preferred = group.PreferredSize();
    glm::vec2 size = own->size();
    if (horizontalFit) size.x = preferred.x;
    if (verticalFit) size.y = preferred.y;
    own->SetSize(size);
}

}  // namespace engine
