#pragma once
// The backend wrapper: created once at start-up and kept in Modules::playFabManager; no other
// code talks to the backend client. Constructing it does no network work; each operation goes to
// the backend client bound to GameHost at the time of the call.
//
// Every operation answers exactly once through its callback: a success flag, an error (the
// backend's error name, or its code where the shape carries a code) and a result. Operations that
// need the login answer at once, inside the call, when there is none: nothing is sent and the
// answer is 1074 "NotAuthenticated". Everything else answers on a later frame, on the main
// thread, in whatever order the backend answers.
//
// The login is held as an authentication context (player id and session ticket). A failed login
// keeps an earlier one; a statistics error with 1074 or 1002 (banned) drops it (Error), so that
// the next login starts from scratch.

#include "clients/backend/BackendClient.h"
#include "online/PlayFabStatistic.h"
#include "online/PlayFabStatisticInfo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class PlayFabManager final {
public:
    using DataMap = std::map<std::string, std::string>;
    using Text = std::optional<std::string>;  // none where the answer carries no error text
    using Code = std::optional<int>;          // none where the answer carries no error code

    using ResultCallback = std::function<void(bool ok, const Text& error)>;
    using CodeCallback = std::function<void(bool ok, Code error)>;
    using DataCallback = std::function<void(bool ok, const Text& error, const std::optional<DataMap>& data)>;
    using CodeDataCallback = std::function<void(bool ok, Code error, const std::optional<DataMap>& data)>;
    using DataVersionCallback = std::function<void(bool ok, const Text& error, std::uint32_t dataVersion)>;
    using StatisticCallback =
        std::function<void(bool ok, const Text& error, const std::optional<PlayFabStatistic>& board)>;
    using StatisticValuesCallback = std::function<void(
        bool ok, const Text& error, const std::optional<std::vector<clients::StatisticValue>>& values)>;
    using StatisticVersionsCallback = std::function<void(
        bool ok, const Text& error, const std::optional<std::vector<clients::StatisticVersion>>& versions)>;

    // The integer preference (no integrity copy) behind DataVerion.
    static constexpr const char* kDataVersionKey = "PlayFabDataVersion";

    // What the profile view asks for with the profile read and the board around a player.
    struct ProfileView final {
        bool showAvatarUrl = true;
        bool showDisplayName = true;
        bool showLocations = true;
    };

    PlayFabManager() = default;
    // Pending answers find the wrapper through its state; a copy would share it.
    PlayFabManager(const PlayFabManager&) = delete;
    PlayFabManager& operator=(const PlayFabManager&) = delete;

    // Raised after every Login attempt with its success flag.
    std::function<void(bool)> OnAuthenticated;

    // ------------------------------------------------------------ login (PlayFabManager.cpp)
    // PlayfabLogin, then OnAuthenticated, then `callback(ok, error name or none)`.
    void Login(const std::string& id, ResultCallback callback);
    // The login with a custom id, creating the account when it is new. Success stores the context;
    // a failure keeps an earlier one, answers (false, code) and then logs "Error:" and the message.
    void PlayfabLogin(const std::string& id, CodeCallback callback);
    // The raw login under both. With no backend client bound it is logged and never answered, as
    // a request to an unreachable host that is never retried.
    void LoginWithCustomID(const std::string& customId, clients::BackendClient::LoginCallback done);

    bool Authenticated() const;
    // The logged-in player's id; "" while not Authenticated.
    std::string PlayfabId() const;
    // The same as a reference, "" until a login succeeded.
    const std::string& PlayFabId() const { return state->playFabId; }

    // The per-player data version the last data update reported, read once from the preference
    // kDataVersionKey while the cached value is 0.
    std::uint32_t DataVerion();
    void SetDataVerion(std::uint32_t version);

    // Drops the login when `error` is 1074 (not authenticated) or 1002 (banned).
    void Error(const clients::BackendStatus& error);

    // ------------------------------------------------------------ player data (PlayFabManager_Data.cpp)
    void ClientUpdateUserDisplayName(const std::string& displayName, ResultCallback callback);
    // A rejected update is only logged: the callback is not called.
    void ClientUpdateUserAvatarUrl(const std::string& url, ResultCallback callback);
    // The own profile: "AvatarUrl", "DisplayName" and, with a location, "CountryCode".
    void ClientGetPlayerProfile(DataCallback callback);

    // The player data of `playfabId`, all keys when `keys` is none. A player with none of them
    // answers (true, none, none): the map is absent, not empty.
    void ClientGetUserData(const std::string& playfabId, const std::optional<std::vector<std::string>>& keys,
                           DataCallback callback);
    void ClientGetUserData(const std::vector<std::string>& keys, DataCallback callback);
    void ClientGetUserData(DataCallback callback);
    // All keys when `key` is empty.
    void ClientGetUserData(const std::string& key, DataCallback callback);
    // Writes `data` with public permission for the logged-in player (`playfabId` only has to be
    // non-empty); success stores the answered version in DataVerion.
    void ClientUpdateUserData(const std::string& playfabId, const DataMap& data, DataVersionCallback callback);
    void ClientUpdateUserData(const DataMap& data, DataVersionCallback callback);
    // An empty `key` answers (false, "InvalidParams", the cached version) at once, unsent.
    void ClientUpdateUserData(const std::string& key, const std::string& value, DataVersionCallback callback);
    // Removes `keys` from the own player data.
    void ClientDeleteUserData(const std::vector<std::string>& keys, DataVersionCallback callback);

    void ClientGetUserPublisherData(const std::string& playfabId, CodeDataCallback callback);
    void ClientGetUserPublisherData(CodeDataCallback callback);
    void ClientUpdateUserPublisherData(const std::string& playfabId, const DataMap& data, CodeCallback callback);
    void ClientUpdateUserPublisherData(const DataMap& data, CodeCallback callback);
    // An empty `key` answers (false, 1000) at once, unsent.
    void ClientUpdateUserPublisherData(const std::string& playfabId, const std::string& key, const std::string& value,
                                       CodeCallback callback);
    void ClientUpdateUserPublisherData(const std::string& key, const std::string& value, CodeCallback callback);

    // A failure drops the login through Error and answers the backend's message.
    void ClientGetTitleData(const std::vector<std::string>& keys, DataCallback callback);
    void ClientGetTitleData(const std::string& key, DataCallback callback);

    // None when `records` is absent or empty; else each key with its value.
    static std::optional<DataMap> UserDataResultToDictionary(
        const std::optional<std::map<std::string, clients::UserDataRecord>>& records);

    // ------------------------------------------------------------ statistics (PlayFabManager_Statistics.cpp)
    // Logged out: (false, "NotAuthenticated"); an empty list: (true, none), unsent; else one
    // request for every element; a failure goes through Error first.
    void ClientUpdateStatistic(const std::vector<PlayFabStatisticInfo>& statistics, ResultCallback callback);
    // An empty `name` answers (false, "InvalidParams") at once.
    void ClientUpdateStatistic(const std::string& name, std::int32_t value, ResultCallback callback);
    // The current version's board from `startPos` (counted from 0), at most `total` entries. A
    // failure keeps the login.
    void ClientGetStatistic(const std::string& statisticName, StatisticCallback callback, int total, int startPos);
    // At most `total` entries around `playfabId` (the own player when empty) in `version` (-1:
    // the current one). A failure answers (false, none, none), then goes through Error.
    void ClientGetUserStatisticRank(const std::string& playfabId, const std::string& statisticName,
                                    StatisticCallback callback, int total, int version);
    void ClientGetUserStatisticRank(const std::string& statisticName, StatisticCallback callback, int total,
                                    int version);
    // The own player's values of `names`.
    void ClientGetUserStatistic(const std::vector<std::string>& names, StatisticValuesCallback callback);
    // Every version of `statisticName`; sent without the login check, and a failure only goes
    // through Error: the callback is not called.
    void GetStatisticVersion(const std::string& statisticName, StatisticVersionsCallback callback);

    // The game's record of a board answer: positions from 1, `StatisticName` left to the caller,
    // `UpdatedDateTime` the clock's now.
    static PlayFabStatistic GetPlayStatisticFromResult(const clients::Leaderboard& board);

    const ProfileView& PlayerProfileView() const { return _playerPrifleView; }

