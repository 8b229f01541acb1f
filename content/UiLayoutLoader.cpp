/*
 * Reads layout files and builds each through a session that lives for one Build call, while the
 * loader keeps what sessions share: world, style and animation controllers.
 */
#include "content/UiLayoutLoader.h"

#include "content/UiLayoutSession.h"

#include "engine/animation/AnimationLoader.h"

namespace qv {

// Both are kept as references, so the world and the style must outlive the loader.
UiLayoutLoader::UiLayoutLoader(engine::World& world, const UiStyle& style) : target(world), look(style) {}

AssetJson UiLayoutLoader::Read(const engine::World& world, const std::string_view relativePath) {
    return AssetJson::Load(world.paths().assetsDir, relativePath);
}

UiLayout UiLayoutLoader::Build(const AssetJson& layout, engine::GameObject* parent, const std::vector<Bound>& bound) {
    UiLayoutSession session(*this, layout, bound);
    return session.Build(parent);
}

bool UiLayoutLoader::IsPlainName(const std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

std::shared_ptr<const engine::AnimatorController> UiLayoutLoader::Controller(const std::string& name) {
    if (const auto known = controllers.find(name); known != controllers.end()) return known->second;
    auto controller = IsPlainName(name) ? engine::AnimationLoader::ControllerFromFile(
                                                  target.paths().assetsDir / "animation" / (name + ".json"))
                                        : nullptr;
    // A null result is stored too, so a bad name or unreadable file is tried and logged once, not
    // for every animator using it.
    controllers.emplace(name, controller);
    return controller;
}

}  // namespace qv
