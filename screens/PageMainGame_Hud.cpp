/*
 * Builds the list of scores a run is measured against and refreshes several in-run widgets: the
 * rival plate, skis badge, key counters and pause button. SetPassScoreList rebuilds the shared
 * Modules::passRankScores from low filler entries followed by real board entries above a
 * threshold, taking a ranked run's board from memory or, when that is empty, from the saved copy.
 * The widget methods read their state from Modules on each call and skip a widget that is absent
 * from the scene.
 */
#include "screens/PageMainGame.h"

#include "online/PlayFabStatistic.h"
#include "screens/ButtonStatus.h"
#include "state/AllLanguages.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace qv {

namespace {

// Scores of the two bots below the base of kPassBotsBase: from the first bound up to, not
// including, the second.
constexpr int kLowBotFrom = 400;
constexpr int kLowBotTo = 500;
constexpr int kHighBotFrom = 800;
constexpr int kHighBotTo = 2000;
// Of the cached season board a ranked run takes at most this many rivals.
constexpr std::size_t kCachedRivalsAtMost = 2;
constexpr const char* kRankListKey = "rankList";

PlayFabStatisticPlayer Bot(const int score) {
    const std::vector<std::string>& names = AllLanguages::Table().names();
    PlayFabStatisticPlayer bot;
    // The upper bound is exclusive, so the index stays within 0 to size - 1. An empty name table
    // leaves the name at its default, and two bots may draw the same name.
    if (!names.empty()) bot.DisplayName = names[static_cast<std::size_t>(GameHost::Random().Range(0, static_cast<int>(names.size())))];
    bot.Value = score;
    return bot;
}

PlayFabStatisticPlayer OwnEntry(const int score) {
    PlayFabStatisticPlayer own;
    own.DisplayName = Modules::myName;
    own.Value = score;
    // Despite the field's name this holds no address but four values joined by semicolons: head
    // icon, frame, cloth and skis code, for example "3;1;5;" followed by the code.
    own.AvatarUrl = std::to_string(Modules::currentUseHeadIconId) + ";" + std::to_string(Modules::currentUseFrameIconId) +
                    ";" + std::to_string(Modules::currentUseCloth) + ";" + Modules::codeSkisUse;
    return own;
}

// The whole part of the best score, within int.
int BestScoreBase() {
    const float best = Modules::totalScore;
    // Written as a negated test so that NaN also gives 0.
    if (!(best > 0.0f)) return 0;
    // The int maximum rounds up to 2147483648 as a float, so this test must come before the cast,
    // which is undefined for values outside int.
    if (best >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(best);
}

// The season board cached by the tournament page; no entries when none is stored or it does not
// read (logged).
std::vector<PlayFabStatisticPlayer> CachedSeasonBoard() {
    const std::string text = SaveLoadData::LoadData(kRankListKey, true);
    if (text.empty()) return {};
    auto board = engine::json::FromJson<PlayFabStatistic>(text, kRankListKey);
    if (!board) {
        engine::log::Warn("the cached season board \"{}\" does not read ({}); the run has no board rivals", kRankListKey,
                          board.Error());
        return {};
    }
    return std::move(board->StatisticPlayers);
}

// The entries above `threshold`, in ascending score (ties in board order).
std::vector<PlayFabStatisticPlayer> Above(std::vector<PlayFabStatisticPlayer> board, const int threshold) {
    // Works on the by-value copy, so the boards held in Modules keep their own order.
    std::stable_sort(board.begin(), board.end(),
                     [](const PlayFabStatisticPlayer& a, const PlayFabStatisticPlayer& b) { return a.Value < b.Value; });
    std::erase_if(board, [threshold](const PlayFabStatisticPlayer& p) { return p.Value <= threshold; });
    return board;
}

}  // namespace

void PageMainGame::SetPassScoreList(const GameType gameType) {
    passScoreListType = gameType;
    std::vector<PlayFabStatisticPlayer>& list = Modules::passRankScores;
    list.clear();
    const bool ranked = gameType == GameType::Rank;
    const int base = ranked ? Modules::CurrentSeasonTotalScore : BestScoreBase();
    // A base of 10000 that reaches kPassBotsBase gives 2500, 5000 and the player's own 10000. A
    // lower base gets two random bots and no own entry.
    if (base >= kPassBotsBase) {
        list.push_back(Bot(base / 4));
        list.push_back(Bot(base / 2));
        list.push_back(OwnEntry(base));
    } else {
        list.push_back(Bot(GameHost::Random().Range(kLowBotFrom, kLowBotTo)));
        list.push_back(Bot(GameHost::Random().Range(kHighBotFrom, kHighBotTo)));
    }
    // With a low base the bar is still kPassBotsBase, so board entries at or below it are left out
    // even if they beat the player.
    const int threshold = std::max(base, kPassBotsBase);
    std::vector<PlayFabStatisticPlayer> rivals;
    if (!ranked) {
        rivals = Above(Modules::globalRankScores, threshold);
    } else if (!Modules::seasonRankScores.empty()) {
        rivals = Above(Modules::seasonRankScores, threshold);
    } else {
        rivals = Above(CachedSeasonBoard(), threshold);
        // The list is ascending, so the cut keeps the nearest rivals: with a threshold of 5000,
        // scores 9000, 6000 and 7000 leave 6000 and 7000. Boards already in memory are not cut.
        if (rivals.size() > kCachedRivalsAtMost) rivals.resize(kCachedRivalsAtMost);
    }
    list.insert(list.end(), rivals.begin(), rivals.end());
}

void PageMainGame::ShowFirstPassPlayer() {
    if (engine::Animator* plate = highScoreAni.Get()) plate->Play("Idle", 0, 0.0f);
    Modules::GetOnePassPlayer();
    Modules::SetPassPlayerInfo();
}

void PageMainGame::OnClickUseSkis() {
    if (Modules::totalSkis > 0) {
        engine::GameObject* heroObject = Modules::mainCharacter.Get();
        if (HeroController* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr) hero->UseSkis();
        AddSkis();
        // The count is read again after the use, so "Out" fires only on a click that ends at zero;
        // a click that starts at zero just plays the sound.
        if (Modules::totalSkis == 0) {
            engine::Transform* badge = textUseSKis ? textUseSKis->transform().parent() : nullptr;
            if (auto* animator = badge ? badge->gameObject().GetComponent<engine::Animator>() : nullptr) {
                animator->SetTrigger("Out");
            }
        }
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void PageMainGame::UpdateKeys() {
    if (engine::Text* text = textTotalKeySave.Get()) text->text = std::to_string(Modules::totalKey);
}

void PageMainGame::UpdateNeedKeys(const int total) {
    if (engine::Text* text = textNeedKeys.Get()) {
        text->text = AllLanguages::Text("playKeyNeed", Modules::indexLanguage) + " " + std::to_string(total);
    }
}

void PageMainGame::ShowPauseButton() {
    engine::GameObject* button = buttonPause.Get();
    if (!button) return;
    if (auto* status = button->GetComponent<ButtonStatus>()) {
        Modules::startViewOnline ? status->Disable() : status->Enable();
    }
    // Hiding for ranked runs is separate from the enabled state set above, which follows
    // startViewOnline.
    button->SetActive(Modules::gameType != GameType::Rank);
}

}  // namespace qv
