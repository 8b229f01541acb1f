/*
 * Turns one parsed layout file into a tree of game objects in two passes. The first pass creates
 * objects, rects and components while each top object is held inactive, and queues whatever needs
 * another object on the late list. The second pass runs that list once all names are known, and
 * only then do the top objects get their declared active flag. Bad entries are logged through Warn
 * and skipped or given a fallback, so one mistake does not stop the rest of the page. A session is
 * meant for one Build, since the result and the queue are members that Build fills.
 */
#include "content/UiLayoutSession.h"

#include "content/UiComponentTable.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/ui/RectTransform.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <array>

namespace qv {
namespace {

using Need = AssetJson::Need;

// Templates may use templates; deeper than this is taken for a loop.
constexpr int kDeepestUse = 8;

// Fill checks entries and templates alike against this list. A key that Fill, BuildObject or
// DeclaredActive reads must also stand here, or it is reported as unknown although it takes
// effect.
const std::vector<std::string_view> kObjectKeys = {"name", "active", "use", "rect", "components", "children"};
// Must match the keys ApplyRect reads, for the same reason as kObjectKeys.
const std::vector<std::string_view> kRectKeys = {"anchor", "anchorMin", "anchorMax", "pivot", "position", "size",
                                                 "scale"};

// Both corners are fractions of the parent's rect with y pointing up, so "top-left" is (0, 1) and
// "stretch-top" runs from (0, 1) to (1, 1).
struct AnchorPreset {
    std::string_view name;
    glm::vec2 min;
    glm::vec2 max;
};

// Anchor shorthands: a point of the parent (min = max) or the whole of it.
constexpr std::array<AnchorPreset, 13> kAnchorPresets = {{
        {"top-left", {0, 1}, {0, 1}},       {"top", {0.5f, 1}, {0.5f, 1}},       {"top-right", {1, 1}, {1, 1}},
        {"left", {0, 0.5f}, {0, 0.5f}},     {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
        {"bottom-left", {0, 0}, {0, 0}},    {"bottom", {0.5f, 0}, {0.5f, 0}},    {"bottom-right", {1, 0}, {1, 0}},
        {"stretch", {0, 0}, {1, 1}},        {"stretch-top", {0, 1}, {1, 1}},     {"stretch-bottom", {0, 0}, {1, 0}},
        {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
}};

// What a reference may point at on an object: the object, its transform, or one of its components.
bool PointAt(engine::RefBase& ref, engine::GameObject& object) {
    // Each attempt is a Retarget followed by a look at whether the ref now holds something; an
    // empty ref means the target was of the wrong type. The first fit wins, so of two matching
    // components the earlier one in the object's list is taken.
    ref.Retarget(&object);
    if (ref.TargetObject()) return true;
    ref.Retarget(&object.transform());
    if (ref.TargetObject()) return true;
    for (engine::Component* component : object.components()) {
        ref.Retarget(component);
        if (ref.TargetObject()) return true;
    }
    // Leaves the ref clearly empty after the failed attempts.
    ref.Retarget(nullptr);
    return false;
}

// Sets one named field from the value a layout gives for it.
class FieldWriter final : public engine::RefVisitor {
public:
    // Holds the session and the block by reference, so a writer must not outlive the SetFields
    // call that makes it.
    FieldWriter(const UiLayoutSession& session, const AssetJson& block, std::function<void(const AssetJson&, engine::RefBase&)> wire,
                std::function<void(const AssetJson&, engine::RefListField&)> wireList)
        : session(session), block(block), wire(std::move(wire)), wireList(std::move(wireList)) {}

    // A ref without a name cannot be matched to a key of the block, so it is left as it is.
    void Visit(engine::RefBase&) override {}
    void VisitNamed(std::string_view name, engine::RefBase& ref) override {
        if (const auto value = Take(name)) wire(*value, ref);
    }
    void VisitNamed(std::string_view name, engine::RefListField& list) override {
        if (const auto value = Take(name)) wireList(*value, list);
    }
    void VisitNamed(std::string_view name, engine::FieldValue field) override {
        const auto value = Take(name);
        if (!value) return;
        // The field arrives as a variant of pointers; the type held picks the Set overload, and
        // the non-template one wins for glm::vec4.
        std::visit([&](auto* target) { Set(*value, *target); }, field);
    }

    // Names found in the block so far. SetFields compares the block's keys with it afterwards to
    // find those that no field claimed.
    std::vector<std::string> used;

private:
    std::optional<AssetJson> Take(std::string_view name) {
        // An absent key leaves the field at the value the component already has.
        if (!block.Has(name)) return std::nullopt;
        used.emplace_back(name);
        return block.At(name);
    }
    template <class T>
    void Set(const AssetJson& value, T& target) const {
        // The current value doubles as the fallback.
        target = value.Get("", target);
    }
    // A colour may be a palette name or a list of four channels. In both forms a bad value leaves
    // the target unchanged.
    void Set(const AssetJson& value, glm::vec4& target) const {
        if (value.IsString()) {
            const std::string name = value.Get("", std::string());
            if (const auto colour = session.style().Colour(name)) {
                target = *colour;
            } else {
                session.Warn(value, fmt::format("is \"{}\", not a colour of the style's palette", name), "the default");
            }
            return;
        }
        // The current channels are the fallback, so the size test below rejects only a list that
        // was read but has the wrong length, such as three numbers for r, g and b.
        const auto channels = value.Get("", std::vector<float>{target.r, target.g, target.b, target.a});
        if (channels.size() == 4) {
            target = {channels[0], channels[1], channels[2], channels[3]};
        } else {
            session.Warn(value, "is not four numbers or a colour of the palette", "the default");
        }
    }

    const UiLayoutSession& session;
    const AssetJson& block;
    std::function<void(const AssetJson&, engine::RefBase&)> wire;
    std::function<void(const AssetJson&, engine::RefListField&)> wireList;
};

}  // namespace

// The bound list is kept by reference and must live until Build returns; the file is copied.
UiLayoutSession::UiLayoutSession(UiLayoutLoader& loader, const AssetJson& file,
                                 const std::vector<UiLayoutLoader::Bound>& bound)
    : owner(loader), file(file), bound(bound) {}

std::string UiLayoutSession::PlaceOf(const std::string_view objectPath, const std::string_view component) {
    return component.empty() ? fmt::format("object \"{}\"", objectPath)
                             : fmt::format("object \"{}\", {}", objectPath, component);
}

void UiLayoutSession::Warn(const AssetJson& at, const std::string_view problem, const std::string_view used) const {
    engine::log::Warn("{}: {} {}; {} is used", file.FileName(), at.Where(), problem, used);
}

UiLayout UiLayoutSession::Build(engine::GameObject* parent) {
    if (!file.IsReadable()) return built;  // AssetJson has said why
    CheckKeys(file, {"objects", "sceneRoots", "templates", "bind"});
    engine::Transform* under = parent ? &parent->transform() : nullptr;
    // The declared flag is kept beside each top object because the object itself is switched off
    // while it is being built.
    std::vector<std::pair<engine::GameObject*, bool>> tops;
    const auto buildTops = [&](const char* key, engine::Transform* at) {
        for (const AssetJson& entry : file.List(key, Need::optional)) {
            engine::GameObject& top = BuildObject(entry, at, "", 0);
            tops.emplace_back(&top, DeclaredActive(entry));
        }
    };
    buildTops("objects", under);
    buildTops("sceneRoots", nullptr);
    // Comes after the trees, so the fields of bound components are queued behind the work the
    // layout's own components asked for. It only queues; the loop below does the setting.
    Bind();
    // Walked by index: a piece of late work may queue more.
    for (std::size_t i = 0; i < late.size(); ++i) late[i]();
    late.clear();
    // Waking comes last: a component that wakes here finds its references and fields already set.
    // Tops wake in file order, "objects" before "sceneRoots".
    for (auto& [top, active] : tops) {
        built.roots.push_back(top);
        top->SetActive(active);
    }
    return built;
}

bool UiLayoutSession::DeclaredActive(const AssetJson& entry) const {
    if (entry.Has("active") || !entry.Has("use")) return entry.Get("active", true, Need::optional);
    // An entry that does not say takes its template's flag (quietly: Fill reports a bad "use").
    const AssetJson used = file.At("templates").At(entry.Get("use", std::string(), Need::optional));
    // Looks one template deep: if the template does not say either, the answer is true, whatever a
    // template it uses in turn may declare.
    return used.Get("active", true, Need::optional);
}

engine::GameObject& UiLayoutSession::BuildObject(const AssetJson& entry, engine::Transform* parent,
                                                 const std::string& parentPath, const int depth) {
    const std::string name = entry.Get("name", std::string("Object"));
    // A child "TextCoinPlay" of "ContainUIPlay" gets the path "ContainUIPlay/TextCoinPlay"; a top
    // object's path is its bare name.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    engine::GameObject& object = owner.world().CreateObject(name, parent);
    // Off until it is filled: a top object until the whole tree is wired (Build turns it on), an
    // inner one as its entry says, so no component wakes on an inactive branch.
    object.SetActive(depth == 0 && parentPath.empty() ? false : DeclaredActive(entry));
    // The first object built with a name keeps it, and a later namesake does not replace it. A
    // parent is entered before its children.
    built.byName.try_emplace(name, &object);
    Fill(object, entry, path, depth);
    return object;
}

// Applies an entry to an object that already exists. It calls itself for a template, so template
// and entry write to the same object, the entry last.
void UiLayoutSession::Fill(engine::GameObject& object, const AssetJson& entry, const std::string& path,
                           const int depth) {
    // Warnings about this entry then name the object being built, which matters for a template
    // that many objects share.
    const AssetJson labelled = entry.Relabelled(PlaceOf(path));
    CheckKeys(labelled, kObjectKeys);
    if (entry.Has("use")) {
        const std::string templateName = labelled.Get("use", std::string());
        const AssetJson templates = file.Object("templates", Need::optional);
        if (!templates.At(templateName).IsObject()) {
            Warn(labelled.At("use"), fmt::format("names \"{}\", which is no template of the file", templateName),
                 "the entry alone");
        } else if (depth >= kDeepestUse) {
            Warn(labelled.At("use"), fmt::format("nests templates more than {} deep", kDeepestUse), "the entry alone");
        } else {
            // The template goes first so that the entry can override its rect values. Its
            // components and children are likewise added before the entry's own. Its "name" is not
            // read, as the object was already named by the entry.
            Fill(object, templates.Object(templateName), path, depth + 1);
        }
    }
    if (entry.Has("rect")) {
        // The template may have added the rect already. ApplyRect relies on one being there and
        // does not test for it.
        if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
        ApplyRect(object, labelled.Object("rect"));
    }
    AddComponents(object, entry, path);
    for (const AssetJson& child : entry.List("children", Need::optional)) {
        // Children carry the depth of the fill they belong to rather than starting at 0. A
        // template whose child uses the same template therefore reaches depth 8 and is refused
        // there, instead of recursing without end.
        BuildObject(child, &object.transform(), path, depth);
    }
}

// Each read falls back to the rect's current value, so keys left out keep what the template set:
// with a "size" in the template and only a "position" in the entry, both hold.
void UiLayoutSession::ApplyRect(engine::GameObject& object, const AssetJson& rect) const {
    CheckKeys(rect, kRectKeys);
    auto& r = *object.GetComponent<engine::RectTransform>();
    if (rect.Has("anchor")) {
        const std::string preset = rect.Get("anchor", std::string());
        const auto found = std::find_if(kAnchorPresets.begin(), kAnchorPresets.end(),
                                        [&](const AnchorPreset& p) { return p.name == preset; });
        if (found == kAnchorPresets.end()) {
            Warn(rect.At("anchor"), fmt::format("is \"{}\", not an anchor preset", preset), "\"center\"");
        } else {
            // The preset is written before the explicit corners are read, so they can refine it:
            // "stretch-top" with an "anchorMin" of [0, 0.5] ends as (0, 0.5) to (1, 1).
            r.anchorMin = found->min;
            r.anchorMax = found->max;
        }
    }
    const auto optional = Need::optional;
    r.anchorMin = rect.Get("anchorMin", r.anchorMin, {0.0, 1.0}, optional);
    r.anchorMax = rect.Get("anchorMax", r.anchorMax, {0.0, 1.0}, optional);
    r.pivot = rect.Get("pivot", r.pivot, {0.0, 1.0}, optional);
    r.anchoredPosition = rect.Get("position", r.anchoredPosition, optional);
    r.sizeDelta = rect.Get("size", r.sizeDelta, optional);
    // The transform's scale is touched only when given, so an entry without the key keeps its
    // template's scale. Depth stays at 1.
    if (rect.Has("scale")) {
        const glm::vec2 scale = rect.Get("scale", glm::vec2(1.0f), optional);
        object.transform().SetLocalScale({scale.x, scale.y, 1.0f});
    }
}

void UiLayoutSession::AddComponents(engine::GameObject& object, const AssetJson& entry, const std::string& path) {
    const std::vector<AssetJson> blocks = entry.List("components", Need::optional);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string typeName = blocks[i].Get("type", std::string(), Need::optional);
        // A block without a type is labelled by its position counted from 0, so the third one
        // reads "component 2".
        const AssetJson block = blocks[i].Relabelled(PlaceOf(path, typeName.empty() ? fmt::format("component {}", i) : typeName));
        const UiComponentTable::Type* type = UiComponentTable::Find(typeName);
        if (!type) {
            Warn(block.At("type"),
                 typeName.empty() ? "is missing" : fmt::format("is \"{}\", which is no component type", typeName),
                 "nothing");
            // Only this block is dropped; the ones after it are still added.
            continue;
        }
        engine::Component& component = type->add(*this, object, block);
        // Switched off after it is configured. The top object is still inactive at this point, so
        // the component has not been enabled in between.
        if (!block.Get("enabled", true, Need::optional)) component.SetEnabled(false);
    }
}

// Only reports: the unknown member is ignored and the caller carries on with the others.
void UiLayoutSession::CheckKeys(const AssetJson& block, const std::vector<std::string_view>& known) const {
    for (const auto& [key, value] : block.Members()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Warn(value, "is not a known key here", "nothing");
        }
    }
}

std::optional<glm::vec4> UiLayoutSession::ReadColour(const AssetJson& block, const std::string_view key) const {
    if (!block.Has(key)) return std::nullopt;
    const std::string name = block.Get(key, std::string());
    std::optional<glm::vec4> colour = style().Colour(name);
    if (!colour) {
        // An empty name gives no colour and no warning here.
        if (!name.empty()) Warn(block.At(key), fmt::format("is \"{}\", not a colour of the style's palette", name), "the default");
        return std::nullopt;
    }
    // "alpha" replaces the palette's alpha and is not multiplied with it: a colour stored with 0.5
    // and an "alpha" of 0.8 comes out at 0.8. Without the key the palette's own alpha stays.
    colour->a = block.Get("alpha", colour->a, {0.0, 1.0}, Need::optional);
    return colour;
}

int UiLayoutSession::ReadFontSize(const AssetJson& block, const std::string_view key, const int fallback) const {
    if (!block.Has(key)) return fallback;
    const AssetJson value = block.At(key);
    // Text is looked up among the style's sizes; anything else is read as a number from 1 to 400.
    // An unknown name gives the caller's fallback, which the warning quotes.
    if (value.IsString()) {
        const std::string name = value.Get("", std::string());
        if (const auto size = style().FontSize(name)) return *size;
        Warn(value, fmt::format("is \"{}\", not a font size of the style", name), std::to_string(fallback));
        return fallback;
    }
    return block.Get(key, fallback, {1.0, 400.0});
}

void UiLayoutSession::WireRefLater(const AssetJson& block, const std::string_view key, engine::RefBase& ref) {
    if (!block.Has(key)) return;
    // The value is copied into the work but the ref is held by reference, so its owner must stay
    // alive and in place until Build has run the queue.
    Later([this, value = block.At(key), &ref] { Wire(value, ref); });
}

void UiLayoutSession::SetFieldsLater(engine::Component& component, const AssetJson& block, std::vector<std::string> skip) {
    // The block and the skip list are copied because the caller's are gone by the time this runs;
    // the component must still exist then.
    Later([this, &component, block, skip = std::move(skip)] { SetFields(component, block, skip); });
}

// The component drives this: DeclareRefs hands each of its named fields to the writer, which looks
// the name up in the block. Keys that neither a field nor the skip list accounts for are reported
// afterwards.
void UiLayoutSession::SetFields(engine::Component& component, const AssetJson& block, const std::vector<std::string>& skip) {
    FieldWriter writer(
            *this, block, [this](const AssetJson& value, engine::RefBase& ref) { Wire(value, ref); },
            [this](const AssetJson& value, engine::RefListField& list) { WireList(value, list); });
    // Has to run before the loop below, as it fills writer.used.
    component.DeclareRefs(writer);
    for (const auto& [key, value] : block.Members()) {
        const bool known = std::find(writer.used.begin(), writer.used.end(), key) != writer.used.end() ||
                           std::find(skip.begin(), skip.end(), key) != skip.end();
        if (!known) Warn(value, "is not a field of the component", "nothing");
    }
}

engine::Object* UiLayoutSession::Resolve(const std::string& name, engine::GameObject** objectOut) const {
    // Layout objects come first, so one of them hides a bound component with the same name.
    if (engine::GameObject* object = built.Find(name)) {
        *objectOut = object;
        return object;
    }
    for (const UiLayoutLoader::Bound& b : bound) {
        if (b.name == name && b.component) {
            *objectOut = &b.component->gameObject();
            // Returns the component itself rather than its object, so that Wire and ResolveCall
            // can try exactly the one that was handed in. On success objectOut is set as well; on
            // failure it is left alone.
            return b.component;
        }
    }
    return nullptr;
}

void UiLayoutSession::Wire(const AssetJson& value, engine::RefBase& ref) const {
    if (!value.IsString()) {
        Warn(value, "is not the name of an object", "none");
        // Here and for an unknown name the ref keeps what it had; it is emptied only when the
        // named object has nothing that fits.
        return;
    }
    const std::string name = value.Get("", std::string());
    engine::GameObject* object = nullptr;
    engine::Object* found = Resolve(name, &object);
    if (!found) {
        Warn(value, fmt::format("names \"{}\", which is no object of the layout", name), "none");
        return;
    }
    // A bound component first, then whatever on its object fits.
    ref.Retarget(found);
    if (ref.TargetObject() || PointAt(ref, *object)) return;
    Warn(value, fmt::format("names \"{}\", which has nothing of the field's type", name), "none");
}

void UiLayoutSession::WireList(const AssetJson& value, engine::RefListField& list) const {
    if (!value.IsList()) {
        Warn(value, "is not a list of object names", "an empty list");
        return;
    }
    const std::vector<AssetJson> names = value.List("");
    // Sized before wiring so that slots match the list in the file: if the second of three names
    // is unknown, the third still lands at index 2.
    list.Resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) Wire(names[i], list.At(i));
}

