/*
 * Checks both directions of the geocoder exchange without a network: reading a country code out of
 * an XML answer, and writing a position into the request address. Two small builders assemble the
 * answers, so each table row shows only the part that matters to it.
 */
#include "clients/geocoder/GeocoderAnswer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace qv::clients {
namespace {

std::string Answer(const std::string& status, const std::string& components) {
    return "<?xml version=\"1.0\"?><GeocodeResponse><status>" + status + "</status><result>" + components +
           "</result></GeocodeResponse>";
}
// An empty short name leaves the whole element out, which is how the table makes a country without
// one. The added political type shows that a component may carry several types.
std::string Component(const std::string& shortName, const std::string& type) {
    return "<address_component><long_name>x</long_name>" +
           (shortName.empty() ? std::string() : "<short_name>" + shortName + "</short_name>") + "<type>" + type +
           "</type><type>political</type></address_component>";
}

TEST(GeocoderAnswer, TheCountryIsTheShortNameOfTheFirstComponentTypedCountry) {
    const struct {
        const char* what;
        std::string xml;
        std::optional<std::string> code;
    } cases[] = {
        {"locality then country", Answer("OK", Component("Bln", "locality") + Component("DE", "country")), "DE"},
        {"a second country is not read", Answer("OK", Component("FR", "country") + Component("DE", "country")), "FR"},
        {"no country", Answer("OK", Component("Bln", "locality")), std::nullopt},
        {"ZERO_RESULTS", Answer("ZERO_RESULTS", Component("DE", "country")), std::nullopt},
        {"not XML", "<GeocodeResponse><status>OK", std::nullopt},
        {"empty", "", std::nullopt},
        {"a country without a short name", Answer("OK", Component("Bln", "locality") + Component("", "country")), std::nullopt},
        {"lower case", Answer("OK", Component("de", "country")), std::nullopt},
        {"three letters", Answer("OK", Component("DEU", "country")), std::nullopt},
        {"markup in the code", Answer("OK", Component("D<b/>E", "country")), std::nullopt},
    };
    // A code counts only if it is two capital letters in an answer with status OK; each other row
    // must give no value rather than an error.
    for (const auto& c : cases) EXPECT_EQ(GeocoderAnswer::CountryCode(c.xml), c.code) << c.what;
}

TEST(GeocoderAnswer, ThePositionLeavesRoundedToOneDecimalWithAPointWhateverTheLocale) {
    // A null locale only asks for the current one. The text is copied because a later setlocale
    // call may overwrite it.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string kept = before ? before : "C";
    // A locale whose decimal mark is a comma, when the machine has one.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(GeocoderAnswer::RequestAddress("http://127.0.0.1:9/", 50.0875, 14.42076),
              "http://127.0.0.1:9/maps/api/geocode/xml?latlng=50.1,14.4&sensor=true");
    EXPECT_EQ(GeocoderAnswer::OneDecimal(-33.86785), "-33.9");
    // -0.04 rounds to negative zero, which must not be sent as -0.
    EXPECT_EQ(GeocoderAnswer::OneDecimal(-0.04), "0");
    EXPECT_EQ(GeocoderAnswer::OneDecimal(-0.06), "-0.1");
    EXPECT_EQ(GeocoderAnswer::OneDecimal(2.0), "2");
    // The locale belongs to the whole process, so it is put back for later tests; the checks above
    // are EXPECTs and cannot skip this line.
    std::setlocale(LC_NUMERIC, kept.c_str());
    if (!comma) GTEST_LOG_(INFO) << "no comma-decimal locale on this machine; checked under " << kept;
}

}  // namespace
}  // namespace qv::clients
