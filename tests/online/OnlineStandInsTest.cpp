/*
 * Checks the online components against the embedded clients, which answer in memory without a
 * network. What they share is timing: a request is noted at once, but its delivery or answer comes
 * with a later frame, so each test looks before and after StepFrame. The country test is the
 * exception, as it compares a plain conversion with a table. A test that needs to inspect or steer
 * a client adds it to the world first, before the component or manager that uses it.
 */
#include "clients/analytics/EmbeddedAnalytics.h"
#include "clients/backend/EmbeddedBackend.h"
#include "online/FirebaseManager.h"
#include "online/GetCountryPlayer.h"
#include "online/PlayFabManager.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class OnlineStandInsTest : public test::GameTest {};

TEST_F(OnlineStandInsTest, AnalyticsEventsCarryTheirFixedNamesAndAreSkippedOnOldPlatforms) {
    auto& analytics = sandbox.World().AddService<clients::EmbeddedAnalytics>();
    auto& firebase = sandbox.World().CreateObject("Firebase").AddComponent<FirebaseManager>();
    // The newly added component must be the one that Instance hands out, since other code reaches
    // it that way.
    ASSERT_EQ(FirebaseManager::Instance(), &firebase);
    firebase.SendSaveMeEvent("UseKey");
    // The count is given as text and expected as text, while the event before it carries the
    // integer 1.
    firebase.SendUseItemEvent("useKey", "6");
    const std::vector<clients::AnalyticsEvent> expected = {
        {"SaveMeEvent", {{"UseKey", std::int64_t{1}}}},
        {"UseItem", {{"ItemType", std::string("useKey")}, {"ItemCount", std::string("6")}}},
    };
    EXPECT_EQ(analytics.Requested(), expected);
    EXPECT_TRUE(analytics.Delivered().empty());  // never inside the call
    sandbox.Driver().StepFrame();
    EXPECT_EQ(analytics.Delivered(), expected);

    for (int version : {21, 22, 27}) {
        Modules::androidVersion = version;
        firebase.SendSaveMeEvent("Watch_Video");
    }
    // Still the two events from the start: on versions 21, 22 and 27 the call ends before it
    // reaches the client, so not even a request is noted.
    EXPECT_EQ(analytics.Requested().size(), expected.size());
}

TEST_F(OnlineStandInsTest, CountryCodesFollowTheFixedTable) {
    using L = engine::SystemLanguage;
    const struct {
        L language;
        const char* code;
    } cases[] = {{L::Chinese, "CN"},  {L::ChineseSimplified, "CN"}, {L::ChineseTraditional, "CN"}, {L::English, "US"},
                 {L::Russian, "RU"},  {L::French, "FR"},  {L::German, "DE"},   {L::Spanish, "ES"},
                 {L::Catalan, "ES"},  {L::Portuguese, "PT"}, {L::Arabic, "SA"}, {L::Japanese, "JP"},
                 {L::Korean, "KR"},   {L::Vietnamese, "VN"}, {L::Unknown, "Null"}};
    // Several languages may share a code: all three Chinese values give "CN" and Catalan gives
    // Spain's "ES". An unknown language gives the text "Null", not an empty string.
    for (const auto& c : cases) EXPECT_EQ(GetCountryPlayer::ToCountryCode(c.language), c.code);
}

TEST_F(OnlineStandInsTest, BackendLoginAnswersOnALaterFrameAndKeepsTheAccount) {
    PlayFabManager manager;
    std::vector<clients::LoginResult> answers;
    // The callback writes into a local by reference, so the answers have to arrive while this test
    // is still running.
    manager.LoginWithCustomID("device-1", [&](const clients::LoginResult& r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty());
    sandbox.Driver().StepFrame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_TRUE(answers[0].newlyCreated);
    // The manager takes over the id from the answer, so PlayFabId is ready once the login has been
    // answered.
    EXPECT_EQ(manager.PlayFabId(), answers[0].playFabId);

    // A request made from inside an answer is answered a frame later still.
    manager.LoginWithCustomID("device-1", [&](const clients::LoginResult& r) {
        answers.push_back(r);
        manager.LoginWithCustomID("device-1", [&](const clients::LoginResult& again) { answers.push_back(again); });
    });
    sandbox.Driver().StepFrame();
    // Two and not three: the login asked for inside the callback must wait for the next frame, or
    // a callback that logs in again could keep one frame busy without end.
    ASSERT_EQ(answers.size(), 2u);
    // The same device id finds the account made by the first login, so nothing new is created and
    // the id stays equal.
    EXPECT_FALSE(answers[1].newlyCreated);
    EXPECT_EQ(answers[1].playFabId, answers[0].playFabId);
    sandbox.Driver().StepFrame();
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(OnlineStandInsTest, AnUnreachableBackendAnswersWithAFailure) {
    auto& backend = sandbox.World().AddService<clients::EmbeddedBackend>();
    // Set before the login is sent, so the request meets a backend that is already out of reach.
    backend.SetReachable(false);
    PlayFabManager manager;
    std::optional<clients::LoginResult> answer;
    manager.LoginWithCustomID("device-1", [&](const clients::LoginResult& r) { answer = r; });
    sandbox.Driver().StepFrame();
    // The optional tells "no answer yet" from "answered with a failure": an unreachable backend
    // must still call back, with an error text and without setting an id.
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    EXPECT_FALSE(answer->error.empty());
    EXPECT_EQ(manager.PlayFabId(), "");
}

}  // namespace
}  // namespace qv
