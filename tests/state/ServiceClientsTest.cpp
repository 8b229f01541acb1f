// The service clients: bound as one set through GameHost, by start-up from the settings and by a
// test with its own, and reached by the game's calls.
#include "state/ServiceClients.h"

#include "clients/analytics/EmbeddedAnalytics.h"
#include "clients/backend/EmbeddedBackend.h"
#include "clients/backend/HttpBackend.h"
#include "online/FirebaseManager.h"
#include "online/PlayFabManager.h"
#include "state/GameHost.h"
#include "state/GamePlatform.h"
#include "state/Modules.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/SilentBackend.h"

#include "engine/core/Log.h"
#include "engine/device/ApplicationService.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebService.h"
#include "engine/device/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

// A backend that records each login and answers when the test says so.
class RecordingBackend final : public test::SilentBackend {
public:
    // Nothing is answered here. The request and its callback are stored side by side, so a test
    // can look at what was asked before it decides the result.
    void LoginWithCustomId(std::string customId, bool createAccount, LoginCallback done) override {
        logins.push_back({std::move(customId), createAccount});
        pending.push_back(std::move(done));
    }
    // Gives the same result to each login still waiting. The pending list is emptied before the
    // first callback runs, so a callback that logs in again adds to a fresh list, not to the one
    // being walked, and a second call answers nobody twice.
    void AnswerAll(const clients::LoginResult& result) {
        for (auto& done : std::exchange(pending, {})) done(result);
    }

    // Entries stay here after they are answered, so the size counts the logins since the recorder
    // was made.
    std::vector<clients::EmbeddedBackend::LoginRequest> logins;
    std::vector<LoginCallback> pending;
};

class RecordingAnalytics final : public clients::AnalyticsClient {
public:
    void LogEvent(clients::AnalyticsEvent event) override { events.push_back(std::move(event)); }
    std::vector<clients::AnalyticsEvent> events;
};

class ServiceClientsTest : public test::GameTest {
protected:
    // The component belongs to an object in the sandbox's world, so the reference is good only as
    // long as that object lives.
    FirebaseManager& MakeFirebase() {
        return sandbox.World().CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    }
};

// Follows one login and one event from the game's side to the injected clients, then the login's
// answer back into the game's own manager.
TEST_F(ServiceClientsTest, InjectedClientsReceiveTheGamesLoginAndEvents) {
    RecordingBackend backend;
    RecordingAnalytics analytics;
    sandbox.UseClients({.backend = &backend, .analytics = &analytics});

    Modules::PlayFabLogin();
    MakeFirebase().SendSaveMeEvent("UseKey");

    // Stops the test when the count is wrong, since the next lines index the first entry.
    ASSERT_EQ(backend.logins.size(), 1u);
    EXPECT_EQ(backend.logins[0].customId, test::GameSandbox::kDeviceId);
    EXPECT_TRUE(backend.logins[0].createAccount);
    // The answer is built only now, after the request was checked, so the id read below can have
    // reached the manager only through the stored callback.
    clients::LoginResult accepted;
    accepted.success = true;
    accepted.playFabId = "PF-42";
    backend.AnswerAll(accepted);
    EXPECT_EQ(Modules::playFabManager->PlayFabId(), "PF-42");
    // The string given to SendSaveMeEvent becomes the parameter's key, with the 64-bit integer 1
    // as its value.
    EXPECT_EQ(analytics.events, (std::vector<clients::AnalyticsEvent>{{"SaveMeEvent", {{"UseKey", std::int64_t{1}}}}}));

    // The sandbox's own embedded clients saw none of it.
    EXPECT_TRUE(sandbox.World().GetService<clients::EmbeddedBackend>()->LoginRequests().empty());
    EXPECT_TRUE(sandbox.World().GetService<clients::EmbeddedAnalytics>()->Requested().empty());
}

// Both wrappers exist and have been used before the new set is bound. They must look the client up
// at each call: one that kept the client it first saw would send "after" to the embedded backend.
TEST_F(ServiceClientsTest, ClientsBoundAfterTheWrappersWereMadeAreUsedFromThenOn) {
    PlayFabManager manager;
    FirebaseManager& firebase = MakeFirebase();
    // This login and the event after it go to the sandbox's embedded clients, which count them at
    // the end of the test.
    manager.LoginWithCustomID("before", nullptr);
    firebase.SendUseItemEvent("useKey", "1");

    RecordingBackend backend;
    RecordingAnalytics analytics;
    sandbox.UseClients({.backend = &backend, .analytics = &analytics});
    manager.LoginWithCustomID("after", nullptr);
    firebase.SendUseItemEvent("useKey", "2");

    ASSERT_EQ(backend.logins.size(), 1u);
    EXPECT_EQ(backend.logins[0].customId, "after");
    ASSERT_EQ(analytics.events.size(), 1u);
    // One request each: the calls from before the switch stayed here and those from after it did
    // not arrive as well.
    EXPECT_EQ(sandbox.World().GetService<clients::EmbeddedBackend>()->LoginRequests().size(), 1u);
    EXPECT_EQ(sandbox.World().GetService<clients::EmbeddedAnalytics>()->Requested().size(), 1u);
}

