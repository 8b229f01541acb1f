#pragma once
// The cloud save: keeps the names of the cloud groups changed since the last upload (stored at
// once as the JSON of a KeyClass under "RegisterKey", so a group marked before the app was
// killed is still uploaded later). Inside a SaveLoadData::Batch the register is stored with the
// values that changed the group, in the same transaction. Uploading the groups is the cloud
// save's own work.

#include "state/SingletonBehaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ServerSaveData final : public SingletonBehaviour<ServerSaveData> {
public:
    static constexpr std::string_view kRegisterKey = "RegisterKey";

    // Marks `key` changed: appended and stored when it is not listed yet; nothing otherwise.
    void RegisterSaveKey(const std::string& key);
    const std::vector<std::string>& ChangedKeys() const { return changedKeys; }

protected:
    // Reads the groups still marked from an earlier session.
    void Awake() override;
    // The app going to the background is when the marked groups are due for upload; the upload
    // itself is not built yet, so for now the pause and the resume are logged.
    void OnApplicationPause(bool paused) override;

private:
    std::vector<std::string> changedKeys;
};

}  // namespace qv