std::optional<UiLayoutSession::Call> UiLayoutSession::ResolveCall(const AssetJson& call) const {
    const std::string targetName = call.Get("target", std::string());
    const std::string method = call.Get("method", std::string());
    // Gives no warning of its own. BindCallsLater adds no call to the event when the answer is
    // nullopt.
    if (targetName.empty() || method.empty()) return std::nullopt;
    engine::GameObject* object = nullptr;
    engine::Object* found = Resolve(targetName, &object);
    if (!found) {
        Warn(call.At("target"), fmt::format("names \"{}\", which is no object of the layout", targetName), "no call");
        return std::nullopt;
    }
    // The component on the target whose message table lists the method (a bound one first).
    std::vector<engine::Component*> candidates;
    // Null for a layout object, where Resolve returns the object and not a component. A bound
    // component is listed twice, which does no harm as the first match ends the search.
    if (auto* component = dynamic_cast<engine::Component*>(found)) candidates.push_back(component);
    for (engine::Component* component : object->components()) candidates.push_back(component);
    for (engine::Component* component : candidates) {
        const engine::MessageTable* table = component->Messages();
        if (!table || !table->Has(method)) continue;
        Call bound{component, method, {}};
        if (call.Has("argument")) {
            const AssetJson argument = call.At("argument");
            if (argument.IsString()) {
                bound.argument = argument.Get("", std::string());
            } else {
                // An argument that is not text is read as a whole number, with 0 as the fallback.
                // Without the key the argument stays default-made.
                bound.argument = call.Get("argument", 0);
            }
        }
        return bound;
    }
    Warn(call.At("method"), fmt::format("is \"{}\", which no component of \"{}\" has", method, targetName), "no call");
    return std::nullopt;
}

void UiLayoutSession::Bind() {
    const AssetJson binds = file.Object("bind", Need::optional);
    for (const auto& [name, block] : binds.Members()) {
        const auto found = std::find_if(bound.begin(), bound.end(), [&](const auto& b) { return b.name == name; });
        // A name may be in the bound list with a null component; that is reported just like a name
        // that is not there.
        if (found == bound.end() || !found->component) {
            Warn(block, "names no component handed to the layout", "nothing");
            continue;
        }
        // The skip list is empty, so each key of a bind block has to be a field of the component
        // or it is reported.
        SetFieldsLater(*found->component, block.Relabelled(fmt::format("bound {}", name)), {});
    }
}

}  // namespace qv
