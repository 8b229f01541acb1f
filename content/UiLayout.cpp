/*
 * Finds built objects by path: for "PanelBonus/Texts/Icon" the map gives the first "PanelBonus",
 * and its transform then looks for "Texts/Icon" below it.
 */
#include "content/UiLayout.h"

namespace qv {

engine::GameObject* UiLayout::Find(const std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto first = byName.find(std::string(path.substr(0, slash)));
    if (first == byName.end()) return nullptr;
    if (slash == std::string_view::npos) return first->second;
    engine::Transform* found = first->second->transform().Find(path.substr(slash + 1));
    return found ? &found->gameObject() : nullptr;
}

}  // namespace qv
