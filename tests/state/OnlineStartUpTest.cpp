/*
 * Checks what happens online at start-up: the analytics switch by Android version, the player's
 * name, and the login with its answer. PlayFabLogin settles the name and sends the login, while
 * the answer arrives with a later frame, so the tests step a frame before they read the account
 * id. A test that needs a backend adds the embedded one to the world before logging in.
 */
#include "state/Modules.h"

#include "clients/backend/EmbeddedBackend.h"
#include "online/PlayFabManager.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qv {
namespace {

class OnlineStartUpTest : public test::GameTest {
protected:
    // The first seed from 1 upward whose first draw of 1..999999 is below 100000, so that the
    // name needs leading zeros; `number` gets that draw.
    static std::uint64_t SeedWithShortNumber(int& number) {
        // About one draw in ten is below 100000, so the search ends after a few seeds. The upper
        // bound of Range is exclusive, and the draw must match the one that makes the name, or the
        // expected number would differ.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            number = probe.Range(1, 1'000'000);
            if (number < 100'000) return seed;
        }
    }
};

TEST_F(OnlineStartUpTest, AnalyticsAreOffOnlyOnTheThreeOldPlatformVersions) {
    // Each version that turns analytics off is tested beside its neighbours, so a range such as 21
    // to 27 would fail at 23 and 26.
    const struct {
        int version;
        bool off;
    } cases[] = {{0, false}, {20, false}, {21, true}, {22, true}, {23, false}, {26, false}, {27, true}, {28, false}};
    for (const auto& c : cases) {
        Modules::androidVersion = c.version;
        EXPECT_EQ(Modules::AndroidVersionInit(), c.off) << c.version;
    }
}

TEST_F(OnlineStartUpTest, AMissingNameBecomesRDotAndSixDigitsAndIsSaved) {
    int number = 0;
    // The seed is set before the login because the login draws the name; any earlier draw from
    // this generator would change the number.
    sandbox.World().random().Seed(SeedWithShortNumber(number));
    Modules::PlayFabLogin();
    char expected[16];
    std::snprintf(expected, sizeof expected, "R.%06d", number);  // e.g. 4217 -> "R.004217"
    EXPECT_EQ(Modules::myName, expected);
    EXPECT_EQ(SaveLoadData::LoadData("myName", true), expected);

    // The next start keeps the saved name and draws nothing.
    Modules::myName.clear();
    // A different seed makes an unwanted new draw show up as a different name.
    sandbox.World().random().Seed(99);
    Modules::InitName(false);
    EXPECT_EQ(Modules::myName, expected);
}

TEST_F(OnlineStartUpTest, AStoredNameIsKeptAndATamperedOneIsReplaced) {
    SaveLoadData::SaveData("myName", "Quil", true);
    Modules::InitName(false);
    EXPECT_EQ(Modules::myName, "Quil");

    // Writing to the store directly goes around SaveData, so the value changes without the data
    // that SaveData keeps to check it.
    sandbox.Store().SetString("myName", "Hacked");  // the copy no longer matches
    Modules::InitName(false);
    ASSERT_EQ(Modules::myName.size(), 8u);  // "R." and six digits
    EXPECT_EQ(Modules::myName.substr(0, 2), "R.");
    // The search starts at index 2, behind "R.", and finding nothing means that the rest is digits
    // only.
    EXPECT_EQ(Modules::myName.find_first_not_of("0123456789", 2), std::string::npos);
    EXPECT_EQ(SaveLoadData::LoadData("myName", true), Modules::myName);
}

TEST_F(OnlineStartUpTest, TheLoginGoesToTheBackendWithTheDeviceIdAndAnswersLater) {
    auto& backend = sandbox.World().AddService<clients::EmbeddedBackend>();
    Modules::PlayFabLogin();
    ASSERT_NE(Modules::playFabManager, nullptr);
    ASSERT_EQ(backend.LoginRequests().size(), 1u);
    EXPECT_EQ(backend.LoginRequests()[0].customId, test::GameSandbox::kDeviceId);
    EXPECT_TRUE(backend.LoginRequests()[0].createAccount);
    EXPECT_EQ(Modules::playFabManager->PlayFabId(), "");  // never inside the call
    sandbox.Driver().StepFrame();
    EXPECT_NE(Modules::playFabManager->PlayFabId(), "");
}

TEST_F(OnlineStartUpTest, AFailedLoginIsLoggedAndTheNextCallTriesAgain) {
    auto& backend = sandbox.World().AddService<clients::EmbeddedBackend>();
    // The backend still records the request while unreachable, which is why the count below is 2
    // after one failure and one retry.
    backend.SetReachable(false);
    engine::log::Capture log;
    Modules::PlayFabLogin();
    sandbox.Driver().StepFrame();
    EXPECT_TRUE(log.Contains("backend login failed"));
    EXPECT_EQ(Modules::playFabManager->PlayFabId(), "");

    backend.SetReachable(true);
    // A manager already exists from the failed try; that alone must not stop the second login.
    Modules::PlayFabLogin();
    sandbox.Driver().StepFrame();
    EXPECT_EQ(backend.LoginRequests().size(), 2u);
    EXPECT_NE(Modules::playFabManager->PlayFabId(), "");
}

}  // namespace
}  // namespace qv
