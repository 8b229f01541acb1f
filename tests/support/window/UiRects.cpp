/*
 * Loads the widget list from a JSON file and looks widgets up by exact path or by prefix. Read is
 * all or nothing: a missing key or a wrong type yields none instead of a half-filled list.
 */
#include "tests/support/window/UiRects.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace qv::test {

std::optional<UiRects> UiRects::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // With exceptions off, broken JSON comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    try {
        UiRects rects;
        rects.write = doc.at("write").get<int>();
        rects.screenWidth = doc.at("screen").at("width").get<int>();
        rects.screenHeight = doc.at("screen").at("height").get<int>();
        for (const auto& w : doc.at("widgets")) {
            rects.widgets.push_back({w.at("path").get<std::string>(), w.at("kind").get<std::string>(),
                                     w.at("left").get<int>(), w.at("top").get<int>(), w.at("width").get<int>(),
                                     w.at("height").get<int>(), w.at("reachable").get<bool>()});
        }
        return rects;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The pointer leads into widgets and is valid only while this object lives unchanged; null when no
// path matches.
const UiWidget* UiRects::Find(std::string_view path) const {
    for (const UiWidget& w : widgets) {
        if (w.path == path) return &w;
    }
    return nullptr;
}

std::vector<const UiWidget*> UiRects::Below(std::string_view prefix) const {
    std::vector<const UiWidget*> found;
    for (const UiWidget& w : widgets) {
        if (w.path.starts_with(prefix)) found.push_back(&w);
    }
    return found;
}

}  // namespace qv::test
