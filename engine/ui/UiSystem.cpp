#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

UiSystem::UiSystem(World& world) : world(world), input(world.AddService<Input>()) {}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    }
    Canvas::SortForDrawing(roots, world);
    return roots;
}

std::vector<UiSystem::DrawItem> UiSystem::DrawList() const {
    std::vector<DrawItem> items;
    for (const Canvas* canvas : Canvases()) {
        for (const Graphic* g : canvas->GetComponentsInChildren<Graphic>()) {
            if (!g->enabled()) continue;
            items.push_back({g, g->screenRect(), g->ScreenClipRect(), canvas->sortingOrder});
        }
    }
    return items;
}

Graphic* UiSystem::Raycast(glm::vec2 screenPoint) const {
    const auto items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        if (!it->screenRect.Contains(screenPoint)) continue;
        if (it->clip && !it->clip->Contains(screenPoint)) continue;
        return const_cast<Graphic*>(it->graphic);
    }
    return nullptr;
}

namespace {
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

Component* UiSystem::FindHandler(const GameObject* from, int interests) {
    for (const Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        for (Component* c : t->gameObject().components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(c);
            if (handler && c->isActiveAndEnabled() && (handler->PointerInterests() & interests) != 0) return c;
        }
    }
    return nullptr;
}

PointerHandler* UiSystem::Usable(const Ref<Component>& handler) {
    Component* c = handler.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

void UiSystem::SetSelected(Component* component) {
    if (selection.Get() == component) return;
    PointerHandler* former = Usable(selection);
    selection = component;
    if (former) former->OnDeselect();
    if (PointerHandler* now = Usable(selection)) now->OnSelect();
}

void UiSystem::RoutePointer() {
    const PointerState& p = input.pointer();
    const PointerEvent e{p.position, p.delta, p.pressPosition};
    if (p.phase == PointerPhase::Began) {
        if (pressActive) EndPress(e);
        BeginPress(e);
    } else if (pressActive && p.held()) {
        ContinuePress(e, true);
    } else if (pressActive && p.phase == PointerPhase::Ended) {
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
    dragOwner = FindHandler(object, PointerHandler::kDrag);
    clickEligible = static_cast<bool>(pressOwner);
    SetSelected(FindHandler(object, PointerHandler::kSelect));
    if (PointerHandler* owner = Usable(pressOwner)) owner->OnPointerDown(e);
}

void UiSystem::ContinuePress(const PointerEvent& e, bool stillDown) {
    if (!dragging && dragOwner && glm::length(e.position - e.pressPosition) >= PointerHandler::kDragThreshold) {
        dragging = true;
        if (PointerHandler* drag = Usable(dragOwner)) drag->OnBeginDrag(e);
        if (pressOwner && pressOwner.Get() != dragOwner.Get()) {
            if (PointerHandler* owner = Usable(pressOwner)) owner->OnPointerUp(e);
            pressOwner.Reset();
            clickEligible = false;
        }
    }
    if (dragging && e.delta != glm::vec2(0.0f)) {
        if (PointerHandler* drag = Usable(dragOwner)) drag->OnDrag(e);
    }
    if (!stillDown) return;
    PointerHandler* owner = Usable(pressOwner);
    if (owner && (owner->PointerInterests() & PointerHandler::kHold) != 0) owner->OnPointerHold(e);
}

void UiSystem::EndPress(const PointerEvent& e) {
    if (dragging) {
        if (PointerHandler* drag = Usable(dragOwner)) drag->OnEndDrag(e);
    }
    if (PointerHandler* owner = Usable(pressOwner)) {
        owner->OnPointerUp(e);
        const Graphic* hit = Raycast(e.position);
        const Component* under = FindHandler(hit ? &hit->gameObject() : nullptr, PointerHandler::kClick);
        if (clickEligible && under == pressOwner.Get()) owner->OnPointerClick(e);
    }
    ClearPress();
}

void UiSystem::ClearPress() {
    pressActive = dragging = clickEligible = false;
    pressOwner.Reset();
    dragOwner.Reset();
}

}  // namespace engine
