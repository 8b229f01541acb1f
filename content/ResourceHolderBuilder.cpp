#include "content/ResourceHolderBuilder.h"

#include "content/ShapeMesh.h"
#include "online/LoadListEnemy.h"
#include "state/TableLoader.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/MeshRenderer.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>

namespace qv {
namespace {

// The object of a file, or an empty object when it cannot be read (logged).
nlohmann::json ReadObject(const std::filesystem::path& file, const char* source) {
    const auto text = TableLoader::ReadText(file);
    if (!text) {
        engine::log::Warn("{}: cannot read {}; the resource holder stays without it", source, file.string());
        return nlohmann::json::object();
    }
    std::string error;
    auto document = engine::json::ParseObject(*text, source, error);
    if (!document) {
        engine::log::Warn("{}: {}; the resource holder stays without it", source, error);
        return nlohmann::json::object();
    }
    return *document;
}

std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

engine::Sprite SpriteOf(const nlohmann::json& object, const char* key) {
    const std::string name = Text(object, key);
    return name.empty() ? engine::Sprite{} : engine::Sprite::Named(name);
}

std::vector<engine::Sprite> SpriteList(const nlohmann::json& object, const char* key) {
    std::vector<engine::Sprite> sprites;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return sprites;
    for (const auto& entry : *found) {
        sprites.push_back(entry.is_string() ? engine::Sprite::Named(entry.get<std::string>()) : engine::Sprite{});
    }
    return sprites;
}

const nlohmann::json& ArrayOf(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : empty;
}

// The object under `key`, or an empty object when there is none (or it is not an object).
nlohmann::json ObjectAt(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : nlohmann::json::object();
}

// Three numbers, else 1 x 1 x 1.
glm::vec3 SizeOf(const nlohmann::json& look) {
    const auto found = look.find("size");
    if (found == look.end() || !found->is_array() || found->size() != 3) return glm::vec3(1.0f);
    for (const auto& value : *found) {
        if (!value.is_number()) return glm::vec3(1.0f);
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

int SourceCount(const nlohmann::json& data) {
    const auto found = data.find("audioSources");
    if (found == data.end()) return ResourceHolderBuilder::kDefaultSourceCount;
    if (!found->is_number_integer() || found->get<int>() < 0) {
        engine::log::Warn("scene/resources: audioSources is not a count; {} sources are made",
                          ResourceHolderBuilder::kDefaultSourceCount);
        return ResourceHolderBuilder::kDefaultSourceCount;
    }
    return found->get<int>();
}

glm::vec4 Colour(const std::string& hex) {
    glm::vec4 rgba(1.0f);
    const bool wellFormed = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                            hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed) {
        if (!hex.empty()) engine::log::WarnOnce("scene/resources: colour \"" + hex + "\" is not #rrggbb; white is used");
        return rgba;
    }
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        rgba[static_cast<int>(i)] = static_cast<float>(std::stoi(hex.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
    }
    return rgba;
}

// The pickup templates, made once per model name under the inactive "Models" child.
class ModelShelf final {
public:
    ModelShelf(engine::World& world, engine::GameObject& holder, const nlohmann::json& resources)
        : world(world), looks(ObjectAt(resources, "models")), letterLook(ObjectAt(resources, "letterModel")) {
        engine::GameObject& models = world.CreateObject("Models", &holder.transform());
        models.SetActive(false);
        shelf = &models.transform();
    }

    // The template named `name`; `letter` (when not empty) dresses a model the data gives no
    // look of its own as that letter's tile.
    engine::GameObject& Get(const std::string& name, const std::string& letter = {}) {
        if (auto found = made.find(name); found != made.end()) return *found->second;
        nlohmann::json look = ObjectAt(looks, name.c_str());
        if (look.empty() && !letter.empty()) {
            look = letterLook;
            const std::string prefix = Text(letterLook, "texturePrefix");
            look["texture"] = (prefix.empty() ? std::string("letter_") : prefix) + letter;
        }
        if (look.empty()) engine::log::Warn("scene/resources: model \"{}\" has no look; a white box stands in", name);
        engine::GameObject& model = Make(name, look);
        made.emplace(name, &model);
        return model;
    }

private:
    engine::GameObject& Make(const std::string& name, const nlohmann::json& look) {
        engine::GameObject& model = world.CreateObject(name, shelf);
        const std::string shape = Text(look, "shape");
        const glm::vec3 size = SizeOf(look);
        // The model stands on the pickup's centre: the mesh is scaled, the template is not.
        engine::GameObject& mesh = world.CreateObject("Mesh", &model.transform());
        mesh.transform().SetLocalScale(size);
        auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
        renderer.mesh = ShapeMesh::Of(shape);
        auto material = std::make_shared<engine::Material>(name);
        material->color = Colour(Text(look, "colour"));
        material->textureName = Text(look, "texture");
        renderer.SetSharedMaterial(std::move(material));
        return model;
    }

    engine::World& world;
    const nlohmann::json looks;
    const nlohmann::json letterLook;
    engine::Transform* shelf = nullptr;
    std::map<std::string, engine::GameObject*> made;
};

void FillLanguages(ListResourcesGame& resources, const std::filesystem::path& assetsDir) {
    const nlohmann::json texts = ReadObject(assetsDir / "lang" / "all_languages.json", "lang/all_languages");
    for (const auto& language : ArrayOf(texts, "languages")) {
        if (!language.is_object()) continue;
        resources.listIconLang.push_back(SpriteOf(language, "flag"));
        resources.listFontLangA.push_back({Text(language, "fontA")});
        resources.listFontLangB.push_back({Text(language, "fontB")});
    }
}

void FillPickups(ListResourcesGame& resources, ModelShelf& shelf, const nlohmann::json& data) {
    for (const auto& entry : ArrayOf(data, "listMissions")) {
        if (!entry.is_object()) continue;
        resources.listMissions.push_back({SpriteOf(entry, "icon"), shelf.Get(Text(entry, "model"))});
    }
    for (const auto& entry : ArrayOf(data, "listChallenge")) {
        if (!entry.is_object()) continue;
        const std::string letter = Text(entry, "value");
        resources.listChallenge.push_back({letter, shelf.Get(Text(entry, "model"), letter)});
    }
    for (const auto& entry : ArrayOf(data, "listItem")) {
        const auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (id == entry.end() || !id->is_number_integer()) continue;
        resources.listItem.push_back({id->get<int>(), shelf.Get(Text(entry, "model"))});
    }
}

void FillSounds(ListResourcesGame& resources, engine::World& world, engine::GameObject& holder, int sourceCount) {
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(world);
#define QV_RESOURCE_CLIP_LOAD(name) resources.name = clips.Get(#name);
    QV_RESOURCE_CLIPS(QV_RESOURCE_CLIP_LOAD)
#undef QV_RESOURCE_CLIP_LOAD
    for (int i = 0; i < sourceCount; ++i) resources.audioSource.emplace_back(holder.AddComponent<engine::AudioSource>());
}

}  // namespace

ListResourcesGame& ResourceHolderBuilder::Build(engine::World& world, engine::GameObject& holder,
                                                const std::filesystem::path& assetsDir) {
    const nlohmann::json data = ReadObject(assetsDir / "scene" / "resources.json", "scene/resources");
    auto& resources = holder.AddComponent<ListResourcesGame>();
    FillLanguages(resources, assetsDir);
    resources.listIconItem = SpriteList(data, "listIconItem");
    resources.listIconBonus = SpriteList(data, "listIconBonus");
    resources.iconHeadStart = SpriteOf(data, "iconHeadStart");
    resources.iconScoreBooster = SpriteOf(data, "iconScoreBooster");
    resources.iconAvatarNull = SpriteOf(data, "iconAvatarNull");
    ModelShelf shelf(world, holder, data);
    FillPickups(resources, shelf, data);
    FillSounds(resources, world, holder, SourceCount(data));
    holder.AddComponent<LoadListEnemy>();
    return resources;
}

}  // namespace qv
