/*
 * Collects the names of changed progress groups, turns those groups into text from the game state
 * and sends them to the backend. RegisterSaveKey fills the list; UploadPlayerData takes the listed
 * values, CutIntoBatches splits them, SendData sends a batch and AnswerBatch strikes off what
 * arrived. These steps share a request count and two in-flight key sets, which are reset together
 * at an upload's last answer. Logout sets a start time that blocks further uploads and turns
 * Update into a wait for the quit.
 */
#include "online/ServerSaveData.h"

#include "online/AdIronSourcesManager.h"
#include "online/PlayFabManager.h"
#include "screens/GuideManager.h"
#include "state/BagClass.h"
#include "state/CloudKeys.h"
#include "state/GameHost.h"
#include "state/KeyClass.h"
#include "state/Modules.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

constexpr std::size_t kMaxKeysPerRequest = 10;
// The restore accepts bag rows of this same id range, both ends included, so the two ranges must
// change together.
constexpr int kFirstCloudBagId = 20006;
constexpr int kLastCloudBagId = 20010;

constexpr std::string_view kHasUploadData = "hasUploadData";
constexpr std::string_view kDataMigration = "DataMigration";

bool Listed(const std::vector<std::string>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Joins the parts with ";", the separator the restore splits at: the numbers 3, 0 and 12 become
// "3;0;12".
template <class T>
std::string Joined(const std::vector<T>& parts) {
    std::string text;
    for (const T& part : parts) {
        if (!text.empty()) text += ';';
        if constexpr (std::is_same_v<T, std::string>) {
            text += part;
        } else {
            text += std::to_string(part);
        }
    }
    return text;
}

std::string BagText() {
    BagClass cloud;
    for (const BagData& row : Modules::bag.BagInfo) {
        if (row.id >= kFirstCloudBagId && row.id <= kLastCloudBagId) cloud.bagDatas.push_back(row);
    }
    return engine::json::ToJson(cloud);
}

// Creates the manager on first use, so no request here depends on another component having made
// it.
PlayFabManager& Manager() {
    if (!Modules::playFabManager) Modules::playFabManager = std::make_unique<PlayFabManager>();
    return *Modules::playFabManager;
}

std::vector<std::string> CatalogueKeys() {
    return {CloudKeys::kCatalogue.begin(), CloudKeys::kCatalogue.end()};
}

}  // namespace

// ------------------------------------------------------------------ the changed-key list

void ServerSaveData::Awake() {
    SingletonBehaviour<ServerSaveData>::Awake();
    const std::string stored = SaveLoadData::LoadData(kRegisterKey, true);
    if (!stored.empty()) {
        const auto read = engine::json::FromJson<KeyClass>(stored, kRegisterKey);
        if (read) {
            registerKey = read->keys;
        } else {
            engine::log::Warn("the changed cloud groups could not be read ({}); starting with none", read.Error());
        }
    }
    // Runs after the stored list is read, because the migration replaces the whole list and an
    // earlier run would have its result overwritten.
    RunMigration();
}

// Marks the entire catalogue as changed, once. It runs while either flag is still missing: with
// the upload flag set and the migration flag absent, the groups are marked again and the season
// milestone goes back to "0"; with only the upload flag absent, the milestone is left alone.
void ServerSaveData::RunMigration() {
    const std::string guide = SaveLoadData::LoadData(ProfileKeys::kGameGuide, true);
    const std::string uploaded = SaveLoadData::LoadData(kHasUploadData, true);
    const std::string migrated = SaveLoadData::LoadData(kDataMigration, true);
    // Only a player who passed the tutorial before the cloud save existed has progress the cloud
    // has never seen.
    if (guide != "NO" || (!uploaded.empty() && !migrated.empty())) return;
    // Joins the writes below into one transaction, so the flags cannot be stored without the key
    // list they vouch for.
    SaveLoadData::Batch batch;
    registerKey = CatalogueKeys();
    SaveRegisterKey();
    SaveLoadData::SaveData(kHasUploadData, "YES", true);
    if (migrated.empty()) {
        SaveLoadData::SaveData(ProfileKeys::kSeasonMilestone, "0", true);
        needUpdateGlobalRank = true;
    }
    SaveLoadData::SaveData(kDataMigration, "YES", true);
}

void ServerSaveData::RegisterSaveKey(const std::string& key) {
    // Comes before the listed check because a key in flight normally is still listed; returning
    // first would lose the new mark, and the answer would then strike off a value that was never
    // sent.
    if (carriedInFlight.contains(key)) markedInFlight.insert(key);
    if (Listed(registerKey, key)) return;
    registerKey.push_back(key);
    SaveRegisterKey();
}

void ServerSaveData::UnRegisterSaveKey(const std::string& key) {
    const auto found = std::find(registerKey.begin(), registerKey.end(), key);
    if (found == registerKey.end()) return;
    registerKey.erase(found);
    SaveRegisterKey();
}

void ServerSaveData::SaveRegisterKey() {
    if (registerKey.empty()) {
        SaveLoadData::SaveData(kRegisterKey, "", true);
        return;
    }
    KeyClass record;
    record.keys = registerKey;
    SaveLoadData::SaveData(kRegisterKey, engine::json::ToJson(record), true);
}

