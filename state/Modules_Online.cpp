#include "state/Modules.h"

#include "online/PlayFabManager.h"
#include "state/GameHost.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cstdio>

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

}  // namespace

bool Modules::AndroidVersionInit() { return androidVersion == 21 || androidVersion == 22 || androidVersion == 27; }

void Modules::InitName(const bool uploadName) {
    myName = SaveLoadData::LoadData(ProfileKeys::kMyName, true);
    if (myName.empty()) {
        myName = DefaultName(GameHost::Random().Range(kLeastNameNumber, kMostNameNumber + 1));
        SaveLoadData::SaveData(ProfileKeys::kMyName, myName, true);
    }
    if (uploadName) engine::log::Info("display name upload is not available yet; the name stays local");
}

void Modules::PlayFabLogin() {
    InitName(false);
    if (!playFabManager) playFabManager = std::make_unique<PlayFabManager>();
    playFabManager->LoginWithCustomID(GameHost::DeviceId(), [](const clients::LoginResult& result) {
        if (!result.success) {
            engine::log::Info("backend login failed: {}", result.error);
            return;
        }
        engine::log::Info("backend login done; season read and cloud restore are not available yet");
    });
}

}  // namespace qv
