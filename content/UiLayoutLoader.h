#pragma once
// UiLayoutLoader: builds a UI tree from a layout file of assets/ui/ (the format is described in
// assets/README.md, "Page layouts"). Objects come by name with their rectangles and anchors; the
// engine's widgets with their fields; the game's own components with their value and reference
// fields set by name (each class declares them with ENGINE_FIELDS, see RefVisitor.h); button
// calls bound by method name; animators with their controllers. Colours, sprites and font sizes
// are names of the UI style (UiStyle).
//
//     UiLayoutLoader loader(world, style);
//     const UiLayout hud = loader.Build(UiLayoutLoader::Read(world, "ui/main_game_hud.json"), &mainRoot,
//                                       {{"PageMainGame", &page}});
//
// Components handed in ("bound") are objects of the scene the layout does not build, such as a
// page component on its camera: the file's "bind" block sets their fields by name, and references
// and button calls can name them.
//
// Everything is built before anything wakes: each top object is held inactive while its tree is
// made and wired, then takes the active flag its entry gives, so Awake sees its fields set.
//
// Bad entries (an unknown component, field or template, a reference naming nothing or nothing of
// the field's type, a value of the wrong type, a malformed file) are logged once with the file, the
// object and the field, and leave the default; nothing is thrown.

#include "content/AssetJson.h"
#include "content/UiLayout.h"
#include "content/UiStyle.h"

#include "engine/core/World.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AnimatorController;
}

namespace qv {

class UiLayoutLoader final {
public:
    // A scene component the layout wires without building it, under the name the file uses.
    struct Bound {
        std::string name;
        engine::Component* component = nullptr;
    };

    UiLayoutLoader(engine::World& world, const UiStyle& style);

    // <assets>/<relativePath> as the world's assets folder has it.
    static AssetJson Read(const engine::World& world, std::string_view relativePath);

    // Builds the file's "objects" under `parent` (scene roots when null) and its "sceneRoots" as
    // scene roots, then sets the fields of `bound` from its "bind" block.
    UiLayout Build(const AssetJson& layout, engine::GameObject* parent, const std::vector<Bound>& bound = {});

    engine::World& world() const { return target; }
    const UiStyle& style() const { return look; }
    // A file name with no folder part (what a layout may name under assets/).
    static bool IsPlainName(std::string_view name);
    // The controller of assets/animation/<name>.json, read once per loader; null when unreadable
    // or when `name` is not a plain name.
    std::shared_ptr<const engine::AnimatorController> Controller(const std::string& name);

private:
    engine::World& target;
    const UiStyle& look;
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> controllers;
};

}  // namespace qv
