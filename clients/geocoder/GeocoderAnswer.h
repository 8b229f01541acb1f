#pragma once
// The reverse geocoder's protocol: the request address for a position and the country code in
// its XML answer. The address carries the position rounded to one decimal (about 11 km), written
// with "." whatever the process locale, so the service learns no more than a region; neither the
// position nor the address should be logged.
//
// The answer's first "status" must read "OK"; then the code is the "short_name" of the first
// "address_component" of the first "result" typed "country" (its last, should it have several).
// Only a code of two capital letters is taken.

#include <optional>
#include <string>
#include <string_view>

namespace qv::clients {

class GeocoderAnswer final {
public:
    GeocoderAnswer() = delete;

    // `base` (scheme and host) + "/maps/api/geocode/xml?latlng=<lat>,<lon>&sensor=true".
    static std::string RequestAddress(std::string_view base, double latitude, double longitude);
    // The position rounded to one decimal, as the address writes it ("48.9", "-0.1", "0").
    static std::string OneDecimal(double degrees);
    // The country code of an answer; none for another status, no country, a code that is not two
    // capital letters, or text that is not XML.
    static std::optional<std::string> CountryCode(std::string_view xml);
};

}  // namespace qv::clients