private:
    struct State final {
        std::string playFabId;
        std::string sessionTicket;  // proves the login to the backend; never logged
        // The data version the last key removal answered; given back by some failures.
        std::uint32_t playfabDataVersion = 0;
        // Cache of the stored kDataVersionKey; 0 means not read yet.
        std::uint32_t localDataVersion = 0;

        bool HasContext() const { return !sessionTicket.empty(); }
        std::uint32_t DataVersion();
        void SetDataVersion(std::uint32_t version);
    };
    using WeakState = std::weak_ptr<State>;

    // The login check: a login is held and, for an operation naming a player (`playfabId` not
    // null), the id is not empty. Logs "Must login playfab first!" when it fails and `logMissing`.
    bool CheckLogin(bool logMissing, const std::string* playfabId = nullptr) const;
    // The backend client, logged when none is bound.
    static clients::BackendClient* BoundClient();
    // Error on the manager's state when it still exists: an answer that arrives after the
    // wrapper was replaced changes nothing.
    static void DropLoginOn(const WeakState& weak, const clients::BackendStatus& error);

    // Shared with pending answers, which find it gone when the wrapper was replaced meanwhile.
    std::shared_ptr<State> state = std::make_shared<State>();
    ProfileView _playerPrifleView;
};

}  // namespace qv
