// The per-frame step: traffic-light push-back and game-over slide, scroll, recycle, score.
#include "run/TerrainController.h"

#include "online/PlayFabStatisticPlayer.h"
#include "run/TerrainInformation.h"
#include "meta/MissionManager.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <cmath>
#include <string>

namespace qv {

namespace {

constexpr float kTrafficLightBack = 7.0f;

// A panel that does not exist counts as hidden, so it cannot hold up the scroll.
bool Hidden(const engine::Ref<engine::GameObject>& panel) { return !panel || !panel->activeInHierarchy(); }

}  // namespace

// step is the distance for this frame: factors 1, 20 and 1 over 0.02 seconds give 0.4 units. The
// guard covers the helpers below, which dereference the ends of the row.
void TerrainController::Update() {
    if (listShowTerrain.empty() || !listShowTerrain.front() || !listShowTerrain.back()) return;
    const float step = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * time().deltaTime;
    if (Modules::statusGame == StatusGame::over) {
        PushBackAfterTrafficLight(step);
        GameOverSlide();
    }
    if (!ScrollAllowed()) return;
    // Forward running moves the row toward negative z, the backward road toward positive z.
    MoveRow(-static_cast<float>(runFront) * step);
    RecycleOne();
    CountScore(step);
    UpdateNextPlayer();
}

void TerrainController::MoveRow(float dz) {
    for (const auto& segment : listShowTerrain) {
        if (!segment) continue;
        glm::vec3 p = segment->transform().position();
        p.z += dz;
        segment->transform().SetPosition(p);
    }
}

// Moves the row back by step while the first segment's distance from the origin is within 7 of
// backDis. With backDis -30 and the segment starting at -30, it stops at -23 and clears the flag.
void TerrainController::PushBackAfterTrafficLight(float step) {
    if (!Modules::beCollisionTrafficLight) return;
    const float zFirst = listShowTerrain.front()->transform().position().z;
    if (std::fabs(std::fabs(zFirst) - std::fabs(backDis)) < kTrafficLightBack) {
        MoveRow(step);
    } else {
        Modules::beCollisionTrafficLight = false;
    }
}

// Slides the row by speedEffect per frame, measured from where the first segment stood on the
// first call. From -20 with speed 0.5 and distance 10, frame 20 reaches -10 and frame 21 passes
// it, which sets runGameOverEffect and ends the slide.
void TerrainController::GameOverSlide() {
    if (Modules::runGameOverEffect) return;
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = listShowTerrain.front()->transform().position().z;
    }
    MoveRow(speedEffect);
    if (listShowTerrain.front()->transform().position().z > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

// runAffterDownBonus lets the row move while the bonus panel is still shown; the forest panel
// stops it regardless.
bool TerrainController::ScrollAllowed() const {
    const bool running = Modules::statusGame == StatusGame::play || Modules::statusGame == StatusGame::bonusEffect;
    return running && (Hidden(Modules::panelBGEffectBonus) || Modules::runAffterDownBonus) &&
           Hidden(Modules::panelEnterForestEffect);
}

// Replaces at most one segment per frame. Forward, with length 60 and destanShowMore 10, the first
// segment leaves at z -40, when its far end is at -10. Backward, the newest segment decides: once
// its centre reaches -10, another is needed beyond it.
void TerrainController::RecycleOne() {
    engine::GameObject& first = *listShowTerrain.front();
    const TerrainInformation* firstInfo = Info(first);
    const float lengthFirst = firstInfo ? firstInfo->lengthTerrain : 0.0f;
    bool due = false;
    if (runFront >= 1) {
        due = first.transform().position().z <= -lengthFirst / 2.0f - destanShowMore;
    } else {
        due = listShowTerrain.back()->transform().position().z >= -destanShowMore;
    }
    if (!due) return;
    // Hidden and erased before the add, so the same instance is free to be drawn again.
    first.SetActive(false);
    if (Modules::gameType == GameType::Rank) {
        if (TerrainInformation* info = Info(first)) info->Restart(false);
    }
    listShowTerrain.erase(listShowTerrain.begin());
    // At the end of the bonus road nothing more is laid and the row runs out, as it should.
    if (!AddByCurrentBranch(true) && !Modules::useBonus) {
        engine::log::WarnOnce("track: the recycle step laid nothing (scene " + std::to_string(indexScenesNow) + ")");
    }
}

void TerrainController::CountScore(float step) {
    if (Modules::gameGuide == "YES" || runFront < 0) return;
    const float gained = step * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    Modules::scorePlayer += gained;
    if (Modules::textScorePlay) {
        std::string digits = std::to_string(engine::mathf::RoundToInt(Modules::scorePlayer));
        // Padded to seven digits before the commas go in: 1234 becomes 0001234.
        if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
        Modules::textScorePlay->text = Util::ValueFormatComma(digits);
    }
    if (MissionManager* missions = MissionManager::Instance()) {
        // The first mission kind receives this frame's gain, the second the run's total.
        missions->UpdateMission(MissionKindID::GetScore, gained);
        missions->UpdateMission(MissionKindID::OnGameGetScore, Modules::scorePlayer);
    }
}

// Once the run's score reaches the next player's, the run page's banner of that player leaves.
void TerrainController::UpdateNextPlayer() {
    if (Modules::gameGuide == "YES" || runFront < 0) return;
    if (!Modules::beIdle || !Modules::currentPassPlayer) return;
    const float target = static_cast<float>(Modules::currentPassPlayer->Value);
    if (Modules::scorePlayer >= target) {
        // Cleared so that the banner is dismissed once; later frames return early.
        Modules::beIdle = false;
        if (PageMainGame* page = PageMainGame::FindRunPage()) page->HideHighScoreBanner();
        return;
    }
    // Until then the text counts down: target 5000 and score 4200 show 800.
    if (Modules::textHighScore) {
        Modules::textHighScore->text =
            Util::ValueFormatComma(std::to_string(engine::mathf::RoundToInt(target - Modules::scorePlayer)));
    }
}

}  // namespace qv
