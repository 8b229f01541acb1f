/*
 * Maps layer names to a fixed set of slots, where an empty string marks a free one. Ensure and
 * Assign look a name up before storing it, so a name has at most one index. No method clears or
 * renames a slot, so an index once given keeps its name.
 */
#include "engine/core/LayerTable.h"

#include "engine/core/Log.h"

namespace engine {

LayerTable::LayerTable() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

int LayerTable::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

const std::string& LayerTable::LayerToName(int index) const {
    static const std::string none;
    return index >= 0 && index < kCount ? names[index] : none;
}

int LayerTable::Ensure(std::string_view name) {
    if (const int found = NameToLayer(name); found >= 0) return found;
    if (name.empty()) return kDefault;
    // User layers start at 8, as designers expect; the few low free slots are the last resort.
    constexpr std::array<int, 27> order = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                           22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 3,  6,  7};
    // With only the built-in names present the first new name gets 8; slot 3 is tried once 8 to 31
    // are taken.
    for (const int index : order) {
        if (names[index].empty()) {
            names[index] = std::string(name);
            return index;
        }
    }
    log::WarnOnce("layer table full: layer '" + std::string(name) + "' falls back to Default");
    return kDefault;
}

bool LayerTable::Assign(int index, std::string_view name) {
    if (index < 0 || index >= kCount || name.empty()) return false;
    if (names[index] == name) return true;
    // A taken slot is not renamed and a name gets no second index: Assign(9, "Water") fails
    // because "Water" is already at 4.
    if (!names[index].empty() || NameToLayer(name) >= 0) return false;
    names[index] = std::string(name);
    return true;
}

}  // namespace engine
