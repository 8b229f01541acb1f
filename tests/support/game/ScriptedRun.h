#pragma once
// A whole run in the main scene "MainGame", driven as the pages drive it, for the scripted-run
// test and the run benchmarks. It builds the game as the run fixture (tests/run/RunFixture.h)
// does — data tables, segment and pickup pools, the scene loaded and its Starts run — after
// seeding the world's random source and putting a starting profile in place, so the same seed and
// profile give the same track and the same run.
//
// The run is steered by timed commands given to the hero as the main page gives them (one per
// swipe, checkMoreMove true for the first command of a touch). When the hero crashes and the
// revive box opens, a callback answers as the player would: the key button (Modules::HandleReborn),
// a free revive (Modules::Reborn, as the skill or video revive) or declining the box (the
// first-bonus box when it is due, then Modules::HandleGameOver).
//
// While it runs it counts by itself what the hero took and how far the track scrolled, so a test
// can hold the hero's own counters against them:
//  - a pickup counts as taken when it was shown before a physics step, stood within the hero's
//    reach then, and its own object is hidden after it: the trigger hides what it collects where it
//    stands, and a magnet pulls a coin onto the hero before it hides it (back in its place on the
//    segment); arming hides pickups only far ahead, and a revive's clearing happens between steps,
//    never inside one;
//  - an obstacle counts as passed when a part of it standing in the hero's lane goes by the hero
//    (its centre from ahead of the hero to behind it) in a step that leaves the game in play;
//  - the scrolled distance is the way a segment that stays in the row moved toward the hero in a
//    step, and the score it earns is that way x pointBySpeed x the multiplier in force. A step in
//    which the row is laid anew around the reference segment (the bonus road's way in and out)
//    goes unmeasured, so a script that holds the score against it keeps off the bonus road.
//
//     ScriptedRun run(std::filesystem::path(QV_SOURCE_DIR) / "assets", seed, profile);
//     RunRecord record = run.Play(phases, [](int crash) { return crash == 0 ? BoxAnswer::keyRevive
//                                                                           : BoxAnswer::decline; }, 120.0);

#include "tests/support/game/GameSandbox.h"

#include "run/BarrierInformation.h"
#include "run/HeroController.h"
#include "run/ItemInformation.h"
#include "run/TerrainController.h"
#include "screens/PageMainGame.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

// What the player owns when the run starts. The tutorial is done (gameGuide "NO").
struct RunProfile {
    int coins = 0;
    int keys = 0;
    int boards = 0;  // hoverboards
    int headStarts = 0;
    int scoreBoosters = 0;
    int upgradeLevel = 0;  // every power-up's upgrade level
    float bestScore = 100.0f;
    // 1: the one-time bonus of the first declined revive was had already.
    int bonusFirst = 1;
    // Where the track starts: the scene and the code position of the start hall.
    int indexTypeTerrain = 0;
    int indexRunTerrain = 0;
    // The wall clock (UTC, the time zone is UTC) the run is played at; 0 leaves the clock alone.
    std::int64_t wallClockUtcMs = 0;
};

enum class HeroCommand { left, right, up, down, skis };

// One command `at` seconds after the start of its phase (the run start or the last revive).
// firstOfTouch is the main page's checkMoreMove: true for the first command of a touch.
struct TimedCommand {
    double at = 0.0;
    HeroCommand command = HeroCommand::left;
    bool firstOfTouch = true;
};

// The commands of one stretch of the run: from the run start to the first crash, then from each
// revive to the next crash.
using ScriptPhase = std::vector<TimedCommand>;

enum class BoxAnswer { keyRevive, freeRevive, decline };

enum class RunEnd { declined, leftTheWorld, outOfTime, keysShort };

struct CrashRecord {
    double at = 0.0;  // seconds of the run when the game went over
    StatusHero statusHero = StatusHero::run;
    TypeFalling dieType = TypeFalling::back;
    float heroX = 0.0f;
};

// What the run did, counted by the driver itself (see the top of this file).
struct RunRecord {
    // Pickups taken, by kind ("missions" is the event item while an event runs).
    std::map<TypeItems, int> taken;
    int obstaclesPassed = 0;
    int keyRevives = 0;
    int freeRevives = 0;
    int boxesOpened = 0;
    std::vector<CrashRecord> crashes;
    double distance = 0.0;       // scrolled while the score could count
    double expectedScore = 0.0;  // distance x pointBySpeed x multiplier, step by step
    double seconds = 0.0;        // simulated
    long steps = 0;
    int commandsGiven = 0;
    RunEnd end = RunEnd::outOfTime;

    int Taken(const TypeItems kind) const {
        const auto found = taken.find(kind);
        return found == taken.end() ? 0 : found->second;
    }
};

class ScriptedRun final {
public:
    static constexpr double kStep = 0.02;  // one physics step per frame

    // Builds the game; ready() tells whether the main scene came up with its hero and track.
    ScriptedRun(const std::filesystem::path& assetsDir, std::uint64_t seed, const RunProfile& profile);
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    bool ready() const { return readyFlag; }
    const std::string& problem() const { return setupProblem; }

    GameSandbox& Sandbox() { return sandbox; }
    engine::World& World() { return sandbox.World(); }
    HeroController& Hero();
    TerrainController& Terrain();
    PageMainGame& Page() { return *page; }

    // What the page's play button does for the run (as RunFixture::StartRun).
    void StartRun();
    // After a run that ended (its result page shown): back to the menu as the result pages lead
    // there (the main page's reset, which lays the track and makes the hero anew), then StartRun.
    void NewRun();
    // A command as the main page gives it.
    void Give(HeroCommand command, bool firstOfTouch);
    // One physics step with the counting of pickups and distance into `record`.
    void Step(RunRecord& record);
    // Whether the revive box is showing.
    bool ReviveBoxOpen() const;

    // Starts the run and plays `phases` until the revive box is declined, the hero leaves the world,
    // the keys fall short of a key revive, or `maxSeconds` of simulated time have passed. After the
    // last phase the hero runs on without commands. `answer` gets the number of the box (0 first).
    RunRecord Play(const std::vector<ScriptPhase>& phases, const std::function<BoxAnswer(int box)>& answer,
                   double maxSeconds);

    // Whether counting pickups is on (the benchmarks turn it off to time the game alone).
    bool countPickups = true;

private:
    struct Watched {
        engine::Ref<ItemInformation> item;
        bool shown = false;
        glm::vec3 before{0.0f};  // where it stood before the step
    };
    struct WatchedObstacle {
        engine::Ref<BarrierInformation> part;
        bool aheadInLane = false;
    };

    void ApplyProfile(const RunProfile& profile);
    bool BuildScene(const std::filesystem::path& assetsDir);
    void WatchPickups();
    void NoteShownPickups();
    void CountTakenPickups(RunRecord& record);
    void NoteObstaclesAhead();
    void CountPassedObstacles(RunRecord& record);
    bool InReach(const glm::vec3& item) const;
    // The last segment of the row: it stays in the row over a forward step. Null without one.
    engine::GameObject* ReferenceSegment() const;
    bool InRow(const engine::GameObject& segment) const;
    // Answers an opened box; false when the run ends.
    bool AnswerBox(BoxAnswer answer, RunRecord& record);

    GameSandbox sandbox;
    PageMainGame* page = nullptr;
    std::vector<Watched> watched;
    std::vector<WatchedObstacle> obstacles;
    bool readyFlag = false;
    std::string setupProblem;
};

}  // namespace qv::test
