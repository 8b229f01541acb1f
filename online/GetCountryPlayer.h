#pragma once
// Country detection, a component of the main scene's managers. When it is created it stores a
// first guess of the player's country under "CodeCountry" from the system language (when no
// code, or "Null", is stored), and, when the player allows the location service, looks the
// position up at the reverse geocoder (GeocoderAnswer), whose country replaces the guess.
//
// Privacy: the position leaves rounded to one decimal, neither it nor the request address is
// logged, and only the two-letter country code is kept.

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/device/SystemLanguage.h"

#include <string>

namespace qv {

class GetCountryPlayer final : public engine::ComponentOf<GetCountryPlayer> {
public:
    static constexpr const char* nameVarCodeCountry = "CodeCountry";
    // Checks, one a second of game time, of a location service still starting up.
    static constexpr int kStartChecks = 20;

    // The two-letter code of the fixed table ("US" for English, "CN" for every Chinese), "Null"
    // for a language the table does not hold.
    static std::string ToCountryCode(engine::SystemLanguage language);

protected:
    void Awake() override;

private:
    engine::Routine LocationLookup();
};

}  // namespace qv
