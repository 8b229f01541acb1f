#pragma once
// The plain records the backend's operations take and answer. Times are UTC stamps in
// milliseconds since the Unix epoch.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::clients {

// The outcome of a request: code 0 is success; otherwise the code, its name and a message.
struct BackendStatus final {
    int code = 0;
    std::string name;
    std::string message;

    bool Ok() const { return code == 0; }
};

namespace backend_errors {
inline constexpr int kInvalidParams = 1000;
inline constexpr int kAccountBanned = 1002;
inline constexpr int kAccountNotFound = 1001;
inline constexpr int kNotAuthenticated = 1074;
inline constexpr int kInternalError = 1110;
inline constexpr int kServiceUnavailable = 1123;
// A status for `code` carrying its name and `message`.
BackendStatus Make(int code, std::string message);
// The name of a code ("InvalidParams" for 1000, "NotAuthenticated" for 1074...).
std::string NameOf(int code);
}  // namespace backend_errors

struct LoginResult final {
    bool success = false;
    std::string error;          // the error name; "" on success
    int errorCode = 0;
    std::string errorMessage;
    std::string playFabId;      // the backend's id of the player
    std::string sessionTicket;  // proves the login to every later request; never logged
    bool newlyCreated = false;
};

// A failed login carrying `status`.
LoginResult FailedLogin(const BackendStatus& status);

enum class UserDataKind { Player, Publisher };
enum class DataPermission { Private, Public };

struct UserDataRecord final {
    std::string value;
    DataPermission permission = DataPermission::Private;
    std::int64_t lastUpdatedMs = 0;
};

struct UserDataResult final {
    // Absent (not empty) when the player has none of the keys asked for.
    std::optional<std::map<std::string, UserDataRecord>> data;
    std::uint32_t dataVersion = 0;
};

struct PlayerProfile final {
    std::string playFabId;
    std::string displayName;
    std::string avatarUrl;
    std::vector<std::string> locationCountryCodes;  // this backend records no locations
};

struct StatisticUpdate final {
    std::string name;
    std::int32_t value = 0;
};

struct StatisticValue final {
    std::string name;
    std::int32_t value = 0;
    std::uint32_t version = 0;
};

struct StatisticVersion final {
    std::uint32_t version = 0;
    std::int64_t activatedMs = 0;
    std::optional<std::int64_t> deactivatedMs;  // none for the current version
};

PlayerProfile ProfileOf(std::string playFabId, std::string displayName, std::string avatarUrl);

struct LeaderboardEntry final {
    std::string playFabId;
    std::string displayName;
    std::int32_t value = 0;
    std::int32_t position = 0;  // counted from 0
    std::optional<PlayerProfile> profile;
};

// An entry with the player's profile.
LeaderboardEntry EntryOf(PlayerProfile profile, std::int32_t value, std::int32_t position);

struct Leaderboard final {
    std::vector<LeaderboardEntry> entries;  // ascending position
    std::int32_t version = 0;
    std::optional<std::int64_t> nextResetMs;
};

}  // namespace qv::clients