void ServerSaveData::CleanKeys() {
    registerKey.clear();
    SaveLoadData::SaveData(kRegisterKey, "", true);
}

// ------------------------------------------------------------------ upload

std::optional<std::string> ServerSaveData::UploadValueOf(const std::string_view key) {
    using K = CloudKeys;
    if (key == K::kCoins) return std::to_string(Modules::totalCoin);
    if (key == K::kKeys) return std::to_string(Modules::totalKey);
    if (key == K::kSkisCount) return std::to_string(Modules::totalSkis);
    if (key == K::kHeadStart) return std::to_string(Modules::totalHeadStart);
    if (key == K::kScoreBooster) return std::to_string(Modules::totalScoreBooster);
    if (key == K::kItems) return BagText();
    if (key == K::kGuideId) {
        const GuideManager* guide = GuideManager::Instance();
        if (!guide) return std::nullopt;
        return std::to_string(guide->currentExcuteGuideId);
    }
    if (key == K::kItemLevel) {
        // The position is the format: the restore uses each part's index as the upgrade number, so
        // reordering these would give levels to the wrong upgrades.
        return Joined(std::vector<int>{Modules::levelUpgradeRocket, Modules::levelUpgradePower,
                                       Modules::levelUpgradeMagnet, Modules::levelUpgradeXPoint,
                                       Modules::levelUpgradeCable, Modules::levelUpgradeSkis});
    }
    if (key == K::kHeros) return Joined(Modules::listHeroClothUnlock);
    if (key == K::kSkiss) return Joined(Modules::listSkisUnlock);
    if (key == K::kFrameIcon) return Joined(Modules::unlockFrame);
    // The cast drops the fraction, so 1234.5 goes up as "1234". Text made straight from the float
    // would hold a decimal point, which the restore refuses.
    if (key == K::kTotalScore) return std::to_string(static_cast<std::int64_t>(Modules::totalScore));
    if (key == K::kHighestSeasonScore) return std::to_string(Modules::AllSeasonTotalScore);
    if (key == K::kCurrentMile) return std::to_string(Modules::GetSeasonMilestone());
    if (key == K::kHighestMile) return std::to_string(Modules::GetAllSeasonMilestone());
    return std::nullopt;
}

std::vector<ServerSaveData::DataMap> ServerSaveData::CutIntoBatches(
    const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<DataMap> batches;
    // Advances by 10 only while more than 10 remain, so the unsigned subtraction cannot wrap.
    // Empty input skips the loop and still yields one empty batch.
    std::size_t next = 0;
    // 11 keys give 10 + 1, 15 give 10 + 5, 20 give 10 + 10; up to 10 go as one.
    while (entries.size() - next > kMaxKeysPerRequest) {
        batches.emplace_back(entries.begin() + static_cast<std::ptrdiff_t>(next),
                             entries.begin() + static_cast<std::ptrdiff_t>(next + kMaxKeysPerRequest));
        next += kMaxKeysPerRequest;
    }
    batches.emplace_back(entries.begin() + static_cast<std::ptrdiff_t>(next), entries.end());
    return batches;
}

void ServerSaveData::UploadPlayerData() {
    if (LoggingOut()) return;
    if (UploadInFlight()) {
        // Sending now could let this upload land before the one in flight, an older value over a
        // newer one; it follows once that one answered, with the values of then.
        uploadDue = true;
        return;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& key : registerKey) {
        // Takes a repeated key once; each batch is a map and would drop the second entry anyway,
        // after it had counted towards the 10.
        const bool taken = std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
        if (taken) continue;
        if (const auto value = UploadValueOf(key)) entries.emplace_back(key, *value);
    }
    const std::vector<DataMap> batches = CutIntoBatches(entries);
    // Counted before the first send: an answer may come inside the call (no login).
    requestsInFlight = static_cast<int>(batches.size());
    // Covers all batches before the first is sent, since every value was already read above: a key
    // of the second batch marked during the first send must count as marked again.
    for (const auto& [key, value] : entries) carriedInFlight.insert(key);
    HoldExit(true);
    for (const DataMap& batch : batches) SendData(batch);
}

void ServerSaveData::SendData(const DataMap& batch) {
    std::vector<std::string> carried;
    carried.reserve(batch.size());
    for (const auto& [key, value] : batch) carried.push_back(key);
    if (requestsInFlight == 0) {
        // Sent on its own, outside an upload.
        requestsInFlight = 1;
        carriedInFlight.insert(carried.begin(), carried.end());
        HoldExit(true);
    }
    // The answer may come after this component is gone, hence the reference checked on arrival.
    // The key names are captured by copy because the batch belongs to the caller.
    Manager().ClientUpdateUserData(batch, [self = engine::Ref<ServerSaveData>(this), carried](
                                              bool ok, const PlayFabManager::Text& error, std::uint32_t) {
        if (!ok) engine::log::Info("cloud upload failed ({}); its groups go again next time", error.value_or(""));
        if (ServerSaveData* alive = self.Get()) alive->AnswerBatch(carried, ok);
    });
}

