#pragma once
// UiStyle: the one look of every page, read from ui/style.json: a palette of named colours, corner
// radii and font sizes by name, and style entries that pair a generated sprite with its tint and a
// text size ("button.primary", "panel.dialog", "text.title"). Layout files name these rather than
// raw colours or sizes, so a page looks like the others without art of its own.
//
// A name the style does not know is reported by the caller (it knows the layout file, the object
// and the field); the style only answers whether it has it.

#include "content/AssetJson.h"

#include <glm/vec4.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class UiStyle final {
public:
    struct Entry {
        std::string sprite;              // a generated sprite; empty: colour only
        std::optional<glm::vec4> color;  // the tint (of the sprite, or of a text)
        std::optional<int> fontSize;     // canvas units
    };

    // An empty style: every lookup answers none.
    UiStyle() = default;
    static UiStyle Load(const std::filesystem::path& assetsDir);
    static UiStyle FromJson(const AssetJson& file);

    std::optional<glm::vec4> Colour(std::string_view name) const;
    std::optional<int> FontSize(std::string_view name) const;
    std::optional<float> Radius(std::string_view name) const;
    const Entry* Find(std::string_view name) const;

private:
    std::map<std::string, glm::vec4, std::less<>> palette;
    std::map<std::string, int, std::less<>> fontSizes;
    std::map<std::string, float, std::less<>> radii;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace qv
