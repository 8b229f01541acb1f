/*
 * Checks the analytics calls end to end: the component sends, a JsonLinesAnalytics service writes
 * lines into a temporary folder, and the file is read back and compared with literal events. SetUp
 * binds that service as the analytics client before a test creates the component. Nothing is in
 * the file straight after the calls, so frames have to run before it is read. Each test compares
 * the complete list, so an extra, missing or reordered event fails it.
 */
#include "online/FirebaseManager.h"

#include "clients/analytics/JsonLinesAnalytics.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using clients::AnalyticsEvent;
using clients::JsonLinesAnalytics;

// The game's events as the desktop client writes them into the data folder.
class FirebaseManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        file = folder / JsonLinesAnalytics::kFileName;
        analytics = &sandbox.World().AddService<JsonLinesAnalytics>(file);
        // A field left out of the braces falls back to its default, so the backend, ads and web
        // clients bound so far are handed on by name while analytics is exchanged.
        sandbox.UseClients(ServiceClients{.backend = GameHost::Backend(), .analytics = analytics, .ads = GameHost::Ads(), .web = GameHost::Web()});
    }
    FirebaseManager& Make() { return sandbox.World().CreateObject("FirebaseManager").AddComponent<FirebaseManager>(); }
    // The calls stand in the same order as the expected list below; the vectors are compared by
    // position, so a new call needs its entry at the same place.
    static void SendEveryEvent(FirebaseManager& f) {
        f.SendExchangeEvent("Hero_Girl");
        f.SendShareFBEvent("SharePanel");
        f.SendInviteEvent();
        f.SendBoxEvent("NormalBox", "Timeout_Open");
        f.SendRunGameEvent();
        f.SendShowInterstitialSuccessEvent("GameOver");
        f.SendShowInterstitialFailEvent("ClickBackPro");
        f.SendShowAdRewardSuccessEvent("VideoSaveMe");
        f.SendShowAdRewardFailEvent("SignDouble");
        f.SendSaveMeEvent("UseKey");
        f.SendFreeTryHeroEvent("gameOverClose");
        f.SendGetMileReward("12", "Premium");
        f.SendMissionEvent("2003");
        f.SendMissionGetRewardEvent("2004");
        f.SendUseItemEvent("headStart", "2");
    }
    std::vector<AnalyticsEvent> Written() {
        sandbox.Driver().StepFrames(2);  // the dependency check's answer, then the lines
        return JsonLinesAnalytics::ReadFile(file);
    }

    test::TempFolder folder;
    std::filesystem::path file;
    JsonLinesAnalytics* analytics = nullptr;
};

// The text passed to the sender becomes the parameter's name and the value is the integer 1:
// Counted("ExchangeEvent", "Hero_Girl") is ExchangeEvent with Hero_Girl = 1.
AnalyticsEvent Counted(std::string name, std::string parameter) { return {std::move(name), {{std::move(parameter), std::int64_t{1}}}}; }
AnalyticsEvent Texts(std::string name, std::vector<std::pair<std::string, std::string>> params) {
    AnalyticsEvent event{std::move(name), {}};
    // Values stay strings, so a mile of "12" is expected as text and not as the number 12.
    for (auto& [n, v] : params) event.parameters.push_back({n, v});
    return event;
}

// Names are compared character by character, so "ShowADReawardSuccess", or "MissionReroll" for
// SendMissionEvent, must stay exactly as the component sends them.
TEST_F(FirebaseManagerTest, EveryEventReadsBackWithItsFixedNameAndParameters) {
    SendEveryEvent(Make());
    const std::vector<AnalyticsEvent> expected = {
        Counted("ExchangeEvent", "Hero_Girl"),
        Counted("ShareFB", "SharePanel"),
        {"Invite", {}},
        Texts("ChestBox", {{"BoxType", "NormalBox"}, {"OpenType", "Timeout_Open"}}),
        Counted("Click_Run", "count"),
        Counted("ShowInterstitialSuccess", "GameOver"),
        Counted("ShowInterstitialFail", "ClickBackPro"),
        Counted("ShowADReawardSuccess", "VideoSaveMe"),
        Counted("ShowADReawardFail", "SignDouble"),
        Counted("SaveMeEvent", "UseKey"),
        Texts("FreeHeroTry", {{"CloseOrTry", "gameOverClose"}}),
        Texts("MileReward", {{"Mile", "12"}, {"NormalOrPremium", "Premium"}}),
        Counted("MissionReroll", "2003"),
        Counted("MissionGetReward", "2004"),
        Texts("UseItem", {{"ItemType", "headStart"}, {"ItemCount", "2"}}),
    };
    EXPECT_EQ(Written(), expected);
}

TEST_F(FirebaseManagerTest, OnVersionTwentyTwoOnlyTheShareAndTheInviteAreWrittenByAStartedClient) {
    // Set before the component exists, so its whole life runs under version 22. Of the fifteen
    // calls, thirteen leave no line.
    Modules::androidVersion = 22;
    SendEveryEvent(Make());
    EXPECT_EQ(Written(), (std::vector<AnalyticsEvent>{Counted("ShareFB", "SharePanel"), {"Invite", {}}}));
}

}  // namespace
}  // namespace qv
