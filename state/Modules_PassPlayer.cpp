/*
 * Takes the next player to overtake from the front of passRankScores and writes that player's name
 * and the points still missing to the panel. GetOnePassPlayer has to run first, since
 * SetPassPlayerInfo changes nothing without a current player.
 */
#include "state/Modules.h"

#include "online/PlayFabStatisticPlayer.h"
#include "state/Util.h"

#include "engine/core/Mathf.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace qv {

void Modules::GetOnePassPlayer() {
    if (passRankScores.empty()) {
        currentPassPlayer.reset();
        return;
    }
    currentPassPlayer = passRankScores.front();
    passRankScores.erase(passRankScores.begin());
}

void Modules::SetPassPlayerInfo() {
    if (!currentPassPlayer) return;
    if (engine::GameObject* panel = panelHighScoreNow.Get()) {
        for (int i = 0; i < panel->transform().childCount(); ++i) {
            engine::GameObject& child = panel->transform().GetChild(i)->gameObject();
            if (child.name() != "name") continue;
            if (auto* name = child.GetComponent<engine::Text>()) name->text = currentPassPlayer->DisplayName;
            break;
        }
    }
    if (engine::Text* points = textHighScore.Get()) {
        // Held at zero once the player is ahead: 1200 against a score of 1150.4 leaves 49.6, shown
        // as 50.
        const float left = std::max(0.0f, static_cast<float>(currentPassPlayer->Value) - scorePlayer);
        points->text = Util::ValueFormatComma(std::to_string(engine::mathf::RoundToInt(left)));
    }
}

}  // namespace qv
