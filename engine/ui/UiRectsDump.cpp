/*
 * Lists the widgets a pointer could use and keeps that list in a file. OnDraw collects them,
 * compares them and the screen size with what was last written, and calls Write only on a
 * difference. The new state is remembered only after a successful write, so a failed one is tried
 * again on the next draw.
 */
#include "engine/ui/UiRectsDump.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// The widget's kind, and whether it takes the pointer now (a widget switched off by its own flag
// still catches the pointer but does nothing, so it is left out).
std::optional<std::string> InteractableKind(const Component& c) {
    // The named kinds are tested before the general PointerHandler, which Toggle also is. A match
    // that is switched off returns at once, so it cannot come out below as a plain PointerHandler.
    if (const auto* b = dynamic_cast<const Button*>(&c)) return b->interactable ? std::optional<std::string>("Button") : std::nullopt;
    if (const auto* t = dynamic_cast<const Toggle*>(&c)) return t->interactable ? std::optional<std::string>("Toggle") : std::nullopt;
    if (const auto* s = dynamic_cast<const Slider*>(&c)) return s->interactable ? std::optional<std::string>("Slider") : std::nullopt;
    if (const auto* f = dynamic_cast<const InputField*>(&c)) {
        return f->interactable ? std::optional<std::string>("InputField") : std::nullopt;
    }
    if (dynamic_cast<const ScrollRect*>(&c)) return "ScrollRect";
    if (dynamic_cast<const PointerHandler*>(&c)) return "PointerHandler";
    return std::nullopt;
}

// What the pointer can hit of the widget: its rectangle, cut by the masks above its own graphic.
Rect HitRect(const Component& c, const RectTransform& rect) {
    Rect r = rect.screenRect();
    if (const auto* graphic = c.gameObject().GetComponent<Graphic>()) {
        if (const auto clip = graphic->ScreenClipRect()) r = r.Intersect(*clip);
    }
    return r;
}

bool IsAtOrBelow(const GameObject* object, const GameObject& widget) {
    // The graphic hit may belong to a child of the widget, such as its label, so the walk goes up
    // through the parents. A null object gives false.
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &widget) return true;
    }
    return false;
}

bool ReachableAt(const UiSystem& ui, const Component& c, glm::vec2 point) {
    const Graphic* hit = ui.Raycast(point);
    if (!hit || !IsAtOrBelow(&hit->gameObject(), c.gameObject())) return false;
    const auto* handler = dynamic_cast<const PointerHandler*>(&c);
    const int press = PointerHandler::kDown | PointerHandler::kClick | PointerHandler::kHold;
    // A handler interested in no kind of press counts as soon as its own or a child's graphic is
    // hit. Any other must also be the component the press would go to.
    return (handler->PointerInterests() & press) == 0 || ui.PressTargetAt(point) == &c;
}

}  // namespace

UiRectsDump::UiRectsDump(World& world, std::filesystem::path file) : world(world), file(std::move(file)) {}

std::vector<UiRectsDump::Widget> UiRectsDump::Collect() const {
    std::vector<Widget> widgets;
    // Without a UiSystem the list is empty, and OnDraw still writes it.
    const UiSystem* ui = world.GetService<UiSystem>();
    if (!ui) return widgets;
    for (const Canvas* canvas : ui->Canvases()) {
        for (const Component* c : canvas->GetComponentsInChildren<Component>()) {
            if (!c->isActiveAndEnabled()) continue;
            const auto kind = InteractableKind(*c);
            const auto* rect = c->gameObject().GetComponent<RectTransform>();
            if (!kind || !rect) continue;
            const Rect hitRect = HitRect(*c, *rect);
            widgets.push_back({ObjectPath::Of(c->gameObject()), *kind, hitRect, ReachableAt(*ui, *c, hitRect.center())});
        }
    }
    return widgets;
}

// On a screen 1280 high, a rectangle from y 160 to 240 gives top 1280 - 240 = 1040 and height 80.
// Position and size are rounded separately: left 10.4 and width 5.4 give 10 and 5, though the
// right edge, 15.8, would round to 16.
std::string UiRectsDump::ToJson(const std::vector<Widget>& widgets, int screenWidth, int screenHeight, int write) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Widget& w : widgets) {
        // y up to y down: the top edge is the screen height less the rectangle's upper edge.
        list.push_back({{"path", w.path},
                        {"kind", w.kind},
                        {"left", std::lround(w.screenRect.min.x)},
                        {"top", std::lround(static_cast<float>(screenHeight) - w.screenRect.max().y)},
                        {"width", std::lround(w.screenRect.width())},
                        {"height", std::lround(w.screenRect.height())},
                        {"reachable", w.reachable}});
    }
    const nlohmann::ordered_json doc{{"write", write}, {"screen", {{"width", screenWidth}, {"height", screenHeight}}}, {"widgets", list}};
    return doc.dump(1) + "\n";
}

void UiRectsDump::OnDraw() {
    auto widgets = Collect();
    const glm::ivec2 screen{world.screen().width, world.screen().height};
    // `written` is unset until the first success, so even an empty list is written once. The
    // screen is compared as well because each top depends on its height.
    if (written && *written == widgets && writtenScreen == screen) return;
    if (Write(widgets)) {
        written = std::move(widgets);
        writtenScreen = screen;
    }
}

bool UiRectsDump::Write(const std::vector<Widget>& widgets) {
    std::filesystem::path side = file;
    // Appended to the name, so "ui.json" becomes "ui.json.writing" in the same directory, and the
    // rename stays within it.
    side += ".writing";
    {
        // A failed open leaves the stream in a failed state, so the one check after flush covers
        // opening and writing alike. The block closes the file before the rename.
        std::ofstream out(side, std::ios::binary | std::ios::trunc);
        out << ToJson(widgets, world.screen().width, world.screen().height, writeCount + 1);
        if (!out.flush()) {
            log::WarnOnce("the ui-rects file " + file.string() + " cannot be written; the widget list is not kept");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(side, file, ec);
    if (ec) {
        log::WarnOnce("the ui-rects file " + file.string() + " cannot be replaced (" + ec.message() + ")");
        return false;
    }
    // Counted only after the rename, so a failed attempt uses up no number.
    ++writeCount;
    return true;
}

}  // namespace engine
