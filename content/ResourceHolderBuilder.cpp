/*
 * Fills one ListResourcesGame component on the holder from two JSON files and the clip library.
 * Build adds the component, then runs the fill helpers in turn; they append in file order, so the
 * order of entries in the data becomes the order of the lists. Pickup entries take their models
 * from a ModelShelf, which lives just as long as the Build call, while the template objects it
 * makes stay in the world under the holder.
 */
#include "content/ResourceHolderBuilder.h"

#include "content/AssetJson.h"
#include "content/HexColour.h"
#include "content/ShapeMesh.h"
#include "online/LoadListEnemy.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qv {
namespace {

using Need = AssetJson::Need;
constexpr Need kOptional = Need::optional;

// A missing key gives an empty string, which the callers take as "none": SpriteOf makes an empty
// sprite of it and Colour makes it white.
std::string Text(const AssetJson& object, const char* key) { return object.Get(key, std::string(), kOptional); }

// An empty name gives a default Sprite instead of a lookup by a name that is not there.
engine::Sprite SpriteOf(const AssetJson& object, const char* key) {
    const std::string name = Text(object, key);
    return name.empty() ? engine::Sprite{} : engine::Sprite::Named(name);
}

// Each entry a sprite name; an entry that is not one keeps its slot as an empty sprite.
std::vector<engine::Sprite> SpriteList(const AssetJson& object, const char* key) {
    std::vector<engine::Sprite> sprites;
    for (const AssetJson& entry : object.List(key, kOptional)) {
        const std::string name = entry.Get("", std::string());
        sprites.push_back(name.empty() ? engine::Sprite{} : engine::Sprite::Named(name));
    }
    return sprites;
}

// Empty text gives white without a message, since a look may leave its colour out. Text that is
// there but does not parse also gives white, with a warning.
glm::vec4 Colour(const std::string& hex) {
    const std::optional<glm::vec4> colour = HexColour::Parse(hex);
    if (!colour && !hex.empty()) engine::log::WarnOnce("scene/resources: colour \"" + hex + "\" is not #rrggbb; white is used");
    return colour.value_or(glm::vec4(1.0f));
}

// The pickup templates, made once per model name under the inactive "Models" child.
class ModelShelf final {
public:
    // Makes the parent of the templates up front, so a shelf that is never asked for a model still
    // leaves a "Models" child on the holder.
    ModelShelf(engine::World& world, engine::GameObject& holder, const AssetJson& resources)
        : world(world), looks(resources.Object("models", kOptional)), letterLook(resources.Object("letterModel", kOptional)) {
        engine::GameObject& models = world.CreateObject("Models", &holder.transform());
        // Switched off before a template is made under it, so no template is active in the scene
        // at any moment. The templates' own active flags are left alone.
        models.SetActive(false);
        shelf = &models.transform();
    }

    // The template named `name`; `letter` (when not empty) dresses a model the data gives no
    // look of its own as that letter's tile.
    engine::GameObject& Get(const std::string& name, const std::string& letter = {}) {
        // The cache key is the name alone. The letter counts on the first call for a name; a later
        // call with the same name and another letter gets the template already made, so letters
        // with different tiles need different model names.
        if (auto found = made.find(name); found != made.end()) return *found->second;
        AssetJson look = looks.Object(name, kOptional);
        std::string texture = Text(look, "texture");
        // A look listed under the model's own name wins over the letter. Without one, letter "Q"
        // and no texturePrefix give the shared letter look with the texture "letter_Q".
        if (!look.IsObject() && !letter.empty()) {
            look = letterLook;
            const std::string prefix = Text(letterLook, "texturePrefix");
            texture = (prefix.empty() ? std::string("letter_") : prefix) + letter;
        }
        // Checked after the letter look was tried, so it also fires when the letter look itself is
        // absent. Make then works from its defaults: a box of size 1 in white.
        if (!look.IsObject()) engine::log::Warn("scene/resources: model \"{}\" has no look; a white box stands in", name);
        engine::GameObject& model = Make(name, look, texture);
        made.emplace(name, &model);
        return model;
    }

private:
    // Builds two objects, the template and a "Mesh" child that carries the renderer, so that size
    // stays on the child and a copy of the template can be placed and scaled on its own.
    engine::GameObject& Make(const std::string& name, const AssetJson& look, const std::string& texture) {
        engine::GameObject& model = world.CreateObject(name, shelf);
        const std::string shape = look.Get("shape", "box", kOptional);
        const glm::vec3 size = look.Get("size", glm::vec3(1.0f), kOptional);
        // The model stands on the pickup's centre: the mesh is scaled, the template is not.
        engine::GameObject& mesh = world.CreateObject("Mesh", &model.transform());
        mesh.transform().SetLocalScale(size);
        auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
        renderer.mesh = ShapeMesh::Of(shape);
        // Each template gets a material of its own, so its colour and texture do not spill over to
        // another template.
        auto material = std::make_shared<engine::Material>(name);
        material->color = Colour(Text(look, "colour"));
        material->textureName = texture;
        renderer.SetSharedMaterial(std::move(material));
        return model;
    }

