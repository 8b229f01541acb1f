#pragma once
// One leaderboard entry as the backend gives it.

#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct PlayFabStatisticPlayer final {
    std::string DisplayName;
    std::string PlayFabId;
    int Value = 0;     // the score
    int Position = 0;  // the place on the board, from 1
    std::string AvatarUrl;  // the avatar string (head;frame;cloth;board); empty without a profile
    std::string CountryCode;  // two capital letters ("US"); empty when the player has no location

    // For debug logs only.
    std::string ToString() const {
        return "  AvatarUrl " + AvatarUrl + "  DisplayName  " + DisplayName + "  PlayFabId    " + PlayFabId +
               "  Position     " + std::to_string(Position) + "  StatValue    " + std::to_string(Value) +
               "  Locations    " + CountryCode;
    }

    QV_JSON_FIELDS(PlayFabStatisticPlayer, DisplayName, PlayFabId, Value, Position, AvatarUrl, CountryCode)
};

}  // namespace qv
