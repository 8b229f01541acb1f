// PlayFabManager: statistic writes, boards and their conversion into PlayFabStatistic.
#include "online/PlayFabManager.h"

#include "state/GameHost.h"

#include "engine/core/WallClock.h"

#include <chrono>
#include <utility>

namespace qv {

namespace {

namespace errors = clients::backend_errors;

const std::string kNotAuthenticated = errors::NameOf(errors::kNotAuthenticated);

// Counts milliseconds from the epoch of system_clock: 1500 gives a point one and a half seconds
// after it.
PlayFabStatistic::DateTime DateOfUtcMs(const std::int64_t utcMs) {
    return PlayFabStatistic::DateTime(std::chrono::milliseconds(utcMs));
}

}  // namespace

// Converts a backend board for both leaderboard methods. StatisticName stays empty because the
// board is converted without it, so each caller has to set it afterwards. It uses no manager
// object, so answer lambdas may call it after the manager is gone.
PlayFabStatistic PlayFabManager::GetPlayStatisticFromResult(const clients::Leaderboard& board) {
    PlayFabStatistic record;
    record.UpdatedDateTime = DateOfUtcMs(GameHost::Clock().UtcNowMs());
    // A board without a reset time must overwrite the field with nullopt, since a new
    // PlayFabStatistic starts with DateTime::min() and would otherwise look as if it had a date.
    record.NextResetDateTime = board.nextResetMs ? std::optional(DateOfUtcMs(*board.nextResetMs)) : std::nullopt;
    record.Version = board.version;
    for (const clients::LeaderboardEntry& entry : board.entries) {
        // The reference points into the vector and is valid only until the next emplace_back, so
        // it must not be kept beyond this round of the loop.
        PlayFabStatisticPlayer& player = record.StatisticPlayers.emplace_back();
        player.PlayFabId = entry.playFabId;
        player.DisplayName = entry.displayName;
        player.Value = entry.value;
        player.Position = entry.position + 1;  // the backend counts from 0, the boards from 1
        // An entry without a profile stays on the board with an empty avatar and country; only the
        // profile part is skipped.
        if (!entry.profile) continue;
        player.AvatarUrl = entry.profile->avatarUrl;
        const auto& countries = entry.profile->locationCountryCodes;
        if (!countries.empty()) player.CountryCode = countries.front();  // only the first location counts
    }
    return record;
}

void PlayFabManager::ClientUpdateStatistic(const std::vector<PlayFabStatisticInfo>& statistics,
                                           ResultCallback callback) {
    // The login is tested before the empty list, so an empty list still fails for a player who is
    // not logged in.
    if (!CheckLogin(false)) {
        if (callback) callback(false, kNotAuthenticated);
        return;
    }
    // Nothing to write counts as success and costs no request.
    if (statistics.empty()) {
        if (callback) callback(true, std::nullopt);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    std::vector<clients::StatisticUpdate> updates;
    updates.reserve(statistics.size());
    // Only the name and the value are copied. Entries go out in the caller's order, and duplicates
    // of a name are not merged.
    for (const PlayFabStatisticInfo& info : statistics) updates.push_back({info.StatisticName, info.Value});
    client->UpdatePlayerStatistics(state->sessionTicket, updates,
                                   [weak = WeakState(state), callback = std::move(callback)](
                                       const clients::BackendStatus& status) {
                                       if (status.Ok()) {
                                           if (callback) callback(true, std::nullopt);
                                           return;
                                       }
                                       // Runs before the callback, so a caller that reacts to the
                                       // failure by sending again sees the login state as
                                       // DropLoginOn left it.
                                       DropLoginOn(weak, status);
                                       if (callback) callback(false, status.name);
                                   });
}

void PlayFabManager::ClientUpdateStatistic(const std::string& name, const std::int32_t value,
                                           ResultCallback callback) {
    // An empty name is refused here, before the login check. The list overload makes no such test,
    // so names passed in a list go to the backend unchecked.
    if (name.empty()) {
        if (callback) callback(false, errors::NameOf(errors::kInvalidParams));
        return;
    }
    ClientUpdateStatistic(std::vector<PlayFabStatisticInfo>{{name, value, 0}}, std::move(callback));
}

// Reads a stretch of the board. The parameters come as total, then startPos, while the backend
// call takes startPos first; swapping them would compile silently because both are int.
void PlayFabManager::ClientGetStatistic(const std::string& statisticName, StatisticCallback callback,
                                        const int total, const int startPos) {
    if (!CheckLogin(false)) {
        if (callback) callback(false, kNotAuthenticated, std::nullopt);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    client->GetLeaderboard(state->sessionTicket, statisticName, startPos, total,
                           [statisticName, callback = std::move(callback)](const clients::BackendStatus& status,
                                                                           const clients::Leaderboard& board) {
                               if (!callback) return;
                               if (!status.Ok()) {
                                   callback(false, status.name, std::nullopt);  // the login stays
                                   return;
                               }
                               PlayFabStatistic record = GetPlayStatisticFromResult(board);
                               record.StatisticName = statisticName;
                               callback(true, std::nullopt, record);
                           });
}

// Reads the part of the board around one player, with that player given by id.
void PlayFabManager::ClientGetUserStatisticRank(const std::string& playfabId, const std::string& statisticName,
                                                StatisticCallback callback, const int total, const int version) {
    if (!CheckLogin(false)) {
        if (callback) callback(false, kNotAuthenticated, std::nullopt);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    // -1 asks for the current version, so a caller asking for "the season before version 0"
    // reads the current season.
    const std::optional<std::uint32_t> asked =
        version == -1 ? std::nullopt : std::optional(static_cast<std::uint32_t>(version));
    // An empty id stands for the logged-in player, which is how the overload without an id asks
    // for its own rank.
    client->GetLeaderboardAroundPlayer(
        state->sessionTicket, playfabId.empty() ? state->playFabId : playfabId, statisticName, total, asked,
        [weak = WeakState(state), statisticName, callback = std::move(callback)](const clients::BackendStatus& status,
                                                                                 const clients::Leaderboard& board) {
            if (!status.Ok()) {
                // A backend failure carries no error name here, unlike the login branch, so
                // callers must test the flag and not expect a text. The callback also runs before
                // DropLoginOn, the reverse of ClientUpdateStatistic, and so still sees the login
                // as it was.
                if (callback) callback(false, std::nullopt, std::nullopt);
                DropLoginOn(weak, status);
                return;
            }
            PlayFabStatistic record = GetPlayStatisticFromResult(board);
            record.StatisticName = statisticName;
            if (callback) callback(true, std::nullopt, record);
        });
}

// The empty string selects the current player. It is replaced by state->playFabId only after the
// login check, so the id is not read too early.
void PlayFabManager::ClientGetUserStatisticRank(const std::string& statisticName, StatisticCallback callback,
                                                const int total, const int version) {
    ClientGetUserStatisticRank(std::string(), statisticName, std::move(callback), total, version);
}

// Reads plain values without ranks. They are handed over unconverted, and a successful answer may
// hold an empty list. A failure is reported by name and does not go through DropLoginOn.
void PlayFabManager::ClientGetUserStatistic(const std::vector<std::string>& names, StatisticValuesCallback callback) {
    if (!CheckLogin(false)) {
        if (callback) callback(false, kNotAuthenticated, std::nullopt);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    client->GetPlayerStatistics(state->sessionTicket, names,
                                [callback = std::move(callback)](const clients::BackendStatus& status,
                                                                 const std::vector<clients::StatisticValue>& values) {
                                    if (!callback) return;
                                    if (!status.Ok()) {
                                        callback(false, status.name, std::nullopt);
                                        return;
                                    }
                                    callback(true, std::nullopt, values);
                                });
}

// The callback is only ever called with true, so its error argument is always empty. A caller that
// shows a waiting state needs another way to end it.
void PlayFabManager::GetStatisticVersion(const std::string& statisticName, StatisticVersionsCallback callback) {
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    client->GetPlayerStatisticVersions(
        state->sessionTicket, statisticName,
        [weak = WeakState(state), callback = std::move(callback)](
            const clients::BackendStatus& status, const std::vector<clients::StatisticVersion>& versions) {
            if (!status.Ok()) {
                DropLoginOn(weak, status);  // nobody hears of the failure
                return;
            }
            if (callback) callback(true, std::nullopt, versions);
        });
}

}  // namespace qv
