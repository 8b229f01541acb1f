/*
 * Turns a position into a reverse geocoding request and the reply into a country code. The two
 * halves share no state: RequestAddress passes both coordinates through OneDecimal and joins them
 * to the base, while CountryCode parses the reply into a document that lives only for that call.
 * Sending the request is left to the caller.
 */
#include "clients/geocoder/GeocoderAnswer.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

namespace qv::clients {

std::string GeocoderAnswer::OneDecimal(const double degrees) {
    // NaN and the infinities leave here, since llround has no defined result for them.
    if (!std::isfinite(degrees)) return "0";
    // Tenths as a whole number, so that no locale's decimal mark can enter.
    const long long tenths = std::llround(degrees * 10.0);
    // The sign comes from the rounded tenths, not from the input: -0.04 rounds to 0 and gives "0",
    // never "-0", while -0.06 rounds to -1 and gives "-0.1".
    std::string text = tenths < 0 ? "-" : "";
    const unsigned long long magnitude = static_cast<unsigned long long>(tenths < 0 ? -tenths : tenths);
    if (magnitude == 0) return "0";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + magnitude % 10);
    }
    return text;
}

std::string GeocoderAnswer::RequestAddress(std::string_view base, const double latitude, const double longitude) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return std::string(base) + "/maps/api/geocode/xml?latlng=" + OneDecimal(latitude) + "," + OneDecimal(longitude) +
           "&sensor=true";
}

namespace {

bool IsCountryCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace

std::optional<std::string> GeocoderAnswer::CountryCode(const std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    // find_node searches the whole tree depth first, so the element is found at any depth and the
    // first in document order wins.
    const pugi::xml_node status = document.find_node([](const pugi::xml_node& n) { return std::strcmp(n.name(), "status") == 0; });
    if (!status || std::strcmp(status.first_child().value(), "OK") != 0) return std::nullopt;
    const pugi::xml_node result = document.find_node([](const pugi::xml_node& n) { return std::strcmp(n.name(), "result") == 0; });
    if (!result) return std::nullopt;

    for (const pugi::xml_node component : result.children("address_component")) {
        // Only the country component's own short name counts: one left over from a locality
        // before it is no country code.
        std::optional<std::string> candidate;
        bool country = false;
        for (const pugi::xml_node child : component.children()) {
            if (std::strcmp(child.name(), "short_name") == 0) {
                candidate = child.first_child().value();
            } else if (std::strcmp(child.name(), "type") == 0 && std::strcmp(child.first_child().value(), "country") == 0) {
                country = true;
            }
        }
        // Judged only after all children are read, because "type" may stand before or after
        // "short_name". The first country component settles the answer, even when its code is
        // unusable.
        if (country) {
            if (candidate && IsCountryCode(*candidate)) return candidate;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace qv::clients
