#pragma once
// What the game wrote with --ui-rects FILE (engine/ui/UiRectsDump.h): the active interactable
// widgets by object path, in drawable pixels from the window's top-left corner.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

struct UiWidget final {
    std::string path;
    std::string kind;
    int left = 0, top = 0, width = 0, height = 0;
    bool reachable = false;
    int centreX() const { return left + width / 2; }
    int centreY() const { return top + height / 2; }
};

struct UiRects final {
    int write = 0;  // 1 for the game's first write of the file
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<UiWidget> widgets;

    // None when the file is missing or not what the game writes.
    static std::optional<UiRects> Read(const std::filesystem::path& file);
    const UiWidget* Find(std::string_view path) const;
    // The widgets whose path starts with `prefix`.
    std::vector<const UiWidget*> Below(std::string_view prefix) const;
};

}  // namespace qv::test
