#include "tests/support/game/ScriptedRun.h"

#include "tests/support/game/MainGameScene.h"

#include "run/EnemyController.h"
#include "state/Modules.h"

#include <cmath>

namespace qv::test {
namespace {

// How near the hero's feet a pickup must stand before a step for its hiding in the step to count as
// the hero's take: the hero is 1.2 wide and 3 high, a coin's trigger sphere has radius 0.6 and one
// step scrolls at most about 1 unit at the top speed; a pulled coin ends its way on the hero.
constexpr float kReachX = 2.5f;
constexpr float kReachY = 4.5f;
constexpr float kReachZ = 3.0f;
// An obstacle part within this of the hero's x stands in its lane (lanes are 5 apart, parts 4 wide).
constexpr float kLaneHalfWidth = 2.0f;

int StepsOf(const double seconds) { return static_cast<int>(std::lround(seconds / ScriptedRun::kStep)); }

}  // namespace

ScriptedRun::ScriptedRun(const std::filesystem::path& assetsDir, const std::uint64_t seed,
                         const RunProfile& profile) {
    World().random().Seed(seed);
    if (profile.wallClockUtcMs != 0) {
        sandbox.Driver().SetTimeZone("UTC");
        sandbox.Driver().SetWallClockUtcMs(profile.wallClockUtcMs);
    }
    ApplyProfile(profile);
    readyFlag = BuildScene(assetsDir);
    if (readyFlag) WatchPickups();
}

void ScriptedRun::ApplyProfile(const RunProfile& profile) {
    Modules::gameGuide = "NO";
    Modules::totalCoin = profile.coins;
    Modules::totalKey = profile.keys;
    Modules::totalSkis = profile.boards;
    Modules::totalHeadStart = profile.headStarts;
    Modules::totalScoreBooster = profile.scoreBoosters;
    for (int* level : {&Modules::levelUpgradePower, &Modules::levelUpgradeMagnet, &Modules::levelUpgradeRocket,
                       &Modules::levelUpgradeXPoint, &Modules::levelUpgradeCable, &Modules::levelUpgradeSkis}) {
        *level = profile.upgradeLevel;
    }
    Modules::totalScore = profile.bestScore;
    Modules::bonusFirst = profile.bonusFirst;
    Modules::indexTypeTerrain = profile.indexTypeTerrain;
    Modules::indexRunTerrain = profile.indexRunTerrain;
}

bool ScriptedRun::BuildScene(const std::filesystem::path& assetsDir) {
    page = MainGameScene::Build(sandbox.Driver(), assetsDir, setupProblem);
    Modules::InitBag();  // an empty profile: the bag rows of the data table, every count as listed
    return page != nullptr;
}

HeroController& ScriptedRun::Hero() { return *Modules::mainCharacter->GetComponent<HeroController>(); }
TerrainController& ScriptedRun::Terrain() { return *Modules::terrainController; }

void ScriptedRun::StartRun() { MainGameScene::StartRun(*page); }

void ScriptedRun::NewRun() {
    for (auto* root : {&Modules::containGameOver, &Modules::containForestOver, &Modules::containHighScore}) {
        if (engine::GameObject* shown = root->Get()) shown->SetActive(false);
    }
    page->ResetGame(false, 0);
    StartRun();
}

void ScriptedRun::Give(const HeroCommand command, const bool firstOfTouch) {
    HeroController& hero = Hero();
    switch (command) {
        case HeroCommand::left: hero.MoveLeft(firstOfTouch); break;
        case HeroCommand::right: hero.MoveRight(firstOfTouch); break;
        case HeroCommand::up: hero.MoveUp(firstOfTouch); break;
        case HeroCommand::down: hero.MoveDown(firstOfTouch); break;
        case HeroCommand::skis: hero.UseSkis(); break;
    }
}

bool ScriptedRun::ReviveBoxOpen() const {
    const engine::GameObject* box = Modules::mesSaveMeBox.Get();
    return box && box->activeSelf();
}

void ScriptedRun::WatchPickups() {
    watched.clear();
    for (ItemInformation* item : World().FindObjectsOfType<ItemInformation>(true)) {
        Watched entry;
        entry.item = item;
        watched.push_back(entry);
    }
    obstacles.clear();
    for (BarrierInformation* part : World().FindObjectsOfType<BarrierInformation>(true)) {
        WatchedObstacle entry;
        entry.part = part;
        obstacles.push_back(entry);
    }
}

void ScriptedRun::NoteObstaclesAhead() {
    const glm::vec3 hero = Modules::mainCharacter->transform().position();
    for (WatchedObstacle& entry : obstacles) {
        const BarrierInformation* part = entry.part.Get();
        entry.aheadInLane = false;
        if (!part || part->neverDestroy || !part->gameObject().activeInHierarchy()) continue;
        const glm::vec3 at = part->transform().position();
        entry.aheadInLane = at.z > hero.z && std::abs(at.x - hero.x) < kLaneHalfWidth;
    }
}

void ScriptedRun::CountPassedObstacles(RunRecord& record) {
    if (Modules::statusGame != StatusGame::play) return;
    const glm::vec3 hero = Modules::mainCharacter->transform().position();
    for (const WatchedObstacle& entry : obstacles) {
        const BarrierInformation* part = entry.part.Get();
        if (entry.aheadInLane && part && part->gameObject().activeInHierarchy() && part->transform().position().z <= hero.z) {
            ++record.obstaclesPassed;
        }
    }
}

void ScriptedRun::NoteShownPickups() {
    for (Watched& entry : watched) {
        const ItemInformation* item = entry.item.Get();
        entry.shown = item && item->gameObject().activeInHierarchy();
        if (entry.shown) entry.before = item->transform().position();
    }
}

bool ScriptedRun::InReach(const glm::vec3& item) const {
    const glm::vec3 hero = Modules::mainCharacter->transform().position();
    return std::abs(item.x - hero.x) < kReachX && item.y - hero.y < kReachY && item.y - hero.y > -kReachY / 2.0f &&
           std::abs(item.z - hero.z) < kReachZ;
}

void ScriptedRun::CountTakenPickups(RunRecord& record) {
    for (const Watched& entry : watched) {
        if (!entry.shown) continue;
        const ItemInformation* item = entry.item.Get();
        if (!item || item->gameObject().activeSelf() || !InReach(entry.before)) continue;
        ++record.taken[item->typeItem];
    }
}

engine::GameObject* ScriptedRun::ReferenceSegment() const {
    const auto& row = Modules::terrainController->listShowTerrain;
    return row.empty() ? nullptr : row.back().Get();
}

bool ScriptedRun::InRow(const engine::GameObject& segment) const {
    for (const auto& shown : Modules::terrainController->listShowTerrain) {
        if (shown.Get() == &segment) return true;
    }
    return false;
}

void ScriptedRun::Step(RunRecord& record) {
    if (countPickups) {
        NoteShownPickups();
        NoteObstaclesAhead();
    }
    const float pointBySpeed = Terrain().pointBySpeed;
    const bool scoreCounts = Modules::gameGuide != "YES" && Terrain().runFront >= 0;
    engine::GameObject* segment = ReferenceSegment();
    const float zBefore = segment ? segment->transform().position().z : 0.0f;

    sandbox.Driver().StepFrames(1, kStep);
    ++record.steps;
    record.seconds += kStep;

    if (segment && InRow(*segment)) {
        const double moved = static_cast<double>(zBefore - segment->transform().position().z);
        // Only the scroll toward the hero scores; the game-over slide and the traffic-light
        // push-back move the row away from it.
        // The track scrolls after every other update of the frame, so the multiplier it scores with
        // is the one a pickup or a card's end of this frame left.
        const float multiplier = static_cast<float>(Modules::xPointPlayer);
        if (moved > 0.0 && scoreCounts) {
            record.distance += moved;
            record.expectedScore += moved * static_cast<double>(pointBySpeed) * static_cast<double>(multiplier);
        }
    }
    if (countPickups) {
        CountTakenPickups(record);
        CountPassedObstacles(record);
    }
}

bool ScriptedRun::AnswerBox(const BoxAnswer answer, RunRecord& record) {
    ++record.boxesOpened;
    Modules::mesSaveMeBox->SetActive(false);  // the box closes itself on any answer
    switch (answer) {
        case BoxAnswer::keyRevive:
            if (!Modules::HandleReborn()) {
                record.end = RunEnd::keysShort;
                Modules::HandleGameOver();
                return false;
            }
            ++record.keyRevives;
            return true;
        case BoxAnswer::freeRevive:
            Modules::Reborn();
            ++record.freeRevives;
            return true;
        case BoxAnswer::decline:
            // The first declined revive of a profile grants its one-time bonus first; that box's
            // close button then ends the run.
            if (Modules::bonusFirst <= 0) Modules::ShowBonusFirst();
            Modules::HandleGameOver();
            record.end = RunEnd::declined;
            return false;
    }
    return false;
}

RunRecord ScriptedRun::Play(const std::vector<ScriptPhase>& phases, const std::function<BoxAnswer(int box)>& answer,
                            const double maxSeconds) {
    RunRecord record;
    StartRun();
    std::size_t phase = 0;
    std::size_t next = 0;  // the next command of the phase
    long phaseStart = 0;   // the step at which the phase began
    const long maxSteps = StepsOf(maxSeconds);
    bool wasOver = false;
    while (record.steps < maxSteps) {
        if (phase < phases.size()) {
            const ScriptPhase& commands = phases[phase];
            while (next < commands.size() && phaseStart + StepsOf(commands[next].at) <= record.steps) {
                Give(commands[next].command, commands[next].firstOfTouch);
                ++record.commandsGiven;
                ++next;
            }
        }
        Step(record);

        // A crash ends play with the game over (a flight or the bonus road leave play otherwise).
        const bool over = Modules::statusGame == StatusGame::over;
        if (over && !wasOver) {
            const HeroController& hero = Hero();
            record.crashes.push_back({record.seconds, hero.statusHero, hero.dieType, hero.transform().position().x});
        }
        wasOver = over;
        if (ReviveBoxOpen()) {
            if (!AnswerBox(answer(record.boxesOpened), record)) return record;
            ++phase;
            next = 0;
            phaseStart = record.steps;
            wasOver = Modules::statusGame == StatusGame::over;
            continue;
        }
        // Leaving the world ends the run at once, without a box: the result page replaces the run.
        if (over && Modules::containMainGame && !Modules::containMainGame->activeSelf()) {
            record.end = RunEnd::leftTheWorld;
            return record;
        }
    }
    record.end = RunEnd::outOfTime;
    return record;
}

}  // namespace qv::test
