#pragma once
// A set of layers, one bit per layer index (see LayerTable). Physics queries and cameras take one.

#include "engine/core/LayerTable.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

struct LayerMask final {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    static constexpr LayerMask OfLayer(int layer) {
        return {layer >= 0 && layer < LayerTable::kCount ? (1u << layer) : 0u};
    }
    // The mask of the named layers; a name the table does not know adds nothing.
    static LayerMask Of(const LayerTable& table, std::initializer_list<std::string_view> layerNames) {
        LayerMask mask;
        for (const auto name : layerNames) mask.bits |= OfLayer(table.NameToLayer(name)).bits;
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits & OfLayer(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
