#pragma once
// TerrainController: the track stream. The hero stays near z = 0 and the world comes toward it:
// this component keeps a short row of pooled segments around the hero, moves the row toward -z
// every frame, and when the oldest segment has passed far enough behind it hides it and lays the
// next one at the far end. It owns the speed ramp, turns the scrolled distance into the score and
// its text, slides the world back when a run ends, and computes the resume point the next run's
// track starts from. The forest, the pit and the backward bonus road switch the same row to other
// track scenes (TerrainController_Branches.cpp).
//
// Frame of the track: a segment's position is the centre of its length; segments stand at x 0,
// y 0, end to end. Lengths and positions are world units; speeds are scaled by numEditSpeed into
// world units per second.
//
// Its per-frame step runs after every other per-frame update (ExecutionOrder); the speed ramps are
// timed calls.

#include "engine/core/World.h"

#include "run/CreatePoolTerrains.h"
#include "state/GameBranch.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <vector>

namespace qv {

class TerrainInformation;

class TerrainController final : public engine::ComponentOf<TerrainController> {
public:
    static constexpr int kForestScene = 4;
    static constexpr int kPitScene = 5;
    static constexpr float kForestHallZ = 152.42f;
    static constexpr float kPitHallZ = 80.0f;
    static constexpr float kBranchSpeed = 0.78f;  // speedGame on entering the forest or the pit
    static constexpr int kPitCycle = 10;          // drawn segments before "PEnd"

    // --- set by the scene (tuning)
    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;  // segments kept while running forward
    int maxShowTerrainBack = 4;   // segments laid when a backward run starts
    float numEditSpeed = 0.75f;   // scale of the scroll
    float pointBySpeed = 1.0f;    // score per world unit scrolled
    float timeChangeSpeed = 3.0f;  // seconds between two ticks of the speed ramp
    float stepSpeedMove = 0.001f;  // speed added per tick
    float destanShowMore = 15.0f;  // margin beyond a segment's far end before it is recycled
    GameBranch lastBranch = GameBranch::Main;  // branch to go back to after the pit

    // --- run state
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1;  // 1 forward, -1 backward (bonus road)
    // The shown segments, oldest first.
    std::vector<engine::Ref<engine::GameObject>> listShowTerrain;
    int runCodeTerrain = 0;        // code position of the next segment of scene indexScenesNow
    float pointCodeTerrain = 0.0f;  // z of a segment laid into an empty row
    std::string listCodeTerrain;    // codes still to replay, joined by ";"
    engine::Ref<CreatePoolTerrains> poolTerrains;
    GameBranch currentLoadBranch = GameBranch::Main;  // which adder the recycle step uses
    float oldSpeedGame = 1.0f;
    int oldIndexScenesNow = -1;  // scene to go back to after the bonus road / resume scene in a branch; -1 none
    int oldRunCodeTerrain = -1;
    int oldBranchIndex = 0;  // scene to go back to after a pit entered during a ranked game
    float backDis = 0.0f;     // z of the first segment at a traffic-light crash
    float pointFirst = 0.0f;  // z of the first segment when the game-over slide began
    float distanEffect = 3.0f;  // length of the game-over slide
    float speedEffect = 0.25f;  // slide per frame, whatever the frame's length
    std::vector<std::string> forestRandomList;
    std::vector<std::string> pitRandomList;
    // The branch a bonus road was started from (Main when it began on the main road) and its scene:
    // the road returns there, and the main-road resume point saved on entering that branch is kept.
    GameBranch bonusFromBranch = GameBranch::Main;
    int bonusFromScene = -1;

    int ExecutionOrder() const override { return 1000; }
    void Start() override;
    void Update() override;

    // --- the main road (TerrainController.cpp)
    void ResetTerrain();
    void AddDefaultMap();
    // Lays the next segment of the current scene; false when nothing was laid.
    bool AddNewTerrain(bool handleSafe);
    void SetNewScene(int indexScene);

    // --- speed (TerrainController_Speed.cpp)
    void UpdateSpeedMap();
    void UpdateSpeedBack();

    // --- resume point (TerrainController_Resume.cpp)
    // (scene index, code position, z, 0); a code position below 0: none found.
    glm::vec4 GetPointRunTerrain();
    void GetListCodeTerrainNow();
    void GetTrerrainPos();

    // --- branches (TerrainController_Branches.cpp)
    void EnterForest();
    void AddForestDefaultMap();
    bool AddForest(bool handleSafe);
    engine::GameObject* RandomForestMap();
    void EnterPit();
    void AddPitDefaultMap();
    bool AddPit(bool handleSafe);
    engine::GameObject* RandomPitMap();
    void ExitPitLoadNext();
    void ExitPit();
    void SetBonusScene();

    // Helpers read by the tests and the hero.
    static TerrainInformation* Info(const engine::GameObject& segment);
    const std::vector<std::string>* SceneCodes(int scene) const;
    const std::vector<engine::Ref<engine::GameObject>>* SceneInstances(int scene) const;
    bool IsNormalScene(int scene) const;

    void DeclareRefs(engine::RefVisitor& v) override { v(listShowTerrain, poolTerrains); }

private:
    // The laying rule: at the end of the row, touching the last segment in the running direction.
    void LaySegment(engine::GameObject& segment, bool handleSafe);
    // Puts a hall at a fixed z into the row and re-arms it at once.
    void LayHall(engine::GameObject& hall, float z);
    void HideRow();
    // Calls `adder` until the row holds `count` segments or the adder lays nothing (logged).
    void FillRow(int count, const std::function<bool()>& adder, const char* what);
    bool AddByCurrentBranch(bool handleSafe);
    engine::GameObject* ChooseForwardInstance(int scene, int position, engine::GameObject* defaultInstance);
    engine::GameObject* FindHall(const std::string& code) const;
    bool RowHolds(const engine::GameObject& segment) const;

    // Per-frame parts (TerrainController_Frame.cpp).
    void MoveRow(float dz);
    void PushBackAfterTrafficLight(float step);
    void GameOverSlide();
    bool ScrollAllowed() const;
    void RecycleOne();
    void CountScore(float step);
    void UpdateNextPlayer();

    // Branch draws with their mend: never a shown instance.
    engine::GameObject* DrawFromQueue(std::vector<std::string>& queue, bool pit);
    void RefillQueue(std::vector<std::string>& queue, bool pit, bool leaveOutRow);
    engine::GameObject* HiddenInstanceOf(int scene, const std::string& code) const;
    bool ReturnFromBonusToBranch();
};

}  // namespace qv