// Handles one batch's answer. With 11 keys the count starts at 2: the first answer lowers it to 1
// and returns, the second reaches 0 and closes the upload. A failed batch leaves its keys listed
// but still counts, so the upload ends either way.
void ServerSaveData::AnswerBatch(const std::vector<std::string>& carried, const bool ok) {
    // During a logout the list is left alone, as storing it would write into the emptied store.
    if (ok && !LoggingOut()) {
        const auto before = registerKey.size();
        std::erase_if(registerKey, [&](const std::string& key) {
            return Listed(carried, key) && !markedInFlight.contains(key);
        });
        if (registerKey.size() != before) SaveRegisterKey();
    }
    if (--requestsInFlight > 0) return;
    requestsInFlight = 0;
    // Cleared only after the last batch, so a key whose own batch has already answered is still
    // tracked until then.
    carriedInFlight.clear();
    markedInFlight.clear();
    HoldExit(false);
    // Needs the count at 0 and the sets empty, or the new upload would see itself as in flight.
    // The flag is cleared first because that upload may answer within the call and set it anew.
    if (std::exchange(uploadDue, false)) UploadPlayerData();
}

// Repeated calls with the same value do nothing, which keeps each hold on the world paired with a
// single release.
void ServerSaveData::HoldExit(const bool hold) {
    if (hold == holdingExit) return;
    holdingExit = hold;
    if (hold) {
        world().HoldExit();
    } else {
        world().ReleaseExit();
    }
}

void ServerSaveData::OnDestroy() {
    // Once this component is gone, a late answer no longer reaches AnswerBatch, so the hold has to
    // be given back here.
    HoldExit(false);
    SingletonBehaviour<ServerSaveData>::OnDestroy();
}

void ServerSaveData::OnApplicationPause(const bool paused) {
    if (!paused) {
        engine::log::Info("app resumed");
        return;
    }
    engine::log::Info("app paused; {} changed cloud groups", registerKey.size());
    const AdIronSourcesManager* ads = AdIronSourcesManager::Instance();
    if (ads && ads->isShowAD) return;  // the pause is the ad's own, not the player's leaving
    UploadPlayerData();
}

void ServerSaveData::Update() {
    if (LoggingOut()) {
        QuitWhenLogoutDone();
        return;
    }
    const engine::Input* input = world().GetService<engine::Input>();
    if (input && input->GetKeyDown(engine::KeyCode::U)) UploadPlayerData();
}

// ------------------------------------------------------------------ reads and logout

void ServerSaveData::DownloadData() {
    Manager().ClientGetUserData(Manager().PlayfabId(), CatalogueKeys(),
                                [self = engine::Ref<ServerSaveData>(this)](
                                    bool ok, const PlayFabManager::Text&, const std::optional<DataMap>& data) {
                                    if (ServerSaveData* alive = self.Get()) alive->RestoreAnswer(ok, data);
                                });
}

void ServerSaveData::GetPlayerData(const std::string& playFabId, const std::vector<std::string>& keys,
                                   std::function<void(bool, const std::optional<DataMap>&)> callback) {
    // Captures nothing of this component: the callback runs even if it has been destroyed, so the
    // caller must guard whatever the callback touches. A failure passes no data.
    Manager().ClientGetUserData(playFabId, keys,
                                [callback = std::move(callback)](bool ok, const PlayFabManager::Text&,
                                                                 const std::optional<DataMap>& data) {
                                    if (callback) callback(ok, ok ? data : std::nullopt);
                                });
}

void ServerSaveData::Logout() {
    if (LoggingOut()) return;
    // First, so that nothing after it writes the list back into the emptied store.
    CleanKeys();
    // From here LoggingOut is true, which must hold before the requests go out so that Update
    // counts towards the quit and no upload starts.
    logoutStartedMs = GameHost::Clock().UtcNowMs();
    engine::PreferenceStore& store = GameHost::Store();
    store.DeleteAll();
    store.Save();
    // Takes any arguments because the two requests report differently, and counts failures as
    // answers too.
    const auto answered = [self = engine::Ref<ServerSaveData>(this)](auto&&...) {
        if (ServerSaveData* alive = self.Get()) ++alive->logoutAnswers;
    };
    Manager().ClientUpdateUserAvatarUrl("", answered);
    Manager().ClientDeleteUserData(CatalogueKeys(), answered);
}

void ServerSaveData::QuitWhenLogoutDone() {
    constexpr int kLogoutRequests = 2;
    // The start time is dereferenced unchecked, so call this only while LoggingOut is true. With
    // one answer in, 4,999 ms still waits and 5,000 ms quits.
    const bool timedOut = GameHost::Clock().UtcNowMs() - *logoutStartedMs >= kLogoutWaitMs;
    if (logoutAnswers < kLogoutRequests && !timedOut) return;
    if (logoutAnswers < kLogoutRequests) engine::log::Info("logout answers missing after 5 s; quitting");
    // Update keeps calling until the app ends; the flag lets Quit be asked for once.
    if (std::exchange(logoutQuit, true)) return;
    GameHost::App().Quit();
}

}  // namespace qv
