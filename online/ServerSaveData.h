#pragma once
// The cloud save: mirrors the player's progress to the backend's per-player data in the fifteen
// groups of CloudKeys and brings it back on a device where the tutorial is not passed yet.
//
// The names of the groups changed since their last upload are kept in `registerKey`, stored at
// once as the JSON of a KeyClass under "RegisterKey" (inside a SaveLoadData::Batch with the
// values that changed them), so a group marked before the app was killed still goes up later.
// When the app goes to the background (unless an ad is on screen) and on the U key, the changed
// groups are read from the game state and uploaded, in batches of at most 10 keys.
//
// At most one upload is in flight: a pause meanwhile only notes that another is due, and it goes
// once every batch answered, with the values of that moment, so an older value can never land
// after a newer one. A success takes off the list only the keys its request carried that were
// not marked again while it was in flight; a group left out for want of its source (no tutorial
// manager) stays listed and goes up once the source exists. While an upload is in flight the
// world's exit is held, so a quit waits for it (up to ApplicationRunner's hold).

#include "state/SingletonBehaviour.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ServerSaveData final : public SingletonBehaviour<ServerSaveData> {
public:
    using DataMap = std::map<std::string, std::string>;

    static constexpr std::string_view kRegisterKey = "RegisterKey";
    // Logout quits once both its requests answered, or this long after they were sent.
    static constexpr std::int64_t kLogoutWaitMs = 5'000;

    // Set by the migration at creation: the login answer then writes the all-time statistic.
    // Never cleared in the process.
    bool needUpdateGlobalRank = false;

    // Marks `key` changed: appended and stored when it is not listed yet; nothing stored
    // otherwise. A key carried by the upload in flight is noted (in memory) as marked again.
    void RegisterSaveKey(const std::string& key);
    void UnRegisterSaveKey(const std::string& key);
    void SaveRegisterKey();
    void CleanKeys();
    const std::vector<std::string>& ChangedKeys() const { return registerKey; }

    // Uploads the changed groups, or, while an upload is in flight, has the next one follow it.
    void UploadPlayerData();
    // One update of `batch`; its answer takes its keys off the list as the class comment says.
    void SendData(const DataMap& batch);
    bool UploadInFlight() const { return requestsInFlight > 0; }

    // Reads the whole catalogue of the own player and restores it (the login answer's call).
    void DownloadData();
    // Restores a downloaded map into the game state and the save store, in one transaction.
    // A value that is not sound (see ServerSaveData_Restore.cpp) is skipped with a log line.
    void RestoreAnswer(bool ok, const std::optional<DataMap>& data);
    // Reads other players' groups (the profile card).
    void GetPlayerData(const std::string& playFabId, const std::vector<std::string>& keys,
                       std::function<void(bool, const std::optional<DataMap>&)> callback);

    // Empties the changed-key list, deletes the whole preference store, clears the avatar
    // address and removes every catalogue key of the own player, then quits once both answered
    // or kLogoutWaitMs after (on the game's wall clock). No upload goes after it.
    void Logout();
    bool LoggingOut() const { return logoutStartedMs.has_value(); }

    // The uploaded value of a catalogue key; none when its source is absent ("GuideId" with no
    // tutorial manager) or the key is not in the catalogue.
    static std::optional<std::string> UploadValueOf(std::string_view key);
    // Batches of at most 10 keys in order: 10 at a time while 11 or more remain.
    static std::vector<DataMap> CutIntoBatches(const std::vector<std::pair<std::string, std::string>>& entries);

protected:
    // Reads the groups still marked from an earlier session, then runs the one-time migration.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void RunMigration();
    void AnswerBatch(const std::vector<std::string>& carried, bool ok);
    void HoldExit(bool hold);
    void QuitWhenLogoutDone();

    std::vector<std::string> registerKey;
    // Of the keys carried by the upload in flight, those marked again since it was sent.
    std::set<std::string> markedInFlight;
    std::set<std::string> carriedInFlight;
    int requestsInFlight = 0;
    bool uploadDue = false;  // a pause came while an upload was in flight
    bool holdingExit = false;
    std::optional<std::int64_t> logoutStartedMs;
    int logoutAnswers = 0;
    bool logoutQuit = false;
};

}  // namespace qv
