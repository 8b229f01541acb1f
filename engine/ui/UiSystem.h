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
// Every click delivered is logged at info level with the handler's object path, so a run's log
// says which widget each click reached.
//
// Draw order: root canvases camera by camera, then by sortingOrder, equal orders in tree order
// (see Canvas), each canvas's tree
// pre-order (a parent under its children, later siblings over earlier ones). Hits go to the last
// drawn graphic under the pointer, so a dialog's full-screen background blocks the page below it.
// Canvas groups (CanvasGroup) fade subtrees, let hits pass through them and make their widgets
// refuse presses; a drag still reaches a scroll view in a group that is not interactable.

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
        // Screen pixels, before the turn: the rectangle is drawn turned by `turn` radians
        // (counter-clockwise) about `turnPivot`.
        Rect screenRect;
        float turn = 0.0f;
        glm::vec2 turnPivot{0.0f};
        std::optional<Rect> clip;  // screen pixels; none when no mask clips it
        int canvasSortingOrder = 0;
        // What the canvas groups above multiply the graphic's own alpha by.
        float groupAlpha = 1.0f;
    };
    std::vector<DrawItem> DrawList() const;
    // The top-most raycast target whose turned rectangle (and clip) holds a screen point, among
    // those whose canvas groups block raycasts; null over nothing.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    // Root canvases in draw order.
    std::vector<Canvas*> Canvases() const;
    // A canvas tells the system when it turns on (active and enabled) and off, so finding the
    // canvases never walks the scene.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);
    // The handler a press at this screen point would go to; null when none would take it.
    Component* PressTargetAt(glm::vec2 screenPoint) const;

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
    // The handler, while it is active and enabled and, for presses and selection, its canvas
    // groups are interactable.
    static PointerHandler* Usable(const Ref<Component>& handler, bool needsInteractable = true);

    World& world;
    Input& input;
    bool pressActive = false;
    bool dragging = false;
    bool clickEligible = false;
    Ref<Component> pressOwner;
    Ref<Component> dragOwner;
    Ref<Component> selection;
    std::vector<Canvas*> canvasesOn;  // in the order they turned on; each leaves as it turns off
};

}  // namespace engine
