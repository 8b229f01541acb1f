#pragma once
// SegmentTemplateBuilder: turns an authored segment template into a scene object tree, the way an
// editor would have laid it out:
//
//   <code>            TerrainInformation (code, length, alternatives, menu support)
//     Ground          on the ground layer, top at y 0, the whole length ("RNQ-Terrain")
//     WallLeft/Right  side walls at x = -/+wallX, marked as walls that are never cleared
//     TwoSide         roadside decoration (objectTwoSide)
//     Displays        containDisplays: one root per piece
//     Insteads        containInsteads: insteads and the substitutes of displays
//     CoinDisplays    coinDisplays: coin lines "CoinLine<n>", each holding coins
//     CoinInsteads    coinInsteads
//     AllTiegui / PartTiegui   the rails of a segment with a pit gap
//
// An obstacle is an unscaled root carrying the BarrierController with one child per lane, a unit
// box scaled to the obstacle's size on "RNQ-Barrier" with its BarrierInformation. A pickup is an
// unscaled root with its ItemInformation; its first child is its visible model.
//
// Each box is a unit box scaled to size with a flat-coloured mesh; boxes off the "Default" layer
// carry a box collider. Pickups carry trigger spheres (a coin: radius 0.6), gates trigger boxes.

#include "content/SegmentLibrary.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"

#include <map>
#include <memory>

namespace qv {

class SegmentTemplateBuilder final {
public:
    explicit SegmentTemplateBuilder(const SegmentLibrary& library) : library(library) {}

    engine::GameObject& Build(engine::World& world, const SegmentTemplateData& data, engine::Transform* parent) const;

private:
    void AddGroundAndWalls(engine::World& world, const SegmentTemplateData& data, engine::Transform& root) const;
    engine::GameObject* AddPiece(engine::World& world, const SegmentPieceData& piece, float segmentLength,
                                 engine::Transform& container, engine::Transform& substitutes) const;
    engine::GameObject& AddObstacle(engine::World& world, const SegmentPieceData& piece, const PieceKindData& kind,
                                    float segmentLength, engine::Transform& container) const;
    engine::GameObject& AddScenery(engine::World& world, const SegmentPieceData& piece, const PieceKindData& kind,
                                   float segmentLength, engine::Transform& container) const;
    engine::GameObject& AddPickup(engine::World& world, const SegmentPieceData& piece, float segmentLength,
                                  engine::Transform& container) const;
    engine::GameObject& AddCoinGroup(engine::World& world, const SegmentPieceData& piece, float segmentLength,
                                     engine::Transform& container) const;
    engine::GameObject& AddCoin(engine::World& world, engine::Transform& parent, const glm::vec3& localPosition) const;
    void AddCoinLines(engine::World& world, const std::vector<CoinLineData>& lines, float segmentLength,
                      engine::Transform& container) const;
    void AddRails(engine::World& world, const SegmentTemplateData& data, engine::Transform& root,
                  class TerrainInformation& info) const;
    // A unit box scaled to `size`, centred at `centre` under `parent`, on `layer`.
    engine::GameObject& AddBox(engine::World& world, std::string name, engine::Transform& parent,
                               const glm::vec3& centre, const glm::vec3& size, const std::string& layer,
                               const std::string& colour = "#9aa0a6") const;
    // A flat-coloured mesh of `shape` ("box", "disc", "cylinder", "sphere") on `go`.
    void AddModel(engine::GameObject& go, const std::string& shape, const std::string& colour) const;
    // One shared material per colour text ("#rrggbb" or "#rrggbbaa").
    std::shared_ptr<engine::Material> MaterialFor(const std::string& colour) const;

    float LaneX(int lane) const { return static_cast<float>(lane) * library.laneWidth; }
    // Local z of the centre of something `length` long whose near end is `at` from the segment's near end.
    static float CentreZ(float segmentLength, float at, float length) { return -segmentLength / 2.0f + at + length / 2.0f; }

    const SegmentLibrary& library;
    mutable std::map<std::string, std::shared_ptr<engine::Material>> materials;
};

}  // namespace qv