    engine::World& world;
    const AssetJson looks;
    const AssetJson letterLook;
    engine::Transform* shelf = nullptr;
    // Plain pointers to objects created in the world; the map does not own them.
    std::map<std::string, engine::GameObject*> made;
};

// The flag and the two font lists run in parallel: one index means one language in all three. An
// entry that is not an object is skipped for the three together, so they stay aligned. With
// object, number, object in the file, the second object lands at index 1 in each list.
void FillLanguages(ListResourcesGame& resources, const std::filesystem::path& assetsDir) {
    const AssetJson texts = AssetJson::Load(assetsDir, "lang/all_languages.json");
    for (const AssetJson& language : texts.List("languages", kOptional)) {
        if (!language.IsObject()) continue;
        resources.listIconLang.push_back(SpriteOf(language, "flag"));
        resources.listFontLangA.push_back({Text(language, "fontA")});
        resources.listFontLangB.push_back({Text(language, "fontB")});
    }
}

// Entries that name the same model share one template, because the shelf makes it once.
void FillPickups(ListResourcesGame& resources, ModelShelf& shelf, const AssetJson& data) {
    for (const AssetJson& entry : data.List("listMissions", kOptional)) {
        if (!entry.IsObject()) continue;
        resources.listMissions.push_back({SpriteOf(entry, "icon"), shelf.Get(Text(entry, "model"))});
    }
    for (const AssetJson& entry : data.List("listChallenge", kOptional)) {
        if (!entry.IsObject()) continue;
        // The letter is used twice: stored as the entry's value and passed on to choose the tile's
        // texture.
        const std::string letter = Text(entry, "value");
        resources.listChallenge.push_back({letter, shelf.Get(Text(entry, "model"), letter)});
    }
    for (const AssetJson& entry : data.List("listItem", kOptional)) {
        const int id = entry.Get("id", 0);
        // 0 stands for "no id". The test comes before the shelf is asked, so a dropped entry makes
        // no template.
        if (id == 0) continue;
        resources.listItem.push_back({id, shelf.Get(Text(entry, "model"))});
    }
}

// The sources are separate AudioSource components on the one holder; a count of 0 leaves the pool
// empty.
void FillSounds(ListResourcesGame& resources, engine::World& world, engine::GameObject& holder, int sourceCount) {
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(world);
// The field's name is also the clip's name: an entry foo in QV_RESOURCE_CLIPS becomes
// resources.foo = clips.Get("foo"). Renaming a field therefore changes which clip is asked for.
#define QV_RESOURCE_CLIP_LOAD(name) resources.name = clips.Get(#name);
    QV_RESOURCE_CLIPS(QV_RESOURCE_CLIP_LOAD)
#undef QV_RESOURCE_CLIP_LOAD
    for (int i = 0; i < sourceCount; ++i) resources.audioSource.emplace_back(holder.AddComponent<engine::AudioSource>());
}

}  // namespace

ListResourcesGame& ResourceHolderBuilder::Build(engine::World& world, engine::GameObject& holder,
                                                const std::filesystem::path& assetsDir) {
    const AssetJson data = AssetJson::Load(assetsDir, "scene/resources.json");
    auto& resources = holder.AddComponent<ListResourcesGame>();
    FillLanguages(resources, assetsDir);
    resources.listIconItem = SpriteList(data, "listIconItem");
    resources.listIconBonus = SpriteList(data, "listIconBonus");
    resources.iconHeadStart = SpriteOf(data, "iconHeadStart");
    resources.iconScoreBooster = SpriteOf(data, "iconScoreBooster");
    resources.iconAvatarNull = SpriteOf(data, "iconAvatarNull");
    ModelShelf shelf(world, holder, data);
    FillPickups(resources, shelf, data);
    // The range puts a ceiling of 1000 on the components the data can ask for.
    FillSounds(resources, world, holder,
               data.Get("audioSources", kDefaultSourceCount, {0.0, 1000.0}, kOptional));
    holder.AddComponent<LoadListEnemy>();
    return resources;
}

}  // namespace qv
