#pragma once
// TerrainInformation: on the root of every segment template and instance. Describes the segment to
// the track stream (code, length, alternatives, menu support) and owns its contents: the displays
// (obstacles, pickups and coins shown and armed at each lay-out) and the insteads (objects put back
// and hidden at each lay-out). Segments are recycled, so Restart undoes whatever a run changed.
//
// Positions recorded here are local to each object's parent.

#include "engine/core/World.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace qv {

class TerrainInformation final : public engine::ComponentOf<TerrainInformation> {
public:
    // --- set by the template
    std::string codeTerrain = "A00";
    float lengthTerrain = 5.0f;  // world units along z; the segment's position is its centre
    // Codes that may be laid at this segment's code position instead of it; absent or empty: none.
    std::optional<std::vector<std::string>> listTerrainRan;
    int percentRan = 0;  // chance in percent, 0 to 100, that an alternative is drawn
    bool supportMenu = true;
    engine::Ref<engine::GameObject> objectTwoSide;  // roadside decoration, off with reduced effects 2
    engine::Ref<engine::GameObject> containDisplays;
    engine::Ref<engine::GameObject> containInsteads;
    engine::Ref<engine::GameObject> coinDisplays;  // its children are coin lines of displays
    engine::Ref<engine::GameObject> coinInsteads;  // the same for insteads
    std::vector<engine::Ref<engine::GameObject>> listObjectChilds;
    engine::Ref<engine::GameObject> allTiegui;   // rail piece hidden at each lay-out
    engine::Ref<engine::GameObject> partTiegui;  // rail piece shown at each lay-out

    // --- recorded by GetStart
    std::vector<engine::Ref<engine::GameObject>> listDisplays;
    std::vector<engine::Ref<engine::GameObject>> listInsteads;
    std::vector<glm::vec3> listOriginPointDisplays;
    std::vector<glm::vec3> listOriginPointInsteads;

    // --- spread re-arm
    int runReset = 0;     // next object
    int typeReset = 0;    // 0 insteads, 1 displays
    bool startReset = false;
    int handelPerTime = 10;  // steps per frame

    void Update() override;

    // Records the displays, the insteads and their local positions; once per instance.
    void GetStart();
    // Resets the segment for a new lay-out: at once, or (handleSafe) spread over the next frames.
    void Restart(bool handleSafe);

    // True when `go` carries a BarrierController driving toward the hero (speedMove < 0).
    static bool CheckMoveObject(const engine::GameObject& go);
    // World z of `go`, less half its obstacle length when it is an obstacle (its near end).
    static float GetPointObject(const engine::GameObject& go);
    // Moving obstacles first, then by near end; the recorded positions are not reordered.
    void SortListDisplays();
    void SortListInsteads();

    // Arms one display: its obstacle (with the pickups and coin lines under it) or its pickup.
    static void ArmDisplay(engine::GameObject& display);

    void DeclareRefs(engine::RefVisitor& v) override {
        v(objectTwoSide, containDisplays, containInsteads, coinDisplays, coinInsteads, listObjectChilds, allTiegui,
          partTiegui, listDisplays, listInsteads);
    }

private:
    // Whether the roadside decoration shows at a lay-out (hidden only with reduced effects 2).
    bool ShowTwoSide() const;
    void RestartAtOnce();
    // One step of the spread re-arm; false when the re-arm has just ended.
    bool SpreadStep();
    void ResetInstead(std::size_t index);
    void ResetDisplay(std::size_t index);
    static void SortObjects(std::vector<engine::Ref<engine::GameObject>>& list);
};

}  // namespace qv
