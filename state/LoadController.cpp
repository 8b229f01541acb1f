/*
 * Drives the loading scene as a chain of delayed calls in which each step schedules the next.
 * CallStart leads to CallRun, which starts the pool, and CheckProgress then re-arms itself until
 * the bar is full and NextScene takes over.
 */
#include "state/LoadController.h"

#include "state/Modules.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"

namespace qv {

const engine::MessageTable* LoadController::Messages() const {
    static const auto table = engine::MessageTable::Of<LoadController>({{"CallRun", &LoadController::CallRun},
                                                                        {"CheckProgress", &LoadController::CheckProgress},
                                                                        {"NextScene", &LoadController::NextScene}});
    return &table;
}

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    Invoke(&LoadController::CallRun, kRunDelaySeconds);
}

void LoadController::CallRun() {
    if (poolTerrains) {
        poolTerrains->CallStart();
    } else {
        engine::log::Error("loading scene has no segment pool: the main scene loads without one");
    }
    Invoke(&LoadController::CheckProgress, kPollSeconds);
}

void LoadController::CheckProgress() {
    // A fixed step per poll, so the dots follow the polls whatever the frame rate.
    timeChange += kPollSeconds;
    // At 0.02 s a poll, a step takes about 20 polls; the sum restarts from zero, dropping any
    // excess.
    if (timeChange >= kDotSeconds) {
        ++count;
        timeChange = 0.0f;
    }
    // With four texts, count 4 wraps to 0. An empty list also resets to 0, and the next test then
    // keeps it from being indexed.
    if (count >= static_cast<int>(loadingTxt.size())) count = 0;
    if (loading && count < static_cast<int>(loadingTxt.size())) loading->text = loadingTxt[count];

    // No pool counts as complete, so a broken scene still reaches the game.
    const float percent = poolTerrains ? poolTerrains->GetPercent() : 1.0f;
    float fill = percent;
    if (imgProgress) {
        imgProgress->SetFillAmount(percent);
        // The value is read back from the image, so what the bar holds decides the end; without an
        // image the pool's own figure does.
        fill = imgProgress->fillAmount();
    }
    if (fill >= 1.0f) {
        Invoke(&LoadController::NextScene, 0.0f);
    } else {
        Invoke(&LoadController::CheckProgress, kPollSeconds);
    }
}

void LoadController::NextScene() {
    CancelInvoke();
    engine::log::Info("track pool ready; loading scene {}", nameSceneLoad);
    world().LoadSceneAsync(nameSceneLoad);
}

}  // namespace qv
