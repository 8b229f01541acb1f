#pragma once
// What a layout file built: its top objects in the file's order, and its objects by name.

#include "engine/core/GameObject.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

struct UiLayout final {
    std::vector<engine::GameObject*> roots;
    // The first object of each name, in the order the file lists them (depth first).
    std::unordered_map<std::string, engine::GameObject*> byName;

    // An object by name, or by a path of names from it ("PanelBonus/Texts/Icon"); null when none.
    engine::GameObject* Find(std::string_view path) const;
};

}  // namespace qv
