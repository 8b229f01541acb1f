#include "online/ServerSaveData.h"

#include "state/KeyClass.h"
#include "state/SaveLoadData.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>

namespace qv {

void ServerSaveData::Awake() {
    SingletonBehaviour<ServerSaveData>::Awake();
    const std::string stored = SaveLoadData::LoadData(kRegisterKey, true);
    if (stored.empty()) return;
    const auto read = engine::json::FromJson<KeyClass>(stored, kRegisterKey);
    if (!read) {
        engine::log::Warn("the changed cloud groups could not be read ({}); starting with none", read.Error());
        return;
    }
    changedKeys = read->keys;
}

void ServerSaveData::OnApplicationPause(bool paused) {
    if (paused) {
        engine::log::Info("app paused; {} changed cloud groups wait for upload", changedKeys.size());
    } else {
        engine::log::Info("app resumed");
    }
}

void ServerSaveData::RegisterSaveKey(const std::string& key) {
    if (std::find(changedKeys.begin(), changedKeys.end(), key) != changedKeys.end()) return;
    changedKeys.push_back(key);
    KeyClass record;
    record.keys = changedKeys;
    SaveLoadData::SaveData(kRegisterKey, engine::json::ToJson(record), true);
}

}  // namespace qv
