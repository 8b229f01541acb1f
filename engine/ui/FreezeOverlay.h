#pragma once
// A full-screen overlay over a frozen frame (a rewarded video, a blocking notice): showing it
// freezes the world (World::Freeze, so pause is raised and no frame runs), the window keeps the
// last frame on screen with the overlay on top, and the overlay takes all input while the game gets
// none. It closes when its skip button is pressed (or Close is called, or the back key): the world
// thaws first, then the closing callback runs, so the callback may start the game again or show
// another overlay. Headless it is plain state; a test presses the button with PressAt.
//
//     engine::FreezeOverlay::Of(world).Show("Video playing", "Skip", [&] { GrantReward(); });
//
// Layout, in screen pixels (bottom-left origin) from the world's screen, so the window and a test
// agree where the button is: the text in the middle band, the button centred below it.

#include "engine/core/WorldService.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace engine {

class World;

class FreezeOverlay final : public WorldService {
public:
    using ClosedCallback = std::function<void()>;

    explicit FreezeOverlay(World& world) : world(world) {}
    static FreezeOverlay& Of(World& world);

    // False (logged, nothing changes) while another overlay is showing.
    bool Show(std::string text, std::string skipLabel, ClosedCallback onClosed = {});
    // Thaws the world (if the overlay froze it) and runs the callback; nothing when not showing.
    void Close();
    // A pointer released at `screenPoint`: closes the overlay when it is on the skip button.
    // True when the overlay was showing (the press was the overlay's either way).
    bool PressAt(glm::vec2 screenPoint);

    // Changes the text while showing (a count-down); nothing when not showing.
    void SetText(std::string text) {
        if (isShowing) message = std::move(text);
    }
    bool showing() const { return isShowing; }
    const std::string& text() const { return message; }
    const std::string& skipLabel() const { return buttonLabel; }

    Rect TextRect() const;
    Rect SkipButtonRect() const;
    // Pixels per em of the overlay's texts: 40 at the reference height of 1280.
    int TextPixelSize() const;

private:
    World& world;
    bool isShowing = false;
    bool frozeWorld = false;
    std::string message;
    std::string buttonLabel;
    ClosedCallback closed;
};

}  // namespace engine
