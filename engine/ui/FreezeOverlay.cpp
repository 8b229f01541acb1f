/*
 * Keeps one overlay's state per world and freezes that world while it shows. Show stores the texts
 * and callback, PressAt tests a point against the computed button rectangle, and Close undoes the
 * freeze and reports back. The rectangles are fractions of the current screen, so drawing and hit
 * testing agree after a resize.
 */
#include "engine/ui/FreezeOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float kReferenceHeight = 1280.0f;
glm::vec2 ScreenSize(World& world) {
    // At least one pixel each way, so the layout never collapses to nothing.
    return {static_cast<float>(std::max(world.screen().width, 1)), static_cast<float>(std::max(world.screen().height, 1))};
}
}  // namespace

FreezeOverlay& FreezeOverlay::Of(World& world) { return world.AddService<FreezeOverlay>(); }

bool FreezeOverlay::Show(std::string text, std::string skipLabel, ClosedCallback onClosed) {
    // Returns before anything is stored, so a refused overlay's callback is dropped without
    // running.
    if (isShowing) {
        log::Warn("an overlay is already showing; '{}' is not shown", text);
        return false;
    }
    isShowing = true;
    message = std::move(text);
    buttonLabel = std::move(skipLabel);
    closed = std::move(onClosed);
    // A world frozen by someone else stays frozen when the overlay closes.
    frozeWorld = !world.frozen();
    world.Freeze();
    return true;
}

void FreezeOverlay::Close() {
    if (!isShowing) return;
    isShowing = false;
    // Moved out and cleared before the call, since the callback may call Show, which stores a new
    // callback in the same member.
    ClosedCallback callback = std::move(closed);
    closed = {};
    if (frozeWorld) world.Thaw();
    frozeWorld = false;
    if (callback) callback();
}

bool FreezeOverlay::PressAt(glm::vec2 screenPoint) {
    if (!isShowing) return false;
    if (SkipButtonRect().Contains(screenPoint)) Close();
    return true;
}

Rect FreezeOverlay::TextRect() const {
    const glm::vec2 screen = ScreenSize(world);
    return {{screen.x * 0.1f, screen.y * 0.45f}, {screen.x * 0.8f, screen.y * 0.2f}};
}

Rect FreezeOverlay::SkipButtonRect() const {
    const glm::vec2 screen = ScreenSize(world);
    // On 1000 x 2000 the button is 400 x 160 with its corner at (300, 400).
    const glm::vec2 size(screen.x * 0.4f, screen.y * 0.08f);
    return {{(screen.x - size.x) * 0.5f, screen.y * 0.2f}, size};
}

int FreezeOverlay::TextPixelSize() const {
    // A height of 2340 gives 40 * 2340 / 1280 = 73.1, rounded to 73; tiny screens stop at 8.
    return std::max(8, static_cast<int>(std::lround(40.0f * ScreenSize(world).y / kReferenceHeight)));
}

}  // namespace engine
