#pragma once
// UiRectsDump: a diagnostic service (--ui-rects FILE) that keeps, in one JSON file, the screen
// rectangle of every active interactable widget by object path, so that a test clicks a widget by
// its path and never by a pixel it wrote down. The file is rewritten whenever that list changes
// (a page or a dialog opening or closing changes it; so does each frame of a dialog's opening
// animation, so the last write is the settled one), in the draw phase, after the frame's layout:
//
//   {"write": 3, "screen": {"width": 720, "height": 1280},
//    "widgets": [{"path": "MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay", "kind": "Button",
//                 "left": 260, "top": 1040, "width": 200, "height": 80, "reachable": true}]}
//
// Rectangles are in drawable pixels from the top-left corner, as a screenshot shows them (the
// game's own screen rectangles are y up). "reachable": a press at the centre would reach this
// widget (nothing drawn over it takes it). "write" counts the writes, 1 for the first. Each write
// goes to a side file that is then renamed over FILE, so a reader never sees half a file. A file
// that cannot be written is logged once; the game plays on.

#include "engine/core/World.h"
#include "engine/ui/Rect.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class UiRectsDump final : public WorldService {
public:
    struct Widget final {
        std::string path;
        std::string kind;  // Button, Toggle, Slider, InputField, ScrollRect or PointerHandler
        Rect screenRect;   // y up, as the game measures it
        bool reachable = false;
        friend bool operator==(const Widget&, const Widget&) = default;
    };

    UiRectsDump(World& world, std::filesystem::path file);

    // The widgets as they are now, in draw order.
    std::vector<Widget> Collect() const;
    // The file's text for these widgets on a screen of this height and width.
    static std::string ToJson(const std::vector<Widget>& widgets, int screenWidth, int screenHeight, int write);

    void OnDraw() override;
    int writes() const { return writeCount; }

private:
    bool Write(const std::vector<Widget>& widgets);

    World& world;
    std::filesystem::path file;
    std::optional<std::vector<Widget>> written;
    glm::ivec2 writtenScreen{0};
    int writeCount = 0;
};

}  // namespace engine
