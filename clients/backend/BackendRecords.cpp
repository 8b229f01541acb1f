/*
 * Builds the plain records that the backend's operations answer with. Make pairs a code with its
 * name from NameOf, and FailedLogin spreads such a status over a login result. ProfileOf and
 * EntryOf fill the player records, taking strings by value and moving them in.
 */
#include "clients/backend/BackendRecords.h"

#include <utility>

namespace qv::clients::backend_errors {

// Code 0 has an empty name, which LoginResult uses for success; a code not listed here gives
// "Unknown".
std::string NameOf(int code) {
    switch (code) {
        case 0: return "";
        case kInvalidParams: return "InvalidParams";
        case kAccountNotFound: return "AccountNotFound";
        case kAccountBanned: return "AccountBanned";
        case kNotAuthenticated: return "NotAuthenticated";
        case kInternalError: return "InternalServerError";
        case kServiceUnavailable: return "ServiceUnavailable";
        default: return "Unknown";
    }
}

BackendStatus Make(int code, std::string message) {
    return BackendStatus{.code = code, .name = NameOf(code), .message = std::move(message)};
}

}  // namespace qv::clients::backend_errors

namespace qv::clients {

LoginResult FailedLogin(const BackendStatus& status) {
    LoginResult login;
    login.error = status.name;
    login.errorCode = status.code;
    login.errorMessage = status.message;
    return login;
}

PlayerProfile ProfileOf(std::string playFabId, std::string displayName, std::string avatarUrl) {
    PlayerProfile profile;
    profile.playFabId = std::move(playFabId);
    profile.displayName = std::move(displayName);
    profile.avatarUrl = std::move(avatarUrl);
    return profile;
}

LeaderboardEntry EntryOf(PlayerProfile profile, std::int32_t value, std::int32_t position) {
    LeaderboardEntry entry;
    entry.playFabId = profile.playFabId;
    entry.displayName = profile.displayName;
    entry.value = value;
    entry.position = position;
    // Moved last, because the id and name above are copied out of the same profile.
    entry.profile = std::move(profile);
    return entry;
}

}  // namespace qv::clients
