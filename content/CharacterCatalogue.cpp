/*
 * Turns the model files, the economy's board list and the hero table into template objects that
 * the game later copies. A single-use Builder parses the files in its constructor, caching body
 * codes, board colours and one shared slab mesh, and then creates worn items, boards and heroes
 * under a switched-off parent. The lists of what may exist come from the economy and the hero
 * table, while the model files only supply looks, so a board or cloth without a look still gets a
 * template. Small helpers read optional values with fallbacks, which lets incomplete model data
 * pass through to the end.
 */
#include "content/CharacterCatalogue.h"

#include "content/AssetJson.h"
#include "content/HexColour.h"
#include "content/HeroSetup.h"
#include "content/ShapeMesh.h"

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

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace qv {
namespace {

using Need = AssetJson::Need;
constexpr Need kOptional = Need::optional;

glm::vec3 Vec3(const AssetJson& node, const char* key, const glm::vec3& fallback) {
    return node.Get(key, fallback, kOptional);
}

// A missing key reads as an empty string, which callers use as "not set", for example for the sale
// icon.
std::string Text(const AssetJson& node, const char* key) { return node.Get(key, std::string(), kOptional); }

// "#rrggbb" to an opaque colour; magenta, with a line in the log, for anything else.
glm::vec4 Colour(const std::string& text) {
    // The length is checked before parsing: '#' and six digits make 7 characters. A nine-character
    // "#rrggbbaa" or a missing colour therefore ends up magenta without Parse being asked.
    const auto colour = text.size() == 7 ? HexColour::Parse(text) : std::nullopt;
    if (colour) return *colour;
    engine::log::WarnOnce("model colour \"" + text + "\" is not of the form #rrggbb");
    return {1.0f, 0.0f, 1.0f, 1.0f};
}

// A worn item's part names its colour itself.
glm::vec4 OwnColour(const AssetJson& part) { return Colour(Text(part, "colour")); }

// Makes a new material on each call, even for a name used before, so changing the colour of one
// part's material leaves the other parts alone.
std::shared_ptr<engine::Material> FlatMaterial(const std::string& name, const glm::vec4& colour) {
    auto material = std::make_shared<engine::Material>(name);
    material->color = colour;
    return material;
}

// Creates a child with a renderer and places it by offset only. The part is returned so that a
// caller can also turn and scale it, as AddSpareBoard does.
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
void AddParts(engine::World& world, engine::Transform& parent, const std::vector<AssetJson>& parts,
              ColourOf colourOf) {
    // Counts named parts too, so the number is the position in the list: an unnamed third part is
    // called "Part2" even if the first two have names.
    int index = 0;
    for (const AssetJson& part : parts) {
        const std::string name = part.Get("name", "Part" + std::to_string(index), kOptional);
        MeshPart(world, parent, name, ShapeMesh::Sized(Text(part, "shape"), Vec3(part, "size", glm::vec3(0.5f))),
                 FlatMaterial(name, colourOf(part)), Vec3(part, "offset", glm::vec3(0.0f)));
        ++index;
    }
}

// The colours of one entry of models/boards.json, already parsed. `code` is matched against the
// idSkis of the economy's boards.
struct Board {
    std::string code;
    glm::vec4 slab{1.0f};
    glm::vec4 stripe{1.0f};
};

// Holds the parsed files and the caches for one Build call. The constructor creates no objects
// itself in its body; the Build methods do that, and they rely on bodyCodes, boards and slabMesh
// being filled by then.
class Builder final {
public:
    explicit Builder(engine::World& w)
        : world(w),
          characters(AssetJson::Load(w.paths().assetsDir, "models/characters.json")),
          heroTemplate(AssetJson::Load(w.paths().assetsDir, "models/hero_template.json")),
          itemsData(AssetJson::Load(w.paths().assetsDir, "models/items.json")),
          boardsData(AssetJson::Load(w.paths().assetsDir, "models/boards.json")),
          economy(AssetJson::Load(w.paths().assetsDir, "tuning/economy.json")),
          heroSetup(HeroSetup::Load(w)) {
        // Collected once here because RecordsForEveryBody walks the codes again for each item and
        // each board.
        for (const AssetJson& hero : characters.List("heroes")) {
            bodyCodes.push_back(Text(hero, "codeBody"));
        }
        for (const AssetJson& board : boardsData.List("boards")) {
            boards.push_back({Text(board, "idSkis"), Colour(Text(board, "slab")), Colour(Text(board, "stripe"))});
        }
        // One mesh serves the board templates, the looks of BoardLooks and the spare boards, so a
        // new slab size in the file changes them all together.
        slabMesh = engine::Mesh::Box(Vec3(boardsData.Object("slab", kOptional), "size", {0.9f, 0.12f, 2.4f}));
    }

    CharacterCatalogue::Built Build() {
        // Lives until Build returns, so all objects created below fall within the batch.
        engine::World::CreationBatch batch(world);
        engine::GameObject& root = world.CreateObject("ListCharacterUse");
        // Must be set before BuildItems, BuildBoards and BuildHeroes, which use the pointer
        // without a null check. It is switched off while still empty, so no template is ever
        // created under an active parent.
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
    // The first matching entry wins. An entry without a heroType counts as type 0. The result is a
    // copy, empty when nothing matches.
    std::optional<AssetJson> FindHero(int heroType) const {
        for (const AssetJson& hero : characters.List("heroes")) {
            if (hero.Get("heroType", 0, kOptional) == heroType) return hero;
        }
        return std::nullopt;
    }
    std::optional<AssetJson> FindCloth(int clothId) const {
        for (const AssetJson& cloth : characters.List("cloths")) {
            if (cloth.Get("id", 0, kOptional) == clothId) return cloth;
        }
        return std::nullopt;
    }
    // The pointer leads into `boards`, which only the constructor fills, so it stays valid while
    // the Builder lives. Null means that the code has no entry.
    const Board* FindBoard(const std::string& code) const {
        for (const Board& board : boards) {
            if (board.code == code) return &board;
        }
        return nullptr;
    }

    // One record per hero body code, all alike: the bodies share their skeleton.
    std::vector<SetupItemBody> RecordsForEveryBody(const AssetJson& attach) const {
        std::vector<SetupItemBody> records;
        for (const std::string& code : bodyCodes) {
            // Only the code differs between records: three body codes give three records with the
            // same bone and pose. Without pose values the item sits on the bone's origin,
            // unrotated and at scale 1.
            records.push_back({code, Text(attach, "bone"), Vec3(attach, "localPoint", glm::vec3(0.0f)),
                               Vec3(attach, "localAngle", glm::vec3(0.0f)), Vec3(attach, "localScale", glm::vec3(1.0f))});
        }
        return records;
    }

    // Makes one template per item: its own parts first, then named child objects with parts of
    // their own, then the components. An item without parts still gets a template.
    void BuildItems(CharacterCatalogue::Built& built) {
        for (const AssetJson& item : itemsData.List("items")) {
            const std::string name = Text(item, "name");
            engine::GameObject& model = world.CreateObject(name, &templates->transform());
            AddParts(world, model.transform(), item.List("parts", kOptional), OwnColour);
            for (const AssetJson& child : item.List("children", kOptional)) {
                engine::GameObject& sub = world.CreateObject(Text(child, "name"), &model.transform());
                AddParts(world, sub.transform(), child.List("parts", kOptional), OwnColour);
                // A child is shown unless the file says otherwise.
                sub.SetActive(child.Get("active", true, kOptional));
            }
            model.AddComponent<ItemAddHero>().setupItem = RecordsForEveryBody(item);
            const std::string magnet = Text(item, "magnet");
            // These two words are the only ones that add a magnet component; with other text, or
            // none, the item goes without one.
            if (magnet == "magnet" || magnet == "sneaker") {
                model.AddComponent<MagnetController>().typeMagnet = magnet == "magnet" ? TypeMagnet::magnet : TypeMagnet::sneaker;
            }
            // The map is keyed by name, so a repeated name makes the later model the one that can
            // be found, while the earlier one still exists under the templates.
            built.items[name] = model;
        }
    }

    // Mesh entries for every board code, so a board model shows the board in use.
    std::vector<SetupMeshHoverboard> BoardLooks() const {
        std::vector<SetupMeshHoverboard> looks;
        // The mesh is shared but each look gets its own material. The entries follow the order of
        // models/boards.json, not that of the economy list.
        for (const Board& board : boards) looks.emplace_back(board.code, slabMesh, FlatMaterial("Skis" + board.code, board.slab));
        return looks;
    }

    // Walks the economy's list, so a board that appears only in models/boards.json gets no
    // template here, though it does appear in BoardLooks.
    void BuildBoards(ListCharacterUse& list) {
        const AssetJson slab = boardsData.Object("slab", kOptional);
        const AssetJson stripe = boardsData.Object("stripe", kOptional);
        for (const AssetJson& entry : economy.List("boards")) {
            const std::string code = Text(entry, "idSkis");
            const Board* look = FindBoard(code);
            if (!look) engine::log::Warn("board {} has no model colours in models/boards.json", code);
            // A board without a look is kept, with a grey slab and a white stripe, so that its
            // price and unlock items still reach the list.
            const Board colours = look ? *look : Board{code, {0.5f, 0.5f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

            engine::GameObject& board = world.CreateObject("Skis" + code, &templates->transform());
            board.transform().SetLocalPosition(Vec3(slab, "offset", glm::vec3(0.0f)));
            auto& renderer = board.AddComponent<engine::MeshRenderer>();
            renderer.mesh = slabMesh;
            // The slab is drawn by the board object itself and the stripe is its child, so the
            // stripe follows whenever the board is moved or attached.
            renderer.SetSharedMaterial(FlatMaterial("Skis" + code, colours.slab));
            MeshPart(world, board.transform(), "Stripe", engine::Mesh::Box(Vec3(stripe, "size", {0.2f, 0.02f, 2.2f})),
                     FlatMaterial("Stripe" + code, colours.stripe), Vec3(stripe, "offset", glm::vec3(0.0f)));

            auto& skis = board.AddComponent<SkisController>();
            skis.idSkis = code;
            skis.costSkis = entry.Get("costSkis", 0.0f, kOptional);
            for (const AssetJson& price : entry.List("unLockItems", kOptional)) {
                skis.unLockItems.push_back({price.Get("itemId", 0, kOptional), price.Get("count", 0, kOptional)});
            }
            skis.unlockDesc = Text(entry, "unlockDesc");
            // Without a name the controller's iconSale is left as it was constructed.
            if (const std::string sale = Text(entry, "iconSale"); !sale.empty()) skis.iconSale = engine::Sprite::Named(sale);
            // All boards share the one "attach" entry, so moving it shifts each board on each hero
            // body.
            board.AddComponent<ItemAddHero>().setupItem = RecordsForEveryBody(boardsData.Object("attach", kOptional));
            board.AddComponent<MagnetController>().typeMagnet = TypeMagnet::hoverboard;
            list.listSkisUse.emplace_back(board);
        }
    }

    // Creates an empty child that marks a place. The fallback name applies when the node has none,
    // and a missing position means the parent's origin.
    engine::GameObject& Point(engine::Transform& parent, const AssetJson& node, const char* fallbackName) {
        const std::string name = node.Get("name", fallbackName, kOptional);
        engine::GameObject& point = world.CreateObject(name, &parent);
        point.transform().SetLocalPosition(Vec3(node, "localPosition", glm::vec3(0.0f)));
        return point;
    }

    void BuildHeroes(ListCharacterUse& list) {
        const GameDatabase* tables = GameDatabase::Instance();
        // Items and boards are already built at this point, so without the tables only the two
        // hero lists stay empty.
        if (!tables) {
            engine::log::Warn("the hero table is not loaded: the catalogue has no heroes");
            return;
        }
        std::vector<int> heroTypesListed;
        for (const HeroData& row : tables->hero.HeroInfo) {
            // Two separate lookups: the body goes by the row's heroType and the colours by the
            // row's id, so several cloths can share one body.
            const std::optional<AssetJson> hero = FindHero(row.heroType);
            const std::optional<AssetJson> cloth = FindCloth(row.id);
            if (!hero || !cloth) {
                // Names one gap per row: "colours" if the body was found, otherwise "hero body",
                // even when both are missing. The row is still built, with empty nodes in place of
                // what was not found.
                engine::log::Warn("cloth {} has no {} in models/characters.json", row.id, hero ? "colours" : "hero body");
            }
            engine::GameObject& model = BuildHero(row, hero.value_or(AssetJson()), cloth.value_or(AssetJson()));
            list.characterCloths.emplace_back(row.id, model);
            // The first row of each type supplies the model that stands for the hero. Rows with
            // types 1, 1, 2 add three cloths but only two heroes, whose models are those of the
            // first and third rows.
            if (std::find(heroTypesListed.begin(), heroTypesListed.end(), row.heroType) == heroTypesListed.end()) {
                heroTypesListed.push_back(row.heroType);
                list.listHeroUse.emplace_back(model);
            }
        }
    }

    // The root carries the rigid body and the controller, while the visible skeleton hangs under
    // the "Model" child. Collider and points are siblings of that child, so a hero's scale changes
    // the look but not the collision size.
    engine::GameObject& BuildHero(const HeroData& row, const AssetJson& hero, const AssetJson& cloth) {
        engine::GameObject& root = world.CreateObject("Hero" + std::to_string(row.id), &templates->transform());
        auto& body = root.AddComponent<engine::Rigidbody>();
        const AssetJson bodyData = heroTemplate.Object("body", kOptional);
        body.useGravity = bodyData.Get("useGravity", true, kOptional);
        body.isKinematic = bodyData.Get("isKinematic", false, kOptional);
        body.freezeRotation = bodyData.Get("freezeRotation", true, kOptional);

        const AssetJson colliderData = heroTemplate.Object("myCollider", kOptional);
        engine::GameObject& collider = Point(root.transform(), colliderData, "MyCollider");
        // The object's scale sizes the collider; the BoxCollider's own values are left untouched.
        collider.transform().SetLocalScale(Vec3(colliderData, "localScale", {1.2f, 3.0f, 1.0f}));
        collider.AddComponent<engine::BoxCollider>();

        engine::GameObject& ray = Point(root.transform(), heroTemplate.Object("pointCheckRay", kOptional), "PointCheckRay");
        engine::GameObject& show = Point(root.transform(), heroTemplate.Object("pointShowHero", kOptional), "PointShowHero");
        engine::GameObject& effect = Point(root.transform(), heroTemplate.Object("effectPoint", kOptional), "EffectPoint");
        engine::GameObject& model = Point(root.transform(), heroTemplate.Object("model", kOptional), "Model");
        const float scale = hero.Get("scale", 1.0f, {0.01, 100.0}, kOptional);
        model.transform().SetLocalScale(glm::vec3(scale));

        BuildSkeleton(model, hero, cloth.Object("colours", kOptional));

        auto& controller = root.AddComponent<HeroController>();
        // The controller's own value is passed as the fallback, so a hero without a body code
        // keeps that default.
        controller.codeBody = hero.Get("codeBody", controller.codeBody, kOptional);
        // The row's count is used twice: as the plain cost and as the amount of the single unlock
        // item. A row with count 50 gives a cost of 50 and 50 of item unlockId.
        controller.costHero = static_cast<float>(row.unlockCount);
        controller.unLockItems = {{row.unlockId, row.unlockCount}};
        controller.unlockDesc = row.unlockDesc;
        controller.aniHero = &model.AddComponent<engine::Animation>();
        // Comes before the four object references below, so they hold whatever the setup writes.
        heroSetup.ApplyTo(controller);
        controller.myCollider = collider;
        controller.pointCheckRay = ray;
        controller.pointShowHero = show;
        controller.effectPoint = effect;

        // Done last so that it reaches the collider, the points, the bones, the body parts and the
        // spare board; objects added later would miss the layer.
        root.SetLayerRecursively(heroTemplate.Get("layer", "RNQ-Hero", kOptional));
        return root;
    }

    // Works in passes: first all bones, then the parts hung on them by bone name, then the spare
    // board, which needs the finished bone map.
    void BuildSkeleton(engine::GameObject& model, const AssetJson& hero, const AssetJson& colours) {
        std::map<std::string, engine::GameObject*> bones;
        for (const AssetJson& bone : characters.List("bones")) {
            // Looks only among bones already created, so the file must list a parent before its
            // children. A bone whose parent is absent or comes later hangs directly under the
            // model, and its position then counts from there.
            const auto parent = bones.find(Text(bone, "parent"));
            engine::Transform& under = parent != bones.end() ? parent->second->transform() : model.transform();
            engine::GameObject& created = world.CreateObject(Text(bone, "name"), &under);
            created.transform().SetLocalPosition(Vec3(bone, "position", glm::vec3(0.0f)));
            bones[created.name()] = &created;
        }
        const std::string hair = hero.Get("hair", "box", kOptional);
        for (const AssetJson& part : characters.List("parts")) {
            const auto bone = bones.find(Text(part, "bone"));
            if (bone == bones.end()) {
                engine::log::WarnOnce("body part " + Text(part, "name") + " names no bone of the skeleton");
                continue;
            }
            std::string shape = Text(part, "shape");
            // "hair" in the shared part list stands for the hero's own hair shape, which is how
            // heroes with the same parts can differ.
            if (shape == "hair") shape = hair;
            const std::string colourName = Text(part, "colour");
            // The part holds a colour's name, not the colour: it is looked up in the cloth's own
            // table, so one part list serves all cloths. A name missing from that table shows as
            // magenta.
            MeshPart(world, bone->second->transform(), Text(part, "name"), ShapeMesh::Sized(shape, Vec3(part, "size", glm::vec3(0.5f))),
                     FlatMaterial(colourName, Colour(colours.Get(colourName, std::string(), kOptional))), Vec3(part, "offset", glm::vec3(0.0f)));
        }
        AddSpareBoard(model, bones);
    }

    // The spare board on the hero's back, shown while the hero owns boards and rides none; it
    // takes the look of the board in use.
    void AddSpareBoard(engine::GameObject& model, const std::map<std::string, engine::GameObject*>& bones) {
        const AssetJson spare = boardsData.Object("spare", kOptional);
        const auto back = bones.find(Text(spare, "bone"));
        const auto skisBone = bones.find(Text(boardsData.Object("attach", kOptional), "bone"));
        // Everything is checked before anything is created, so a hero gets the whole spare board
        // or none of it. The last test also protects boards.front() below.
        if (back == bones.end() || skisBone == bones.end() || boards.empty()) {
            engine::log::WarnOnce("the spare board has no bone to sit on or no board to show");
            return;
        }
        // The first board's colour is only the starting look.
        engine::GameObject& board = MeshPart(world, back->second->transform(), "SpareSkis", slabMesh,
                                             FlatMaterial("SpareSkis", boards.front().slab), Vec3(spare, "localPoint", glm::vec3(0.0f)));
        board.transform().SetLocalEulerAngles(Vec3(spare, "localAngle", glm::vec3(0.0f)));
        board.transform().SetLocalScale(Vec3(spare, "localScale", glm::vec3(1.0f)));
        world.CreateObject("BoardLook", &board.transform()).AddComponent<ChangeMeshHoverboard>().listHoverboard = BoardLooks();
        auto& check = model.AddComponent<CheckUseSkis>();
        // Two different bones are involved: this is the one from "attach", where a board in use is
        // fixed, while the spare mesh hangs on the one from "spare".
        check.boneControllSkis = *skisBone->second;
        check.meshShowSkis = board;
    }

    engine::World& world;
    AssetJson characters;
    AssetJson heroTemplate;
    AssetJson itemsData;
    AssetJson boardsData;
    AssetJson economy;
    // Loaded once and applied to each hero template.
    HeroSetup heroSetup;
    std::vector<std::string> bodyCodes;
    std::vector<Board> boards;
    std::shared_ptr<const engine::Mesh> slabMesh;
    // Null until Build creates the object; owned by the world.
    engine::GameObject* templates = nullptr;
};

}  // namespace

// The Builder and its parsed files are gone after this statement. The result stays usable because
// it refers to objects of the world, and the shared slab mesh is kept alive by the renderers
// holding it.
CharacterCatalogue::Built CharacterCatalogue::Build(engine::World& world) { return Builder(world).Build(); }

}  // namespace qv
