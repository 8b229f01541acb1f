#pragma once
// The backend's records on one SQLite file: accounts, tickets, player and publisher data, title
// data, statistics with their versions, and the boards. Both the embedded backend and the
// server work through it, so they agree on every rule:
//
//  - accounts get random player ids; custom ids and tickets are stored only as SHA-256 hashes;
//  - a ticket stays valid until 30 days after its last use (noted at most once a minute);
//  - every operation runs in one transaction: a refused request stores nothing;
//  - a statistic keeps each player's maximum (a tie stays with whoever reached it first); a
//    monthly statistic starts a new version per month boundary passed on the store's clock, and
//    never goes back when the clock does; old versions stay readable.
//
// Not thread-safe: one caller at a time (the server holds its lock around each request).

#include "clients/backend/BackendRecords.h"
#include "clients/backend/BackendStatistics.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace qv::clients {

class BackendStore final {
public:
    using UtcClock = std::function<std::int64_t()>;
    static constexpr int kSchemaVersion = 1;

    struct Options {
        std::filesystem::path file;  // empty: kept in memory
        std::vector<StatisticDefinition> statistics;
        UtcClock utcNowMs;           // empty: the system clock
    };
    // What to do with a file that is damaged or of a newer schema.
    enum class OnDamage { MoveAside, Refuse };

    template <class T>
    struct Outcome {
        BackendStatus status;
        T value{};
    };

    // Null, with `why` set, when the file cannot be opened (or is refused).
    static std::unique_ptr<BackendStore> Open(Options options, OnDamage onDamage, std::string& why);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    LoginResult Login(std::string_view customId, bool createAccount);
    // The player a ticket proves (its last use refreshed); 1074 when the ticket is unknown or
    // expired, 1002 when its account is banned.
    Outcome<std::string> Authenticate(std::string_view ticket);
    // The same, none on either failure.
    std::optional<std::string> PlayerOfTicket(std::string_view ticket);

    Outcome<PlayerProfile> GetProfile(const std::string& playerId);
    BackendStatus UpdateDisplayName(const std::string& playerId, std::string_view name);
    BackendStatus UpdateAvatarUrl(const std::string& playerId, std::string_view url);
    // `asker` reads all of its own keys and only the public keys of another player.
    Outcome<UserDataResult> GetUserData(const std::string& asker, UserDataKind kind, const std::string& playerId,
                                        const std::optional<std::vector<std::string>>& keys);
    Outcome<std::uint32_t> UpdateUserData(const std::string& playerId, UserDataKind kind,
                                          const std::map<std::string, std::string>& data,
                                          const std::vector<std::string>& keysToRemove, DataPermission permission);
    Outcome<std::map<std::string, std::string>> GetTitleData(const std::vector<std::string>& keys);

    // `values` are whole numbers; one beyond signed 32-bit is refused.
    BackendStatus UpdateStatistics(const std::string& playerId, const std::vector<StatisticUpdate>& updates);
    Outcome<Leaderboard> GetLeaderboard(const std::string& name, int startPosition, int maxCount);
    Outcome<Leaderboard> GetLeaderboardAround(const std::string& playerId, const std::string& name, int maxCount,
                                              std::optional<std::int64_t> version);
    Outcome<std::vector<StatisticValue>> GetPlayerStatistics(const std::string& playerId,
                                                             const std::vector<std::string>& names);
    Outcome<std::vector<StatisticVersion>> GetStatisticVersions(const std::string& name);

    // Seeding for tests and tools: an account (its player id answered), a ban, title data.
    std::string SeedAccount(std::string_view customId, std::string_view displayName = "", bool banned = false);
    void SetBanned(const std::string& playerId, bool banned);
    void SetTitleData(const std::string& key, const std::string& value);

    // For callers that keep tables of their own in the same file (the server's score scripts):
    // runs `body` in one transaction, rolled back when it throws.
    void InTransaction(const std::function<void(sqlite3*)>& body);
    std::int64_t NowMs() const;

private:
    BackendStore(sqlite3* db, Options options);
    void CreateSchema();
    void AddStatistics();
    template <class F>
    auto Transaction(F&& body);
    struct StatisticState;
    std::optional<StatisticState> CurrentStatistic(const std::string& name);
    std::optional<std::uint32_t> CurrentVersion(const std::string& name);
    const StatisticDefinition* Definition(const std::string& name) const;
    Leaderboard BoardRows(const std::string& name, std::uint32_t version, int offset, int count);

    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, DbCloser> db;
    Options options;
};

}  // namespace qv::clients
