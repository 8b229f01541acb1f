/*
 * Checks how a country code gets into the saved data: first as a guess from the system language,
 * then from a geocoder asked about the device's position. Creating the component starts both. The
 * guess is there as soon as the component has been added, while the lookup needs frames and socket
 * waits. The lookup tests run a local HTTP server that records each request and gives a prepared
 * answer, so they can tell "nothing was asked" from "the answer was of no use".
 */
#include "online/GetCountryPlayer.h"

#include "state/GameHost.h"
#include "state/SaveLoadData.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace keys = engine::settings;

// Reads with the same key and the same flag as Store writes, so the two helpers see one entry.
std::string Stored() { return SaveLoadData::LoadData(GetCountryPlayer::nameVarCodeCountry, true); }
void Store(const std::string& code) { SaveLoadData::SaveData(GetCountryPlayer::nameVarCodeCountry, code, true); }

class GetCountryPlayerTest : public test::GameTest {
protected:
    void Create() { sandbox.World().CreateObject("GetCountryPlayer").AddComponent<GetCountryPlayer>(); }
};

TEST_F(GetCountryPlayerTest, TheLanguageGuessFillsAnEmptyOrNullCodeOnly) {
    using L = engine::SystemLanguage;
    // A stored "Null" counts as no code, so German turns it into "DE", while a stored "FR" stays.
    // Czech ends at "HK", and an unknown language stores the text "Null".
    const struct {
        L language;
        const char* stored;
        const char* expected;
    } cases[] = {
        {L::Czech, "", "HK"}, {L::Unknown, "", "Null"}, {L::German, "Null", "DE"}, {L::German, "FR", "FR"},
    };
    for (const auto& c : cases) {
        GameHost::BindSystemLanguage(c.language);
        Store(c.stored);
        Create();
        // No frame is stepped between Create and this check, so the guess has to be stored while
        // the component is being added.
        EXPECT_EQ(Stored(), c.expected) << c.stored;
    }
}

// The position's lookup, at a geocoder on 127.0.0.1.
class CountryLookupTest : public GetCountryPlayerTest {
protected:
    // The handler runs on a thread of the HTTP server while the test steps frames, hence the mutex
    // around targets and the atomic status. The answer is a plain string, so it has to be set
    // before Lookup lets a request start.
    void SetUp() override {
        http.Server().Get("/maps/api/geocode/xml", [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(mutex);
                // Recorded before the status is looked at, so a request answered with 500 still
                // counts as asked.
                targets.push_back(request.target);
            }
            if (status != 200) {
                response.status = status;
                return;
            }
            response.set_content(answer, "application/xml");
        });
        http.Start();
        GameHost::BindSystemLanguage(engine::SystemLanguage::English);
        sandbox.Settings().SetString(keys::kGeocoderAddress, http.Url());
        sandbox.Settings().SetBool(keys::kLocationPermission, true);
        sandbox.Settings().SetDouble(keys::kLocationLatitude, 50.0875);
        sandbox.Settings().SetDouble(keys::kLocationLongitude, 14.42076);
        // Ten frames make one second of game time; the frame counts in the tests below rest on
        // this.
        sandbox.Driver().SetFrameSeconds(0.1);
    }
    // Frames until the geocoder was asked and its answer handled (bounded).
    void Lookup() {
        Create();
        for (int i = 0; i < 400 && Targets().empty(); ++i) {
            sandbox.Web().Wait(10);
            sandbox.Driver().StepFrame();
        }
        // The target is recorded when the request arrives, before its answer is sent, so twenty
        // more rounds let the answer travel back and be handled.
        for (int i = 0; i < 20; ++i) {
            sandbox.Web().Wait(10);
            sandbox.Driver().StepFrame();
        }
    }
    // Returns a copy made under the lock, so callers can index it while the server thread goes on
    // adding.
    std::vector<std::string> Targets() {
        const std::lock_guard lock(mutex);
        return targets;
    }
    static std::string Xml(const std::string& status, const std::string& components) {
        return "<GeocodeResponse><status>" + status + "</status><result>" + components + "</result></GeocodeResponse>";
    }

    test::LoopbackHttpServer http;
    std::mutex mutex;
    std::vector<std::string> targets;
    std::atomic<int> status{200};
    std::string answer;
};

TEST_F(CountryLookupTest, TheCountryOfThePositionReplacesTheGuessAndNeitherNumberIsLogged) {
    // The locality comes first on purpose: taking the first short_name would store "P1", so the
    // component's type has to be checked.
    answer = Xml("OK",
                 "<address_component><short_name>P1</short_name><type>locality</type></address_component>"
                 "<address_component><short_name>DE</short_name><type>country</type></address_component>");
    const engine::log::Capture log;
    Lookup();
    EXPECT_EQ(Stored(), "DE");
    ASSERT_EQ(Targets().size(), 1u);
    // The position goes out rounded to one decimal: 50.0875 becomes 50.1 and 14.42076 becomes
    // 14.4. The log is searched for both the rounded and the finer forms.
    EXPECT_EQ(Targets()[0], "/maps/api/geocode/xml?latlng=50.1,14.4&sensor=true");
    for (const char* number : {"50.1", "14.4", "50.08", "14.42"}) EXPECT_FALSE(log.Contains(number)) << number;
}

TEST_F(CountryLookupTest, AnswersWithoutACountryChangeNothing) {
    const struct {
        const char* what;
        int status;
        std::string xml;
    } cases[] = {
        {"ZERO_RESULTS", 200, Xml("ZERO_RESULTS", "")},
        {"not XML", 200, "<GeocodeResponse><status>OK"},
        {"an HTTP error", 500, ""},
    };
    for (const auto& c : cases) {
        // With "FR" stored the language guess leaves the code alone, so a change could come from
        // the answer alone.
        Store("FR");
        status = c.status;
        answer = c.xml;
        {
            const std::lock_guard lock(mutex);
            // Lookup waits until targets is no longer empty; entries of the case before would end
            // that wait at once and spoil the count of 1.
            targets.clear();
        }
        Lookup();
        EXPECT_EQ(Targets().size(), 1u) << c.what;
        EXPECT_EQ(Stored(), "FR") << c.what;
    }
}

TEST_F(CountryLookupTest, AServiceStillStartingAfterTwentyChecksSendsNothing) {
    sandbox.Settings().SetString(keys::kLocationStartStatus, "initializing");
    Store("FR");
    Create();
    sandbox.Driver().StepFrames(250);  // 25 s: past the 20 checks of 1 s
    EXPECT_TRUE(Targets().empty());
    EXPECT_EQ(Stored(), "FR");
}

TEST_F(CountryLookupTest, WithoutPermissionOrAddressNothingIsAsked) {
    sandbox.Settings().SetBool(keys::kLocationPermission, false);
    Create();
    sandbox.Driver().StepFrames(30);
    sandbox.Settings().SetBool(keys::kLocationPermission, true);
    sandbox.Settings().SetString(keys::kGeocoderAddress, "");
    Create();
    sandbox.Driver().StepFrames(30);
    EXPECT_TRUE(Targets().empty());
    // "US" is the guess for the English set in SetUp: the guess needs neither the permission nor
    // the address.
    EXPECT_EQ(Stored(), "US");
}

}  // namespace
}  // namespace qv
