#pragma once
// The world's named layers. An object's layer is a name ("Default", "RNQ-Terrain", ...) stored as
// an index 0..31, so that a LayerMask (one bit per index) can select layers for ray casts, contacts
// and camera culling. A name is given an index the first time it is used.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class LayerTable final {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;

    // Starts with the built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
    // 4 "Water", 5 "UI". Names taken later get the free indices from 8 up, then 3, 6, 7.
    LayerTable();

    // The index of `name`, or -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // The name at `index`, or "" when the index is free or out of range.
    const std::string& LayerToName(int index) const;
    // The index of `name`, giving it a free index if it has none. With all 32 taken, the fault is
    // logged once and "Default" is used.
    int Ensure(std::string_view name);
    // Names `index` explicitly (content may pin its layers). False when the index is out of range
    // or already carries another name.
    bool Assign(int index, std::string_view name);

private:
    std::array<std::string, kCount> names;
};

}  // namespace engine
