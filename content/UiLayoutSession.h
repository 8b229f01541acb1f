#pragma once
// UiLayoutSession: one build of one layout file (UiLayoutLoader makes one per Build). It builds the
// objects, keeps what must wait for the whole tree (references, button calls, the fields of game
// components) and runs it once every object exists, and reports bad entries in one form:
//     ui/hud.json: object "ContainUIPlay/TextCoinPlay", Text.fontSize is "huge", not a whole number
//     or a font size of the style; 28 is used
// The component configurers of UiComponentTable use its readers.

#include "content/AssetJson.h"
#include "content/UiLayout.h"
#include "content/UiLayoutLoader.h"

#include "engine/core/RefBase.h"
#include "engine/core/RefListField.h"
#include "engine/ui/UiEvent.h"

#include <glm/vec4.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class UiLayoutSession final {
public:
    UiLayoutSession(UiLayoutLoader& loader, const AssetJson& file, const std::vector<UiLayoutLoader::Bound>& bound);

    UiLayout Build(engine::GameObject* parent);

    UiLayoutLoader& loader() const { return owner; }
    const UiStyle& style() const { return owner.style(); }

    // One warning: "<file>: <where the value is> <problem>; <used> is used".
    void Warn(const AssetJson& at, std::string_view problem, std::string_view used) const;

    // "color" (a palette name) with an optional "alpha" over it; nullopt when absent or unknown.
    std::optional<glm::vec4> ReadColour(const AssetJson& block, std::string_view key) const;
    // A font size as a number or a name of the style's sizes.
    int ReadFontSize(const AssetJson& block, std::string_view key, int fallback) const;

    // Work for after the whole tree exists (in the order asked).
    void Later(std::function<void()> work) { late.push_back(std::move(work)); }
    // Points `ref` at the object named by the text at `key` (or at its component of the Ref's
    // type), once the tree exists.
    void WireRefLater(const AssetJson& block, std::string_view key, engine::RefBase& ref);
    // The scene-bound calls of the list at `key`: [{"target", "method", "argument"}].
    template <class... Args>
    void BindCallsLater(const AssetJson& block, std::string_view key, engine::UiEvent<Args...>& event) {
        for (const AssetJson& call : block.List(key, AssetJson::Need::optional)) {
            Later([this, call, &event] {
                if (auto bound = ResolveCall(call)) event.AddPersistentCall(bound->target, bound->method, bound->argument);
            });
        }
    }
    // Sets the named fields of `component` from the members of `block` other than `skip`, once
    // the tree exists. Unknown names are reported.
    void SetFieldsLater(engine::Component& component, const AssetJson& block, std::vector<std::string> skip);
    void SetFields(engine::Component& component, const AssetJson& block, const std::vector<std::string>& skip);
    // Reports the members of `block` that are not in `known`.
    void CheckKeys(const AssetJson& block, const std::vector<std::string_view>& known) const;

    // The place name of an entry for warnings: `object "A/B"`, `object "A/B", Text`.
    static std::string PlaceOf(std::string_view objectPath, std::string_view component = {});

private:
    struct Call {
        engine::Ref<engine::Component> target;
        std::string method;
        engine::MessageArg argument;
    };

    engine::GameObject& BuildObject(const AssetJson& entry, engine::Transform* parent, const std::string& parentPath,
                                    int depth);
    // The active flag an entry gives, or else its template.
    bool DeclaredActive(const AssetJson& entry) const;
    void Fill(engine::GameObject& object, const AssetJson& entry, const std::string& path, int depth);
    void ApplyRect(engine::GameObject& object, const AssetJson& rect) const;
    void AddComponents(engine::GameObject& object, const AssetJson& entry, const std::string& path);
    void Bind();

    // The object a reference names: a layout object by name or path, or a bound component's object.
    engine::Object* Resolve(const std::string& name, engine::GameObject** objectOut) const;
    // Points `ref` at what the text in `value` names; reports what fails.
    void Wire(const AssetJson& value, engine::RefBase& ref) const;
    std::optional<Call> ResolveCall(const AssetJson& call) const;
    void WireList(const AssetJson& value, engine::RefListField& list) const;

    UiLayoutLoader& owner;
    AssetJson file;
    const std::vector<UiLayoutLoader::Bound>& bound;
    UiLayout built;
    std::vector<std::function<void()>> late;
};

}  // namespace qv
