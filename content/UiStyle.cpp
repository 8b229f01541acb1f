/*
 * Reads the style file once into maps keyed by name and then only answers lookups from them.
 * Loading order matters: palette and font sizes are filled before the style entries, because an
 * entry's colour and size names are turned into values on the spot. Bad values are logged or
 * replaced, and the rest of the file still loads.
 */
#include "content/UiStyle.h"

#include "content/HexColour.h"

#include "engine/core/Log.h"

namespace qv {

UiStyle UiStyle::Load(const std::filesystem::path& assetsDir) {
    return FromJson(AssetJson::Load(assetsDir, "ui/style.json"));
}

UiStyle UiStyle::FromJson(const AssetJson& file) {
    UiStyle style;
    for (const auto& [name, value] : file.Object("palette").Members()) {
        const std::string text = value.Get("", std::string());
        const auto colour = HexColour::Parse(text);
        if (!colour) {
            engine::log::Warn("{}: palette.{} is \"{}\", not #rrggbb or #rrggbbaa; it is left out", file.FileName(),
                              name, text);
            // A bad colour gets no palette entry, so later lookups of its name answer none.
            continue;
        }
        style.palette.emplace(name, *colour);
    }
    for (const auto& [name, value] : file.Object("fontSizes").Members()) {
        // Unlike a colour, a size is entered in any case, with 28 as the fallback.
        style.fontSizes.emplace(name, value.Get("", 28, {1.0, 400.0}));
    }
    for (const auto& [name, value] : file.Object("radii", AssetJson::Need::optional).Members()) {
        style.radii.emplace(name, value.Get("", 0.0f, {0.0, 1000.0}));
    }
    for (const auto& [name, block] : file.Object("styles").Members()) {
        Entry entry;
        entry.sprite = block.Get("sprite", std::string(), AssetJson::Need::optional);
        if (const std::string colour = block.Get("color", std::string(), AssetJson::Need::optional); !colour.empty()) {
            // An unknown name leaves only this value unset; the entry is still stored, so Find
            // answers it with its sprite.
            entry.color = style.Colour(colour);
            if (!entry.color) {
                engine::log::Warn("{}: styles.{}.color \"{}\" is not in the palette; white is used", file.FileName(),
                                  name, colour);
            }
        }
        if (const std::string size = block.Get("fontSize", std::string(), AssetJson::Need::optional); !size.empty()) {
            entry.fontSize = style.FontSize(size);
            if (!entry.fontSize) {
                engine::log::Warn("{}: styles.{}.fontSize \"{}\" is not a font size of the style; it is left out",
                                  file.FileName(), name, size);
            }
        }
        style.entries.emplace(name, std::move(entry));
    }
    return style;
}

std::optional<glm::vec4> UiStyle::Colour(const std::string_view name) const {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    const auto found = palette.find(name);
    return found == palette.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> UiStyle::FontSize(const std::string_view name) const {
    const auto found = fontSizes.find(name);
    return found == fontSizes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<float> UiStyle::Radius(const std::string_view name) const {
    const auto found = radii.find(name);
    return found == radii.end() ? std::nullopt : std::optional(found->second);
}

const UiStyle::Entry* UiStyle::Find(const std::string_view name) const {
    const auto found = entries.find(name);
    // Points into the map, so it is valid only as long as this style is neither destroyed nor
    // assigned to.
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace qv
