#include "content/CharacterCatalogue.h"

#include "content/HeroSetup.h"

#include "run/ChangeMeshHoverboard.h"
#include "run/CheckUseSkis.h"
#include "run/HeroController.h"
#include "run/ItemAddHero.h"
#include "run/MagnetController.h"
#include "run/SkisController.h"
#include "state/GameDatabase.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace qv {
namespace {

using nlohmann::json;

json ReadAsset(const engine::World& world, const std::string& relative) {
    const auto path = world.paths().assetsDir / relative;
    std::ifstream in(path);
    json document = in ? json::parse(in, nullptr, false) : json();
    if (!document.is_object()) {
        engine::log::Warn("model data {} is missing or not a JSON object", path.string());
        return json::object();
    }
    return document;
}

const json& ArrayAt(const json& document, const char* key) {
    static const json empty = json::array();
    const auto found = document.find(key);
    return found != document.end() && found->is_array() ? *found : empty;
}

glm::vec3 Vec3(const json& node, const char* key, const glm::vec3& fallback) {
    const auto found = node.find(key);
    if (found == node.end() || !found->is_array() || found->size() != 3) return fallback;
    for (const auto& v : *found) {
        if (!v.is_number()) return fallback;
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

std::string Text(const json& node, const char* key) {
    const auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// "#rrggbb" to an opaque colour; magenta, with a line in the log, for anything else.
glm::vec4 Colour(const std::string& text) {
    unsigned value = 0;
    if (text.size() == 7 && text[0] == '#' && std::sscanf(text.c_str() + 1, "%6x", &value) == 1) {
        return {((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f, 1.0f};
    }
    engine::log::WarnOnce("model colour \"" + text + "\" is not of the form #rrggbb");
    return {1.0f, 0.0f, 1.0f, 1.0f};
}

std::shared_ptr<engine::Material> FlatMaterial(const std::string& name, const glm::vec4& colour) {
    auto material = std::make_shared<engine::Material>(name);
    material->color = colour;
    return material;
}

std::shared_ptr<const engine::Mesh> ShapeMesh(const std::string& shape, const glm::vec3& size) {
    if (shape == "cylinder") return engine::Mesh::Cylinder(size.x * 0.5f, size.y);
    if (shape == "sphere") return engine::Mesh::Sphere(size.x * 0.5f);
    if (shape != "box") engine::log::WarnOnce("model shape \"" + shape + "\" is unknown; a box is used");
    return engine::Mesh::Box(size);
}

engine::GameObject& MeshPart(engine::World& world, engine::Transform& parent, const std::string& name,
                             std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                             const glm::vec3& offset) {
    engine::GameObject& part = world.CreateObject(name, &parent);
    part.transform().SetLocalPosition(offset);
    auto& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return part;
}

// The parts listed under "parts", each a flat-coloured shape; `colourOf` names their colours.
template <class ColourOf>
void AddParts(engine::World& world, engine::Transform& parent, const json& parts, ColourOf colourOf) {
    int index = 0;
    for (const json& part : parts) {
        const std::string name = part.contains("name") ? Text(part, "name") : "Part" + std::to_string(index);
        MeshPart(world, parent, name, ShapeMesh(Text(part, "shape"), Vec3(part, "size", glm::vec3(0.5f))),
                 FlatMaterial(name, colourOf(part)), Vec3(part, "offset", glm::vec3(0.0f)));
        ++index;
    }
}

struct Board {
    std::string code;
    glm::vec4 slab{1.0f};
    glm::vec4 stripe{1.0f};
};

class Builder final {
public:
    explicit Builder(engine::World& w)
        : world(w),
          characters(ReadAsset(w, "models/characters.json")),
          heroTemplate(ReadAsset(w, "models/hero_template.json")),
          itemsData(ReadAsset(w, "models/items.json")),
          boardsData(ReadAsset(w, "models/boards.json")),
          economy(ReadAsset(w, "tuning/economy.json")),
          heroSetup(HeroSetup::Load(w)) {
        for (const json& hero : ArrayAt(characters, "heroes")) {
            bodyCodes.push_back(Text(hero, "codeBody"));
        }
        for (const json& board : ArrayAt(boardsData, "boards")) {
            boards.push_back({Text(board, "idSkis"), Colour(Text(board, "slab")), Colour(Text(board, "stripe"))});
        }
        slabMesh = engine::Mesh::Box(Vec3(boardsData.value("slab", json::object()), "size", {0.9f, 0.12f, 2.4f}));
    }

    CharacterCatalogue::Built Build() {
        engine::World::CreationBatch batch(world);
        engine::GameObject& root = world.CreateObject("ListCharacterUse");
        templates = &world.CreateObject("Templates", &root.transform());
        templates->SetActive(false);
        auto& list = root.AddComponent<ListCharacterUse>();

        CharacterCatalogue::Built built;
        built.list = &list;
        BuildItems(built);
        BuildBoards(list);
        BuildHeroes(list);
        return built;
    }

private:
    const json* FindHero(int heroType) const {
        for (const json& hero : ArrayAt(characters, "heroes")) {
            if (hero.value("heroType", 0) == heroType) return &hero;
        }
        return nullptr;
    }
    const json* FindCloth(int clothId) const {
        for (const json& cloth : ArrayAt(characters, "cloths")) {
            if (cloth.value("id", 0) == clothId) return &cloth;
        }
        return nullptr;
    }
    const Board* FindBoard(const std::string& code) const {
        for (const Board& board : boards) {
            if (board.code == code) return &board;
        }
        return nullptr;
    }

    // One record per hero body code, all alike: the bodies share their skeleton.
    std::vector<SetupItemBody> RecordsForEveryBody(const json& attach) const {
        std::vector<SetupItemBody> records;
        for (const std::string& code : bodyCodes) {
            records.push_back({code, Text(attach, "bone"), Vec3(attach, "localPoint", glm::vec3(0.0f)),
                               Vec3(attach, "localAngle", glm::vec3(0.0f)), Vec3(attach, "localScale", glm::vec3(1.0f))});
        }
        return records;
    }

    void BuildItems(CharacterCatalogue::Built& built) {
        for (const json& item : ArrayAt(itemsData, "items")) {
            const std::string name = Text(item, "name");
            engine::GameObject& model = world.CreateObject(name, &templates->transform());
            AddParts(world, model.transform(), ArrayAt(item, "parts"), [](const json& part) { return Colour(Text(part, "colour")); });
            for (const json& child : ArrayAt(item, "children")) {
                engine::GameObject& sub = world.CreateObject(Text(child, "name"), &model.transform());
                AddParts(world, sub.transform(), ArrayAt(child, "parts"), [](const json& part) { return Colour(Text(part, "colour")); });
                sub.SetActive(child.value("active", true));
            }
            model.AddComponent<ItemAddHero>().setupItem = RecordsForEveryBody(item);
            const std::string magnet = Text(item, "magnet");
            if (magnet == "magnet" || magnet == "sneaker") {
                model.AddComponent<MagnetController>().typeMagnet = magnet == "magnet" ? TypeMagnet::magnet : TypeMagnet::sneaker;
            }
            built.items[name] = model;
        }
    }

    // Mesh entries for every board code, so a board model shows the board in use.
    std::vector<SetupMeshHoverboard> BoardLooks() const {
        std::vector<SetupMeshHoverboard> looks;
        for (const Board& board : boards) looks.emplace_back(board.code, slabMesh, FlatMaterial("Skis" + board.code, board.slab));
        return looks;
    }

    void BuildBoards(ListCharacterUse& list) {
        const json slab = boardsData.value("slab", json::object());
        const json stripe = boardsData.value("stripe", json::object());
        for (const json& entry : ArrayAt(economy, "boards")) {
            const std::string code = Text(entry, "idSkis");
            const Board* look = FindBoard(code);
            if (!look) engine::log::Warn("board {} has no model colours in models/boards.json", code);
            const Board colours = look ? *look : Board{code, {0.5f, 0.5f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

            engine::GameObject& board = world.CreateObject("Skis" + code, &templates->transform());
            board.transform().SetLocalPosition(Vec3(slab, "offset", glm::vec3(0.0f)));
            auto& renderer = board.AddComponent<engine::MeshRenderer>();
            renderer.mesh = slabMesh;
            renderer.SetSharedMaterial(FlatMaterial("Skis" + code, colours.slab));
            MeshPart(world, board.transform(), "Stripe", engine::Mesh::Box(Vec3(stripe, "size", {0.2f, 0.02f, 2.2f})),
                     FlatMaterial("Stripe" + code, colours.stripe), Vec3(stripe, "offset", glm::vec3(0.0f)));

            auto& skis = board.AddComponent<SkisController>();
            skis.idSkis = code;
            skis.costSkis = entry.value("costSkis", 0.0f);
            for (const json& price : ArrayAt(entry, "unLockItems")) {
                skis.unLockItems.push_back({price.value("itemId", 0), price.value("count", 0)});
            }
            skis.unlockDesc = Text(entry, "unlockDesc");
            if (const std::string sale = Text(entry, "iconSale"); !sale.empty()) skis.iconSale = engine::Sprite::Named(sale);
            board.AddComponent<ItemAddHero>().setupItem = RecordsForEveryBody(boardsData.value("attach", json::object()));
            board.AddComponent<MagnetController>().typeMagnet = TypeMagnet::hoverboard;
            list.listSkisUse.emplace_back(board);
        }
    }

    engine::GameObject& Point(engine::Transform& parent, const json& node, const char* fallbackName) {
        const std::string name = node.contains("name") ? Text(node, "name") : fallbackName;
        engine::GameObject& point = world.CreateObject(name, &parent);
        point.transform().SetLocalPosition(Vec3(node, "localPosition", glm::vec3(0.0f)));
        return point;
    }

    void BuildHeroes(ListCharacterUse& list) {
        const GameDatabase* tables = GameDatabase::Instance();
        if (!tables) {
            engine::log::Warn("the hero table is not loaded: the catalogue has no heroes");
            return;
        }
        std::vector<int> heroTypesListed;
        for (const HeroData& row : tables->hero.HeroInfo) {
            const json* hero = FindHero(row.heroType);
            const json* cloth = FindCloth(row.id);
            if (!hero || !cloth) {
                engine::log::Warn("cloth {} has no {} in models/characters.json", row.id, hero ? "colours" : "hero body");
            }
            engine::GameObject& model = BuildHero(row, hero ? *hero : json::object(), cloth ? *cloth : json::object());
            list.characterCloths.emplace_back(row.id, model);
            if (std::find(heroTypesListed.begin(), heroTypesListed.end(), row.heroType) == heroTypesListed.end()) {
                heroTypesListed.push_back(row.heroType);
                list.listHeroUse.emplace_back(model);
            }
        }
    }

    engine::GameObject& BuildHero(const HeroData& row, const json& hero, const json& cloth) {
        engine::GameObject& root = world.CreateObject("Hero" + std::to_string(row.id), &templates->transform());
        auto& body = root.AddComponent<engine::Rigidbody>();
        const json bodyData = heroTemplate.value("body", json::object());
        body.useGravity = bodyData.value("useGravity", true);
        body.isKinematic = bodyData.value("isKinematic", false);
        body.freezeRotation = bodyData.value("freezeRotation", true);

        const json colliderData = heroTemplate.value("myCollider", json::object());
        engine::GameObject& collider = Point(root.transform(), colliderData, "MyCollider");
        collider.transform().SetLocalScale(Vec3(colliderData, "localScale", {1.2f, 3.0f, 1.0f}));
        collider.AddComponent<engine::BoxCollider>();

        engine::GameObject& ray = Point(root.transform(), heroTemplate.value("pointCheckRay", json::object()), "PointCheckRay");
        engine::GameObject& show = Point(root.transform(), heroTemplate.value("pointShowHero", json::object()), "PointShowHero");
        engine::GameObject& effect = Point(root.transform(), heroTemplate.value("effectPoint", json::object()), "EffectPoint");
        engine::GameObject& model = Point(root.transform(), heroTemplate.value("model", json::object()), "Model");
        const float scale = hero.value("scale", 1.0f);
        model.transform().SetLocalScale(glm::vec3(scale));

        BuildSkeleton(model, hero, cloth.value("colours", json::object()));

        auto& controller = root.AddComponent<HeroController>();
        controller.codeBody = hero.contains("codeBody") ? Text(hero, "codeBody") : controller.codeBody;
        controller.costHero = static_cast<float>(row.unlockCount);
        controller.unLockItems = {{row.unlockId, row.unlockCount}};
        controller.unlockDesc = row.unlockDesc;
        controller.aniHero = &model.AddComponent<engine::Animation>();
        heroSetup.ApplyTo(controller);
        controller.myCollider = collider;
        controller.pointCheckRay = ray;
        controller.pointShowHero = show;
        controller.effectPoint = effect;

        root.SetLayerRecursively(heroTemplate.contains("layer") ? Text(heroTemplate, "layer") : "RNQ-Hero");
        return root;
    }

    void BuildSkeleton(engine::GameObject& model, const json& hero, const json& colours) {
        std::map<std::string, engine::GameObject*> bones;
        for (const json& bone : ArrayAt(characters, "bones")) {
            const auto parent = bones.find(Text(bone, "parent"));
            engine::Transform& under = parent != bones.end() ? parent->second->transform() : model.transform();
            engine::GameObject& created = world.CreateObject(Text(bone, "name"), &under);
            created.transform().SetLocalPosition(Vec3(bone, "position", glm::vec3(0.0f)));
            bones[created.name()] = &created;
        }
        const std::string hair = hero.contains("hair") ? Text(hero, "hair") : "box";
        for (const json& part : ArrayAt(characters, "parts")) {
            const auto bone = bones.find(Text(part, "bone"));
            if (bone == bones.end()) {
                engine::log::WarnOnce("body part " + Text(part, "name") + " names no bone of the skeleton");
                continue;
            }
            std::string shape = Text(part, "shape");
            if (shape == "hair") shape = hair;
            const std::string colourName = Text(part, "colour");
            MeshPart(world, bone->second->transform(), Text(part, "name"), ShapeMesh(shape, Vec3(part, "size", glm::vec3(0.5f))),
                     FlatMaterial(colourName, Colour(Text(colours, colourName.c_str()))), Vec3(part, "offset", glm::vec3(0.0f)));
        }
        AddSpareBoard(model, bones);
    }

    // The spare board on the hero's back, shown while the hero owns boards and rides none; it
    // takes the look of the board in use.
    void AddSpareBoard(engine::GameObject& model, const std::map<std::string, engine::GameObject*>& bones) {
        const json spare = boardsData.value("spare", json::object());
        const auto back = bones.find(Text(spare, "bone"));
        const auto skisBone = bones.find(Text(boardsData.value("attach", json::object()), "bone"));
        if (back == bones.end() || skisBone == bones.end() || boards.empty()) {
            engine::log::WarnOnce("the spare board has no bone to sit on or no board to show");
            return;
        }
        engine::GameObject& board = MeshPart(world, back->second->transform(), "SpareSkis", slabMesh,
                                             FlatMaterial("SpareSkis", boards.front().slab), Vec3(spare, "localPoint", glm::vec3(0.0f)));
        board.transform().SetLocalEulerAngles(Vec3(spare, "localAngle", glm::vec3(0.0f)));
        board.transform().SetLocalScale(Vec3(spare, "localScale", glm::vec3(1.0f)));
        world.CreateObject("BoardLook", &board.transform()).AddComponent<ChangeMeshHoverboard>().listHoverboard = BoardLooks();
        auto& check = model.AddComponent<CheckUseSkis>();
        check.boneControllSkis = *skisBone->second;
        check.meshShowSkis = board;
    }

    engine::World& world;
    json characters;
    json heroTemplate;
    json itemsData;
    json boardsData;
    json economy;
    HeroSetup heroSetup;
    std::vector<std::string> bodyCodes;
    std::vector<Board> boards;
    std::shared_ptr<const engine::Mesh> slabMesh;
    engine::GameObject* templates = nullptr;
};

}  // namespace

CharacterCatalogue::Built CharacterCatalogue::Build(engine::World& world) { return Builder(world).Build(); }

}  // namespace qv
