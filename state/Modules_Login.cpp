// Modules: the login at start-up, the season read, the default name and the own avatar string.
#include "state/Modules.h"

#include "online/PlayFabManager.h"
#include "online/ServerSaveData.h"
#include "state/GameHost.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cstdio>
#include <utility>

namespace qv {

namespace {

constexpr int kLeastNameNumber = 1;
constexpr int kMostNameNumber = 999'999;

// "R." and the number in six digits, zeros on the left: 4217 -> "R.004217".
std::string DefaultName(int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", number);
    return std::string("R.") + digits;
}

PlayFabManager& Manager() {
    if (!Modules::playFabManager) Modules::playFabManager = std::make_unique<PlayFabManager>();
    return *Modules::playFabManager;
}

// Whether the tutorial is still to be passed in this install, as on a device the game was
// installed on again: then the cloud holds the progress to bring back.
bool TutorialNotPassed() {
    const std::string guide = SaveLoadData::LoadData(ProfileKeys::kGameGuide, true);
    return guide.empty() || guide == "YES";
}

void WriteAllTimeStatistic() {
    const auto best = static_cast<std::int32_t>(Modules::totalScore);  // the fraction dropped toward zero
    Manager().ClientUpdateStatistic(Modules::StatisticGlobalName, best, [](bool ok, const PlayFabManager::Text&) {
        if (ok) engine::log::Info("True");
    });
}

void AnswerLogin(bool ok, const PlayFabManager::Text& error) {
    if (!ok) {
        engine::log::Info("backend login failed: {}", error.value_or("no error code"));
        return;
    }
    Modules::GetUserSeasonInfo();
    ServerSaveData* cloud = ServerSaveData::Instance();
    if (cloud && TutorialNotPassed()) cloud->DownloadData();
    if (cloud && cloud->needUpdateGlobalRank) WriteAllTimeStatistic();
}

void AnswerSeason(bool ok, const std::optional<PlayFabStatistic>& record) {
    if (!ok || !record) return;
    Modules::SeasonVersion = record->Version;
    Modules::SeasonNextResetDateTime.reset();
    if (record->NextResetDateTime) {
        const auto utcMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(record->NextResetDateTime->time_since_epoch()).count();
        Modules::SeasonNextResetDateTime =
            engine::WallClock::DateOfLocalStamp(engine::WallClock::LocalStampOfUtc(utcMs));
    }
    if (record->StatisticPlayers.empty()) return;
    const PlayFabStatisticPlayer& own = record->StatisticPlayers.front();
    Modules::Position = own.Position;
    Modules::CurrentSeasonTotalScore = own.Value;
    Modules::myName = own.DisplayName;
    if (own.DisplayName.empty()) {
        Modules::InitName(true);
        return;
    }
    // The backend's name wins: it brings the name back after the game was installed again.
    if (SaveLoadData::LoadData(ProfileKeys::kMyName, true) != own.DisplayName) {
        SaveLoadData::SaveData(ProfileKeys::kMyName, own.DisplayName, true);
    }
}

}  // namespace

void Modules::InitName(const bool uploadName) {
    myName = SaveLoadData::LoadData(ProfileKeys::kMyName, true);
    if (myName.empty()) {
        myName = DefaultName(GameHost::Random().Range(kLeastNameNumber, kMostNameNumber + 1));
        SaveLoadData::SaveData(ProfileKeys::kMyName, myName, true);
    }
    if (uploadName) Manager().ClientUpdateUserDisplayName(myName, nullptr);
}

void Modules::PlayFabLogin() {
    InitName(false);
    Manager().Login(GameHost::DeviceId(), AnswerLogin);
}

void Modules::GetUserSeasonInfo() {
    Manager().ClientGetUserStatisticRank(
        StatisticName,
        [](bool ok, const PlayFabManager::Text&, const std::optional<PlayFabStatistic>& record) {
            AnswerSeason(ok, record);
        },
        1, -1);
}

std::string Modules::AvatarStringInUse() {
    return std::to_string(currentUseHeadIconId) + ";" + std::to_string(currentUseFrameIconId) + ";" +
           std::to_string(currentUseCloth) + ";" + codeSkisUse;
}

void Modules::EncodePlayData(std::function<void(bool)> callback) {
    Manager().ClientUpdateUserAvatarUrl(AvatarStringInUse(),
                                        [callback = std::move(callback)](bool ok, const PlayFabManager::Text&) {
                                            if (callback) callback(ok);
                                        });
}

}  // namespace qv