// A default ServiceClients binds neither client. The calls must still return normally, leaving a
// log line as the only trace.
TEST_F(ServiceClientsTest, WithNoClientBoundTheCallsAreLoggedAndDropped) {
    sandbox.UseClients(ServiceClients{});
    const engine::log::Capture log;
    // The optional tells a callback that never ran from one that ran with a failed result.
    std::optional<clients::LoginResult> answer;
    Modules::PlayFabLogin();
    PlayFabManager().LoginWithCustomID("device-1", [&](const clients::LoginResult& r) { answer = r; });
    MakeFirebase().SendSaveMeEvent("UseKey");
    // One frame passes before the check, so an answer put off to the next frame would be noticed
    // too.
    sandbox.Driver().StepFrame();
    // The login callback is dropped with the call and gets no failure result, so a caller must not
    // count on being answered when no backend is bound.
    EXPECT_FALSE(answer);
    EXPECT_TRUE(log.Contains("no backend client bound"));
    EXPECT_TRUE(log.Contains("no analytics client is bound"));
}

// Start-up: the platform binds the embedded set of its own world, chosen by its settings file.
TEST(ServiceClientsStartUp, ThePlatformBindsItsWorldsClientsAndAMachineWithoutNetworkCannotLogIn) {
    // Each pass builds its own folder, world and platform, so the reachable case leaves nothing
    // behind for the unreachable one.
    for (const bool reachable : {true, false}) {
        // Declared before the driver, so it is destroyed after it: the world and its platform are
        // gone before their data folder is.
        test::TempFolder folder;
        // The file has to be in place before the platform is added, because start-up chooses the
        // clients from it.
        test::WriteFile(folder / "data" / "settings.json",
                        std::string(R"({"network.reachable": )") + (reachable ? "true" : "false") + "}");
        test::FrameDriver driver;
        engine::Platform::Options options;
        options.dataFolder = folder / "data";
        // This path lies in the temporary folder, so the id file of the machine running the tests
        // plays no part.
        options.machineIdFiles = {folder / "machine-id"};
        options.logToFile = false;
        engine::Platform& platform = driver.world().AddService<GamePlatform>(std::move(options)).Get();

        auto* backend = driver.world().GetService<clients::EmbeddedBackend>();
        ASSERT_NE(backend, nullptr);
        EXPECT_EQ(GameHost::Backend(), backend);
        EXPECT_EQ(GameHost::Analytics(), driver.world().GetService<clients::EmbeddedAnalytics>());
        // The platform's web client, advanced by the world; its application, where the window
        // finds the game's links and quit.
        EXPECT_EQ(GameHost::Web(), &platform.Web());
        ASSERT_NE(driver.world().GetService<engine::WebService>(), nullptr);
        EXPECT_EQ(&driver.world().GetService<engine::WebService>()->Client(), &platform.Web());
        EXPECT_EQ(&GameHost::App(), &platform.App());
        ASSERT_NE(driver.world().GetService<engine::ApplicationService>(), nullptr);
        EXPECT_EQ(&driver.world().GetService<engine::ApplicationService>()->App(), &platform.App());

        std::optional<clients::LoginResult> answer;
        PlayFabManager().LoginWithCustomID("device-1", [&](const clients::LoginResult& r) { answer = r; });
        driver.StepFrame();
        // An unreachable network still gives an answer, one with success false, unlike the case
        // where no backend is bound. The check also guards the dereference on the next line.
        ASSERT_TRUE(answer) << reachable;
        EXPECT_EQ(answer->success, reachable);
    }
    EXPECT_EQ(GameHost::Backend(), nullptr) << "the platform unbinds with its world";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A settings file that names the server binds the HTTP backend in place of the embedded one.
TEST(ServiceClientsStartUp, ABackendAddressInTheSettingsChoosesTheServer) {
    engine::WebClient web;  // before the driver: the world's WebService refers to it
    test::FrameDriver driver;
    engine::Settings settings;
    // Only the choice of client is tested. No login is sent, so no server has to listen at this
    // address.
    ASSERT_TRUE(settings.SetString(engine::settings::kBackendAddress, "http://127.0.0.1:1"));
    const ServiceClients clients = ServiceClients::MakeFor(driver.world(), settings, web);
    EXPECT_EQ(clients.backend, driver.world().GetService<clients::HttpBackend>());
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(clients.backend, nullptr);
    EXPECT_EQ(driver.world().GetService<clients::EmbeddedBackend>(), nullptr);
}

}  // namespace
}  // namespace qv
