#pragma once
// Country detection. The system language gives a first guess of the player's country (and the
// game's language at start-up); the position lookup that refines it comes with the online services.

#include "engine/device/SystemLanguage.h"

#include <string>

namespace qv {

class GetCountryPlayer final {
public:
    // The two-letter code of the fixed table ("US" for English, "CN" for every Chinese), "Null"
    // for a language the table does not hold.
    static std::string ToCountryCode(engine::SystemLanguage language);
};

}  // namespace qv
