/*
 * Turns one authored segment into a tree of game objects centred on the segment's root, whose
 * TerrainInformation is given the containers made below it. Authored distances run from the near
 * end, so CentreZ shifts them back by half the segment's length to get local z. AddPiece picks the
 * maker for a piece and calls itself for the piece's substitute. Visible parts end in AddModel,
 * which takes its materials from a cache kept for the builder's lifetime. The library is held by
 * reference and must outlive the builder.
 */
#include "content/SegmentTemplateBuilder.h"

#include "content/HexColour.h"
#include "content/ShapeMesh.h"
#include "content/TrackEnumNames.h"

#include "run/BarrierController.h"
#include "run/BarrierInformation.h"
#include "run/BonusRoadDown.h"
#include "run/ChangeObjAlpha.h"
#include "run/ItemInformation.h"
#include "run/ItemRoll.h"
#include "run/TerrainInformation.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <numbers>

namespace qv {

// Fills info as the containers come into being. An empty list of pieces or coin lines still gets
// its container, so those four references are set in any case; objectTwoSide and the rails are set
// only when their flags are on.
engine::GameObject& SegmentTemplateBuilder::Build(engine::World& world, const SegmentTemplateData& data,
                                                  engine::Transform* parent) const {
    engine::GameObject& root = world.CreateObject(data.code, parent);
    auto& info = root.AddComponent<TerrainInformation>();
    info.codeTerrain = data.code;
    info.lengthTerrain = data.length;
    info.listTerrainRan = data.alternatives;
    info.percentRan = data.percentAlternative;
    info.supportMenu = data.supportMenu;

    AddGroundAndWalls(world, data, root.transform());
    if (data.twoSide) {
        engine::GameObject& side = world.CreateObject("TwoSide", &root.transform());
        for (const float x : {-11.0f, 11.0f}) {
            // Each house covers 80% of the length: 40 of a segment of 50, which leaves 5 free at
            // each end. On the Default layer it gets no collider from AddBox.
            AddBox(world, "House", side.transform(), {x, 4.0f, 0.0f}, {5.0f, 8.0f, data.length * 0.8f}, "Default");
        }
        info.objectTwoSide = side;
    }

    // Both containers must exist before the first piece is added, because a display's substitute
    // goes under Insteads.
    engine::GameObject& displays = world.CreateObject("Displays", &root.transform());
    engine::GameObject& insteads = world.CreateObject("Insteads", &root.transform());
    for (const auto& piece : data.displays) AddPiece(world, piece, data.length, displays.transform(), insteads.transform());
    for (const auto& piece : data.insteads) AddPiece(world, piece, data.length, insteads.transform(), insteads.transform());
    info.containDisplays = displays;
    info.containInsteads = insteads;

    engine::GameObject& coinDisplays = world.CreateObject("CoinDisplays", &root.transform());
    engine::GameObject& coinInsteads = world.CreateObject("CoinInsteads", &root.transform());
    AddCoinLines(world, data.coinLines, data.length, coinDisplays.transform());
    AddCoinLines(world, data.insteadCoinLines, data.length, coinInsteads.transform());
    info.coinDisplays = coinDisplays;
    info.coinInsteads = coinInsteads;

    if (data.rails) AddRails(world, data, root.transform(), info);
    return root;
}

// The walls do not depend on data.ground: a segment without a floor still has its sides.
void SegmentTemplateBuilder::AddGroundAndWalls(engine::World& world, const SegmentTemplateData& data,
                                               engine::Transform& root) const {
    if (data.ground) {
        AddBox(world, "Ground", root, {0.0f, -library.groundThickness / 2.0f, 0.0f},
               {library.groundWidth, library.groundThickness, data.length}, library.groundLayer, library.groundColour);
    }
    for (const bool left : {true, false}) {
        const float x = left ? -library.wallX : library.wallX;
        engine::GameObject& wall = AddBox(world, left ? "WallLeft" : "WallRight", root,
                                          {x, library.wallHeight / 2.0f, 0.0f},
                                          {library.wallThickness, library.wallHeight, data.length}, library.wallLayer,
                                          library.wallColour);
        auto& barrier = wall.AddComponent<BarrierInformation>();
        barrier.isWallLeft = left;
        barrier.isWallRight = !left;
        barrier.neverDestroy = true;
        // A wall is a single object and so its own parentBarrier; an obstacle's boxes name their
        // common root instead.
        barrier.parentBarrier = wall;
    }
}

// Returns null, and builds no substitute, when the kind is neither one of the three names tested
// here nor known to the library. Those names come first, so a library kind called item, gate or
// coinGroup is not reached. A substitute may have a substitute of its own, which the recursion
// also puts under substitutes.
engine::GameObject* SegmentTemplateBuilder::AddPiece(engine::World& world, const SegmentPieceData& piece,
                                                     float segmentLength, engine::Transform& container,
                                                     engine::Transform& substitutes) const {
    engine::GameObject* made = nullptr;
    if (piece.kind == "item" || piece.kind == "gate") {
        made = &AddPickup(world, piece, segmentLength, container);
    } else if (piece.kind == "coinGroup") {
        made = &AddCoinGroup(world, piece, segmentLength, container);
    } else if (const PieceKindData* kind = library.FindKind(piece.kind)) {
        made = kind->isBarrier ? &AddObstacle(world, piece, *kind, segmentLength, container)
                               : &AddScenery(world, piece, *kind, segmentLength, container);
    }
    if (!made || !piece.substitute) return made;
    // The substitute waits among the insteads (hidden and put back at each lay-out) until its
    // piece does not show and arms it in its place.
    engine::GameObject* other = AddPiece(world, *piece.substitute, segmentLength, substitutes, substitutes);
    if (!other) return made;
    // The link goes on whichever component the maker put on the piece's root: BarrierController
    // from AddObstacle, ItemInformation from AddPickup.
    if (auto* barrier = made->GetComponent<BarrierController>()) barrier->objectOther = *other;
    if (auto* item = made->GetComponent<ItemInformation>()) item->objectOther = *other;
    return made;
}

// The root holds the position and the one BarrierController; each lane's box points back to it
// through parentBarrier, so a box in any lane leads to the same obstacle. A kind with a sideX
// ignores the authored lanes: the root itself moves to the side and carries one box of the kind's
// full size.
engine::GameObject& SegmentTemplateBuilder::AddObstacle(engine::World& world, const SegmentPieceData& piece,
                                                        const PieceKindData& kind, float segmentLength,
                                                        engine::Transform& container) const {
    const std::string name = kind.objectName.empty() ? piece.kind : kind.objectName;
    engine::GameObject& root = world.CreateObject(name, &container);
    const float rootY = kind.startY.value_or(0.0f);
    float rootX = 0.0f;
    // Whatever is not "right" counts as left: with sideX 4 the root lies at x 4 or at -4. The wall
    // flags below follow the same rule.
    if (kind.sideX != 0.0f) rootX = piece.side == "right" ? kind.sideX : -kind.sideX;
    // In a segment of 50, a piece at 10 that is 4 long is centred at -25 + 10 + 2 = -13 and spans
    // -15 to -11.
    root.transform().SetLocalPosition({rootX, rootY, CentreZ(segmentLength, piece.at, kind.size.z)});

    auto& controller = root.AddComponent<BarrierController>();
    controller.barrierType = kind.barrierType;
    controller.lengthBarrier = kind.size.z;
    controller.percentShow = piece.percentShow;
    // A value authored on the piece wins even when it is 0; the kind's value serves only when the
    // piece gives none.
    controller.speedMove = piece.speedMove.value_or(kind.speedMove);
    controller.farMoreHide = kind.farMoreHide;
    controller.percentPlay = piece.percentPlay.value_or(kind.percentPlay);
    controller.distancePlay = kind.distancePlay;
    if (!kind.horn.empty()) controller.audioHorn = engine::AudioClipLibrary::Of(world).Get(kind.horn);

    const glm::vec3 size{library.colliderWidth, kind.size.y, kind.size.z};
    // Lane 0 has x 0, so the lights and coins below, which use the first lane, stay on a side
    // obstacle's centre.
    const std::vector<int> lanes = kind.sideX != 0.0f ? std::vector<int>{0} : piece.lanes;
    for (const int lane : lanes) {
        const float x = kind.sideX != 0.0f ? 0.0f : LaneX(lane);
        const glm::vec3 boxSize = kind.sideX != 0.0f ? kind.size : size;
        engine::GameObject& box = AddBox(world, "Collider", root.transform(), {x, kind.bottom + boxSize.y / 2.0f, 0.0f},
                                         boxSize, kind.layer, kind.colour);
        if (kind.ramp) {
            // A slope from the ground to the top over the ramp's length, its top edge at the far end.
            const float angle = std::atan2(kind.size.y, kind.size.z) * 180.0f / std::numbers::pi_v<float>;
            // These calls replace the upright pose that AddBox gave. A ramp 3 high and 4 long is
            // tilted by about 36.9 degrees and scaled to the hypotenuse, 5. A collider on the box
            // tilts with it, being on the same object.
            box.transform().SetLocalEulerAngles({-angle, 0.0f, 0.0f});
            box.transform().SetLocalPosition({x, kind.size.y / 2.0f, 0.0f});
            box.transform().SetLocalScale(
                {size.x, 0.2f, std::sqrt(kind.size.y * kind.size.y + kind.size.z * kind.size.z)});
        }
        auto& information = box.AddComponent<BarrierInformation>();
        information.typeBarrier = kind.typeBarrier;
        information.typeFalling = kind.typeFalling;
        information.supportSkis = kind.supportSkis;
        if (kind.wall) {
            information.isWallLeft = piece.side != "right";
            information.isWallRight = piece.side == "right";
        }
        information.parentBarrier = root;
        if (kind.roof) {
            // Placed under the root, not under the scaled box, so that its size is not stretched.
            // The slab is 0.1 thick and centred 0.05 above the top, so its underside rests on the
            // box.
            AddBox(world, "Roof", root.transform(), {x, kind.bottom + kind.size.y + 0.05f, 0.0f},
                   {library.colliderWidth, 0.1f, kind.size.z}, "RNQ-Roof");
        }
        if (kind.roll != 0.0f) {
            auto& roller = world.CreateObject("Roller", &box.transform()).AddComponent<ItemRoll>();
            roller.MoveSpeed = kind.roll;
        }
    }
    if (kind.lights) {
        engine::GameObject& lights = world.CreateObject("Lights", &root.transform());
        lights.transform().SetLocalPosition({LaneX(lanes.front()), 2.0f, -kind.size.z / 2.0f});
        controller.listLights = lights;
    }
    if (piece.coinsOnTop > 0) {
        engine::GameObject& line = world.CreateObject("CoinLine", &root.transform());
        const float topY = kind.bottom + kind.size.y + library.coinHeight;
        for (int i = 0; i < piece.coinsOnTop; ++i) {
            // The first coin lies half a spacing in from the near end: on an obstacle 10 long with
            // a spacing of 2, z runs -4, -2, 0 and on. The count alone ends the row, not the
            // obstacle's length.
            const float z = -kind.size.z / 2.0f + library.coinSpacing * (static_cast<float>(i) + 0.5f);
            AddCoin(world, line.transform(), {LaneX(lanes.front()), topY, z});
        }
    }
    return root;
}

// A positive roofLength replaces the kind's length, and the centre moves with it so that the near
// end stays put: in a segment of 50 with at 10, a length of 20 is centred at -5 and one of 30 at
// 0, both starting at -15.
engine::GameObject& SegmentTemplateBuilder::AddScenery(engine::World& world, const SegmentPieceData& piece,
                                                       const PieceKindData& kind, float segmentLength,
                                                       engine::Transform& container) const {
    const float length = piece.roofLength > 0.0f ? piece.roofLength : kind.size.z;
    engine::GameObject& root = world.CreateObject(piece.kind, &container);
    root.transform().SetLocalPosition({0.0f, 0.0f, CentreZ(segmentLength, piece.at, length)});
    // A box at least as wide as the ground is made once in the middle; one per lane would stack
    // overlapping copies.
    const bool acrossTrack = kind.size.x >= library.groundWidth;
    const std::vector<int> lanes = acrossTrack ? std::vector<int>{0} : piece.lanes;
    for (const int lane : lanes) {
        const float x = acrossTrack ? 0.0f : LaneX(lane);
        AddBox(world, "Box", root.transform(), {x, kind.bottom + kind.size.y / 2.0f, 0.0f},
               {kind.size.x, kind.size.y, length}, kind.layer, kind.colour);
    }
    if (kind.curtain) {
        // Must follow the loop: the root has no renderer of its own, so the search finds one only
        // among the boxes. It takes a single renderer, even when there are boxes in several lanes.
        if (auto* renderer = root.GetComponentInChildren<engine::MeshRenderer>(true)) {
            root.AddComponent<ChangeObjAlpha>().ps = *renderer;
        }
    }
    if (kind.sinking) {
        auto& sink = root.AddComponent<BonusRoadDown>();
        sink.parentTran = root;
    }
    return root;
}

// A gate is just a trigger across the ground's width and returns before a model is made. An item
// is centred in its first lane, and its shape and colour are looked up by the authored text, not
// by the parsed type.
engine::GameObject& SegmentTemplateBuilder::AddPickup(engine::World& world, const SegmentPieceData& piece,
                                                      float segmentLength, engine::Transform& container) const {
    // A type name missing from the table becomes a coin, and the object is named accordingly.
    const TypeItems type = TrackEnumNames::ParseTypeItems(piece.itemType).value_or(TypeItems::coin);
    const bool gate = piece.kind == "gate";
    engine::GameObject& root = world.CreateObject(std::string(TrackEnumNames::Name(type)), &container);
    const float x = gate ? 0.0f : LaneX(piece.lanes.front());
    // A pickup counts as 1 long: at 10 in a segment of 50 gives z -14.5. Centred at y 3, the
    // gate's trigger of height 6 starts at the ground.
    root.transform().SetLocalPosition({x, gate ? 3.0f : library.coinHeight, CentreZ(segmentLength, piece.at, 1.0f)});
    root.SetLayer("Default");
    auto& item = root.AddComponent<ItemInformation>();
    item.typeItem = type;
    item.percentShow = piece.percentShow;
    if (gate) {
        auto& trigger = root.AddComponent<engine::BoxCollider>();
        trigger.size = {library.groundWidth, 6.0f, 1.0f};
        trigger.isTrigger = true;
        return root;
    }
    auto& trigger = root.AddComponent<engine::SphereCollider>();
    trigger.radius = 0.8f;
    trigger.isTrigger = true;
    engine::GameObject& model = world.CreateObject("Model", &root.transform());
    AddModel(model, library.ItemShape(piece.itemType), library.ItemColour(piece.itemType));
    item.meshShow = model;
    if (type == TypeItems::pitGoldBag) {
        // Made after Model, so that Model stays the first child.
        engine::GameObject& bag = world.CreateObject("Bag", &root.transform());
        item.bag = bag;
    }
    return root;
}

engine::GameObject& SegmentTemplateBuilder::AddCoinGroup(engine::World& world, const SegmentPieceData& piece,
                                                         float segmentLength, engine::Transform& container) const {
    engine::GameObject& group = world.CreateObject("CoinGroup", &container);
    // A count of 0 is treated as one spacing long and leaves the group empty. Four coins at a
    // spacing of 2 give a length of 8 and z -3, -1, 1 and 3, even about the group's centre.
    const float length = library.coinSpacing * static_cast<float>(std::max(piece.count, 1));
    group.transform().SetLocalPosition({0.0f, 0.0f, CentreZ(segmentLength, piece.at, length)});
    for (int i = 0; i < piece.count; ++i) {
        const float z = -length / 2.0f + library.coinSpacing * (static_cast<float>(i) + 0.5f);
        AddCoin(world, group.transform(), {LaneX(piece.lanes.front()), library.coinHeight, z});
    }
    return group;
}

// The tilt is confined to CoinMesh, so CoinShow, which meshShow refers to, keeps a neutral
// rotation. percentShow is not set and stays at ItemInformation's own default.
engine::GameObject& SegmentTemplateBuilder::AddCoin(engine::World& world, engine::Transform& parent,
                                                    const glm::vec3& localPosition) const {
    engine::GameObject& coin = world.CreateObject("Coin", &parent);
    coin.transform().SetLocalPosition(localPosition);
    auto& item = coin.AddComponent<ItemInformation>();
    item.typeItem = TypeItems::coin;
    auto& trigger = coin.AddComponent<engine::SphereCollider>();
    trigger.radius = library.coinRadius;
    trigger.isTrigger = true;
    engine::GameObject& visible = world.CreateObject("CoinShow", &coin.transform());
    engine::GameObject& mesh = world.CreateObject("CoinMesh", &visible.transform());
    mesh.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // a gold disc facing the hero
    AddModel(mesh, "disc", library.ItemColour("coin"));
    item.meshShow = visible;
    return coin;
}

// Unlike a group, a line puts its first coin exactly at line.at: in a segment of 50 with at 5 and
// a spacing of 2, z runs -20, -18, -16.
void SegmentTemplateBuilder::AddCoinLines(engine::World& world, const std::vector<CoinLineData>& lines,
                                          float segmentLength, engine::Transform& container) const {
    int index = 0;
    for (const auto& line : lines) {
        // Numbering restarts at 0 in each call, so a name is unique only within its container; a
        // line without coins still takes a number.
        engine::GameObject& holder = world.CreateObject("CoinLine" + std::to_string(index++), &container);
        const float y = line.y.value_or(library.coinHeight);
        for (int i = 0; i < line.count; ++i) {
            const float z = -segmentLength / 2.0f + line.at + library.coinSpacing * static_cast<float>(i);
            AddCoin(world, holder.transform(), {LaneX(line.lane), y, z});
        }
    }
}

// Both slabs reach from y 0 to 0.1. The full-length one uses the ground layer and so gets a
// collider unless that layer is Default; the short one is on Default and has none.
void SegmentTemplateBuilder::AddRails(engine::World& world, const SegmentTemplateData& data, engine::Transform& root,
                                      TerrainInformation& info) const {
    engine::GameObject& all = AddBox(world, "AllTiegui", root, {0.0f, 0.05f, 0.0f}, {library.groundWidth, 0.1f, data.length},
                                     library.groundLayer);
    engine::GameObject& part = AddBox(world, "PartTiegui", root, {0.0f, 0.05f, 0.0f}, {library.groundWidth, 0.1f, 2.0f},
                                      "Default");
    info.allTiegui = all;
    info.partTiegui = part;
}

// The transform's scale does the sizing, so whatever is parented to the box is stretched too;
// parts that must keep their size belong under an unscaled root. The collider gets no size here
// and relies on the same scale.
engine::GameObject& SegmentTemplateBuilder::AddBox(engine::World& world, std::string name, engine::Transform& parent,
                                                   const glm::vec3& centre, const glm::vec3& size,
                                                   const std::string& layer, const std::string& colour) const {
    engine::GameObject& box = world.CreateObject(std::move(name), &parent);
    box.transform().SetLocalPosition(centre);
    box.transform().SetLocalScale(size);
    box.SetLayer(layer);
    if (layer != "Default") box.AddComponent<engine::BoxCollider>();
    AddModel(box, "box", colour);
    return box;
}

void SegmentTemplateBuilder::AddModel(engine::GameObject& go, const std::string& shape, const std::string& colour) const {
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = ShapeMesh::Of(shape);
    renderer.SetSharedMaterial(MaterialFor(colour));
}

// The key is the text as written, so the same colour in another letter case gets a second
// material. Text that does not parse is cached as white under its own key. The const build methods
// write to this cache, so one builder must not serve two threads at once.
std::shared_ptr<engine::Material> SegmentTemplateBuilder::MaterialFor(const std::string& colour) const {
    if (auto found = materials.find(colour); found != materials.end()) return found->second;
    const std::optional<glm::vec4> parsed = HexColour::Parse(colour);
    if (!parsed) engine::log::WarnOnce("segments: colour \"" + colour + "\" is not #rrggbb; white is used");
    const glm::vec4 rgba = parsed.value_or(glm::vec4(1.0f));
    auto material = std::make_shared<engine::Material>("Flat " + colour);
    material->color = rgba;
    materials.emplace(colour, material);
    return material;
}

}  // namespace qv
