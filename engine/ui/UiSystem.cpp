/*
 * Turns the set of enabled canvases into a sorted draw list, and uses that same list backwards to
 * find what the pointer hits. Each frame begins with a layout pass and then one routing step,
 * which moves a press through begin, continue and end. The press state (owner, drag owner, click
 * eligibility) lives between frames in Ref members, which are checked again before callbacks
 * because a widget can be disabled or go away during a press. Selection is kept apart from the
 * press and outlives it.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

UiSystem::UiSystem(World& world) : world(world), input(world.AddService<Input>()) {}

namespace {
// Sibling indices from the root down: comparing two of them orders objects as a pre-order walk
// of the scene meets them.
std::vector<int> TreePosition(const Transform& t) {
    // An object with sibling index 1 under a parent with index 2 under a root with index 0 gives
    // {0, 2, 1}. Vectors compare lexicographically, so a parent {0, 2} sorts before its child.
    std::vector<int> position;
    for (const Transform* at = &t; at; at = at->parent()) position.push_back(at->GetSiblingIndex());
    std::reverse(position.begin(), position.end());
    return position;
}
}  // namespace

std::vector<Canvas*> UiSystem::Canvases() const {
    struct Placed {
        Canvas* canvas;
        std::vector<int> position;
    };
    std::vector<Placed> roots;
    for (Canvas* c : canvasesOn) {
        // Nested canvases are left out here; their graphics are reached through the root's subtree
        // in DrawList. The tree position is computed once per root, so the sort does not climb the
        // hierarchy at each comparison.
        if (c->isRootCanvas()) roots.push_back({c, TreePosition(c->transform())});
    }
    // By sorting order, equal orders in tree order.
    std::sort(roots.begin(), roots.end(), [](const Placed& a, const Placed& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.position < b.position;
    });
    std::vector<Canvas*> out;
    out.reserve(roots.size());
    for (const Placed& p : roots) out.push_back(p.canvas);
    Canvas::SortForDrawing(out, world);
    return out;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // The list holds plain pointers, so a canvas must be removed before it is destroyed. Adding
    // one twice has no effect, which keeps its graphics from being listed twice.
    if (std::find(canvasesOn.begin(), canvasesOn.end(), &canvas) == canvasesOn.end()) canvasesOn.push_back(&canvas);
}

void UiSystem::RemoveCanvas(const Canvas& canvas) { std::erase(canvasesOn, &canvas); }

std::vector<UiSystem::DrawItem> UiSystem::DrawList() const {
    std::vector<DrawItem> items;
    for (const Canvas* canvas : Canvases()) {
        for (const Graphic* g : canvas->GetComponentsInChildren<Graphic>()) {
            if (!g->enabled()) continue;
            const RectTransform* r = g->rectTransform();
            if (!r) continue;
            const RectTransform::ScreenPlacement placed = r->ComputeScreenPlacement();
            items.push_back({g, placed.unturned, placed.turn, placed.pivot, g->ScreenClipRect(), canvas->sortingOrder,
                             CanvasGroup::AlphaAt(g->gameObject())});
        }
    }
    return items;
}

Graphic* UiSystem::Raycast(glm::vec2 screenPoint) const {
    const auto items = DrawList();
    // The last item is drawn on top, so walking backwards makes the first match the visible one. A
    // graphic that fails a test does not stop the search; the ones beneath it still get their
    // turn.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget || !CanvasGroup::BlocksRaycastsAt(it->graphic->gameObject())) continue;
        // The rectTransform pointer needs no check, since DrawList leaves out graphics without
        // one.
        if (!it->graphic->rectTransform()->ContainsScreenPoint(screenPoint)) continue;
        if (it->clip && !it->clip->Contains(screenPoint)) continue;
        return const_cast<Graphic*>(it->graphic);
    }
    return nullptr;
}

Component* UiSystem::PressTargetAt(glm::vec2 screenPoint) const {
    const Graphic* hit = Raycast(screenPoint);
    return FindHandler(hit ? &hit->gameObject() : nullptr, PointerHandler::kDown | PointerHandler::kClick | PointerHandler::kHold);
}

namespace {
// Children are laid out first because a parent's preferred size may depend on sizes settled below
// it. An inactive child is skipped with its whole subtree. The fitter runs before ApplyLayout so
// that children are placed inside the object's final size, and it has an effect only beside an
// enabled layout group.
void LayOut(GameObject& object) {
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (child.activeSelf()) LayOut(child);
    }
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    if (!group || !group->enabled()) return;
    if (ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
        fitter->Fit(*group);
    }
    group->ApplyLayout();
}
}  // namespace

void UiSystem::ApplyLayout() {
    for (Canvas* canvas : Canvases()) LayOut(canvas->gameObject());
}

void UiSystem::OnFrameBegin() {
    ApplyLayout();
    RoutePointer();
}

void UiSystem::OnApplicationPause(bool paused) {
    if (paused) ClearPress();
}

// Climbs from the hit object to the root and returns the first enabled component that wants at
// least one of the `interests` bits. A widget in a group that is not interactable is still
// returned, so it hides handlers above it; Usable refuses it later.
Component* UiSystem::FindHandler(const GameObject* from, int interests) {
    for (const Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        for (Component* c : t->gameObject().components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(c);
            if (handler && c->isActiveAndEnabled() && (handler->PointerInterests() & interests) != 0) return c;
        }
    }
    return nullptr;
}

PointerHandler* UiSystem::Usable(const Ref<Component>& handler, bool needsInteractable) {
    Component* c = handler.Get();
    if (!c || !c->isActiveAndEnabled()) return nullptr;
    if (needsInteractable && !CanvasGroup::InteractableAt(c->gameObject())) return nullptr;
    return dynamic_cast<PointerHandler*>(c);
}

void UiSystem::SetSelected(Component* component) {
    if (selection.Get() == component) return;
    // The former widget is looked up before `selection` is overwritten, and without the
    // interactable test, so it hears OnDeselect even if its group has been locked since. By then
    // selected() already gives the new component.
    PointerHandler* former = Usable(selection, false);
    selection = component;
    if (former) former->OnDeselect();
    if (PointerHandler* now = Usable(selection)) now->OnSelect();
}

void UiSystem::RoutePointer() {
    const PointerState& p = input.pointer();
    const PointerEvent e{p.position, p.delta, p.pressPosition};
    if (p.phase == PointerPhase::Began) {
        // A press that begins while another is open closes the old one first, so its owner gets
        // the release before the state is overwritten.
        if (pressActive) EndPress(e);
        BeginPress(e);
    } else if (pressActive && p.held()) {
        ContinuePress(e, true);
    } else if (pressActive && p.phase == PointerPhase::Ended) {
        // The last movement is handled before the release, so a pointer that crosses the drag
        // threshold in its final frame still counts as a drag.
        ContinuePress(e, false);
        EndPress(e);
    }
}

void UiSystem::BeginPress(const PointerEvent& e) {
    const Graphic* hit = Raycast(e.position);
    const GameObject* object = hit ? &hit->gameObject() : nullptr;
    pressActive = true;
    dragging = false;
    pressOwner = FindHandler(object, PointerHandler::kDown | PointerHandler::kClick | PointerHandler::kHold);
    // Both searches start at the same object but may end at different ones: on a button inside a
    // scroll view, the button can own the press and the scroll view the drag.
    dragOwner = FindHandler(object, PointerHandler::kDrag);
    clickEligible = static_cast<bool>(pressOwner);
    SetSelected(FindHandler(object, PointerHandler::kSelect));
    if (PointerHandler* owner = Usable(pressOwner)) owner->OnPointerDown(e);
}

void UiSystem::ContinuePress(const PointerEvent& e, bool stillDown) {
    if (!dragging && dragOwner && glm::length(e.position - e.pressPosition) >= PointerHandler::kDragThreshold) {
        dragging = true;
        if (PointerHandler* drag = Usable(dragOwner, false)) drag->OnBeginDrag(e);
        // When another widget takes the drag, the press owner is released and can no longer click.
        // A widget that owns both keeps its press and may still get a click at the end.
        if (pressOwner && pressOwner.Get() != dragOwner.Get()) {
            if (PointerHandler* owner = Usable(pressOwner, false)) owner->OnPointerUp(e);
            pressOwner.Reset();
            clickEligible = false;
        }
    }
    if (dragging && e.delta != glm::vec2(0.0f)) {
        if (PointerHandler* drag = Usable(dragOwner, false)) drag->OnDrag(e);
    }
    if (!stillDown) return;
    PointerHandler* owner = Usable(pressOwner);
    if (owner && (owner->PointerInterests() & PointerHandler::kHold) != 0) owner->OnPointerHold(e);
}

void UiSystem::EndPress(const PointerEvent& e) {
    if (dragging) {
        if (PointerHandler* drag = Usable(dragOwner, false)) drag->OnEndDrag(e);
    }
    // The release reaches a widget whose group stopped being interactable during the press (so
    // it lets go of its pressed look); the click does not.
    if (PointerHandler* owner = Usable(pressOwner, false)) {
        owner->OnPointerUp(e);
        const Graphic* hit = Raycast(e.position);
        const Component* under = FindHandler(hit ? &hit->gameObject() : nullptr, PointerHandler::kClick);
        // The release must land on the same handler that took the press: pressing a button and
        // letting go beside it sends the up but no click. Usable is asked again because
        // OnPointerUp may have disabled or destroyed the widget.
        if (clickEligible && under == pressOwner.Get() && Usable(pressOwner)) {
            log::Info("ui click on {}", ObjectPath::Of(pressOwner.Get()->gameObject()));
            owner->OnPointerClick(e);
        }
    }
    ClearPress();
}

void UiSystem::ClearPress() {
    pressActive = dragging = clickEligible = false;
    pressOwner.Reset();
    dragOwner.Reset();
}

}  // namespace engine
