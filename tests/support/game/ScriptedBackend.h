/*
 * Records backend calls in one list per kind of request, each entry holding the callback and, for
 * some kinds, the arguments a test may check. Nothing is answered inside the call itself: the test
 * picks an entry and invokes its callback. Calls not overridden here fall to SilentBackend.
 */
#pragma once
// A backend that keeps every request and answers only when the test says so, in the order the
// test chooses; a request never answered stands for a peer that is silent.
//
//     test::ScriptedBackend backend;
//     sandbox.UseClients({.backend = &backend});
//     ... backend.updates[0].done(clients::BackendStatus{}, 7);   // the first data update succeeds

#include "tests/support/game/SilentBackend.h"

#include "clients/backend/BackendRecords.h"

#include <utility>
#include <vector>

namespace qv::test {

class ScriptedBackend : public SilentBackend {
public:
    // Holds copies, because the caller's map and list arrive by reference and may be gone when the
    // test looks or answers.
    struct Update {
        clients::UserDataKind kind;
        std::map<std::string, std::string> data;
        std::vector<std::string> removed;
        clients::DataPermission permission;
        VersionCallback done;
    };
    struct Read {
        clients::UserDataKind kind;
        std::string playFabId;
        // Keeps a request without a key list (nullopt) distinct from one with an empty list.
        std::optional<std::vector<std::string>> keys;
        UserDataCallback done;
    };
    // Filled by position in GetLeaderboardAroundPlayer. The first two fields are both strings, so
    // swapping them here would still compile and mix up player and statistic.
    struct Around {
        std::string playFabId;
        std::string statisticName;
        int maxCount = 0;
        std::optional<std::uint32_t> version;
        LeaderboardCallback done;
    };

    // The id and the flag are dropped; a test sees how many logins wait, not what they asked for.
    void LoginWithCustomId(std::string, bool, LoginCallback done) override {
        ++requests;
        logins.push_back(std::move(done));
    }
    void UpdateUserTitleDisplayName(const std::string&, const std::string& name, StatusCallback done) override {
        ++requests;
        displayNames.emplace_back(name, std::move(done));
    }
    void UpdateAvatarUrl(const std::string&, const std::string& url, StatusCallback done) override {
        ++requests;
        avatars.emplace_back(url, std::move(done));
    }
    void GetUserData(const std::string&, clients::UserDataKind kind, const std::string& playFabId,
                     const std::optional<std::vector<std::string>>& keys, UserDataCallback done) override {
        ++requests;
        reads.push_back({kind, playFabId, keys, std::move(done)});
    }
    void UpdateUserData(const std::string&, clients::UserDataKind kind, const std::map<std::string, std::string>& data,
                        const std::vector<std::string>& removed, clients::DataPermission permission,
                        VersionCallback done) override {
        ++requests;
        updates.push_back({kind, data, removed, permission, std::move(done)});
    }
    // Just the callback is kept, so a test that must check the requested keys has to record them
    // in an override.
    void GetTitleData(const std::string&, const std::vector<std::string>&, TitleDataCallback done) override {
        ++requests;
        titles.push_back(std::move(done));
    }
    void UpdatePlayerStatistics(const std::string&, const std::vector<clients::StatisticUpdate>& values,
                                StatusCallback done) override {
        ++requests;
        statistics.emplace_back(values, std::move(done));
    }
    // As with title data, the statistic and range asked for are not recorded.
    void GetLeaderboard(const std::string&, const std::string&, int, int, LeaderboardCallback done) override {
        ++requests;
        boards.push_back(std::move(done));
    }
    void GetLeaderboardAroundPlayer(const std::string&, const std::string& playFabId, const std::string& name,
                                    int maxCount, std::optional<std::uint32_t> version,
                                    LeaderboardCallback done) override {
        ++requests;
        arounds.push_back({playFabId, name, maxCount, version, std::move(done)});
    }

    // Answers the first login with a success as `playFabId`.
    void AcceptLogin(const std::string& playFabId = "PF-1") {
        // The default id "PF-1" gives the session ticket "ticket-PF-1". At least one login must be
        // waiting, as front() on an empty vector is undefined.
        clients::LoginResult accepted;
        accepted.success = true;
        accepted.playFabId = playFabId;
        accepted.sessionTicket = "ticket-" + playFabId;
        // Taken out of the list before it is called, so a callback that logs in again appends to a
        // settled vector and its new entry is not the one erased.
        auto done = std::move(logins.front());
        logins.erase(logins.begin());
        done(accepted);
    }

    // Counts calls over all the kinds recorded here and does not go down on an answer: after two
    // logins and one read it is 3, and AcceptLogin leaves it at 3 while logins shrinks to 1.
    int requests = 0;
    std::vector<LoginCallback> logins;
    std::vector<std::pair<std::string, StatusCallback>> displayNames;
    std::vector<std::pair<std::string, StatusCallback>> avatars;
    std::vector<Read> reads;
    // Answering leaves the entry in place, so index 0 stays the first update of the test.
    std::vector<Update> updates;
    std::vector<TitleDataCallback> titles;
    std::vector<std::pair<std::vector<clients::StatisticUpdate>, StatusCallback>> statistics;
    std::vector<LeaderboardCallback> boards;
    std::vector<Around> arounds;
};

}  // namespace qv::test
