#pragma once
// UiSystem: the world service behind every canvas (a Canvas adds it when it wakes). It keeps the
// layout of layout groups current, routes the primary pointer to widgets (rules in
// PointerHandler.h), tracks the selected widget, and lists what is drawn, in order, for the
// renderer and for tests.
//
// When it runs: in OnFrameBegin, right after the Input service took the frame's snapshot (the
// UiSystem adds Input before itself, so the order holds), it first lays out, then delivers the
// pointer events of the frame; so clicks reach their handlers before any fixed step or Update of
// that frame, also at time scale 0 (a pause dialog must take clicks). It lays out again in
// OnFrameEnd, after structural changes, so the draw sees rows added during the frame.
//
// Draw order: root canvases camera by camera, then by sortingOrder (see Canvas), each canvas's tree
// pre-order (a parent under its children, later siblings over earlier ones). Hits go to the last
// drawn graphic under the pointer, so a dialog's full-screen background blocks the page below it.

#include "engine/core/World.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Input;

class UiSystem final : public WorldService {
public:
    explicit UiSystem(World& world);

    struct DrawItem {
        const Graphic* graphic = nullptr;
        Rect screenRect;
        std::optional<Rect> clip;  // screen pixels; none when no mask clips it
        int canvasSortingOrder = 0;
    };
    std::vector<DrawItem> DrawList() const;
    // The top-most raycast target under a screen point; null over nothing.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    // Root canvases in draw order.
    std::vector<Canvas*> Canvases() const;

    // Lays out every active layout group, children before parents (see LayoutGroup).
    void ApplyLayout();

    Component* selected() const { return selection.Get(); }
    // Selects `component` (which must be a PointerHandler; null clears), telling the former one.
    void SetSelected(Component* component);

    void OnFrameBegin() override;
    void OnFrameEnd() override { ApplyLayout(); }
    // The application going away ends a press without a click.
    void OnApplicationPause(bool paused) override;

private:
    void RoutePointer();
    void BeginPress(const PointerEvent& e);
    void ContinuePress(const PointerEvent& e, bool stillDown);
    void EndPress(const PointerEvent& e);
    void ClearPress();
    static Component* FindHandler(const GameObject* from, int interests);
    static PointerHandler* Usable(const Ref<Component>& handler);

    World& world;
    Input& input;
    bool pressActive = false;
    bool dragging = false;
    bool clickEligible = false;
    Ref<Component> pressOwner;
    Ref<Component> dragOwner;
    Ref<Component> selection;
};

}  // namespace engine
