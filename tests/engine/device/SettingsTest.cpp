#include "engine/core/Log.h"
#include "engine/device/LocationService.h"
#include "engine/device/PhoneBridge.h"
#include "engine/device/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using engine::Settings;
namespace keys = engine::settings;
using qv::test::TempFolder;
using qv::test::WriteFile;

namespace {

bool NoLineContains(const engine::log::Capture& capture, const std::string& text) {
    const auto lines = capture.Lines();
    return std::none_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

TEST(Settings, BuiltInValuesHaveTheShapesTheirUsersNeed) {
    const Settings settings;
    EXPECT_EQ(settings.GetString(keys::kCipherDefaultKey).size(), 6u);
    const std::string adKey = settings.GetString(keys::kAdsAppKey);
    EXPECT_EQ(adKey.size(), 8u);
    EXPECT_TRUE(std::all_of(adKey.begin(), adKey.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
    EXPECT_EQ(settings.GetString(keys::kScoreServerBaseAddress).back(), '/');  // script names follow it
    EXPECT_DOUBLE_EQ(settings.GetDouble(keys::kWebTimeoutSeconds), 60.0);
    EXPECT_TRUE(settings.GetBool(keys::kNetworkReachable));
    EXPECT_FALSE(settings.GetBool(keys::kLocationPermission));
    for (const auto key : {keys::kGeocoderAddress, keys::kSocialGraphAddress, keys::kStoreAddress,
                           keys::kFeaturePictureAddress, keys::kPrivacyPolicyAddress}) {
        EXPECT_EQ(settings.GetString(key).rfind("https://", 0), 0u) << key;
    }
}

TEST(Settings, TheFileOverridesKeyByKeyAndNeverLogsAValue) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    WriteFile(file, R"({
        "scoreServer.baseAddress": "http://127.0.0.1:8080/",
        "web.timeoutSeconds": 5,
        "cipher.defaultKey": "Hidden",
        "ads.appKey": 12345678,
        "network.reachable": "no",
        "no.such.key": "SecretValue"
    })");
    engine::log::Capture capture;
    const Settings settings = Settings::Load(file);
    EXPECT_EQ(settings.GetString(keys::kScoreServerBaseAddress), "http://127.0.0.1:8080/");
    EXPECT_DOUBLE_EQ(settings.GetDouble(keys::kWebTimeoutSeconds), 5.0);  // a whole number for a number setting
    EXPECT_EQ(settings.GetString(keys::kCipherDefaultKey), "Hidden");
    EXPECT_EQ(settings.GetString(keys::kAdsAppKey), Settings().GetString(keys::kAdsAppKey));  // wrong type: built-in
    EXPECT_TRUE(settings.GetBool(keys::kNetworkReachable));
    EXPECT_TRUE(capture.Contains("\"ads.appKey\" should be a text"));
    EXPECT_TRUE(capture.Contains("\"network.reachable\" should be true or false"));
    EXPECT_TRUE(capture.Contains("unknown key \"no.such.key\""));
    for (const char* value : {"Hidden", "12345678", "SecretValue", "127.0.0.1:8080"}) {
        EXPECT_TRUE(NoLineContains(capture, value)) << value;
    }
}

TEST(Settings, MissingOrDamagedFilesLeaveTheBuiltInValues) {
    TempFolder folder;
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file
        const char* logged;
    };
    const Case cases[] = {
        {"missing", nullptr, "no settings file"},
        {"not JSON", "{\"web.timeoutSeconds\": 5,", "is damaged"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"not UTF-8", "{\"app.version\": \"\xFF\"}", "is damaged"},
    };
    for (const Case& c : cases) {
        const auto file = folder / (std::string(c.what) + ".json");
        if (c.content != nullptr) {
            WriteFile(file, c.content);
        }
        engine::log::Capture capture;
        const Settings settings = Settings::Load(file);
        EXPECT_DOUBLE_EQ(settings.GetDouble(keys::kWebTimeoutSeconds), 60.0) << c.what;
        EXPECT_EQ(settings.GetString(keys::kAppVersion), Settings().GetString(keys::kAppVersion)) << c.what;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.what;
    }
}

TEST(Settings, MisusedKeysAnswerEmptyAndSettersKeepTypes) {
    Settings settings;
    engine::log::Capture capture;
    EXPECT_EQ(settings.GetString("no.such.setting"), "");
    EXPECT_EQ(settings.GetInt(keys::kAppVersion), 0);  // a text asked for as an integer
    EXPECT_TRUE(capture.Contains("does not exist"));
    EXPECT_FALSE(settings.SetInt(keys::kAppVersion, 3));
    EXPECT_FALSE(settings.SetString("no.such.setting", "x"));
    EXPECT_TRUE(settings.SetBool(keys::kLocationPermission, true));
    EXPECT_TRUE(settings.GetBool(keys::kLocationPermission));
}

TEST(PhoneBridge, DesktopAnswersComeFromTheSettings) {
    Settings settings;
    const engine::PhoneBridge bridge(settings);
    // A current API level, so the analytics and reminders (off on 21, 22 and 27) work.
    EXPECT_EQ(bridge.CallStaticInt("com.drovenik.core.DeviceInfoRetriever", "getAndroidVersion"), 34);
    settings.SetInt("phone.com.drovenik.core.DeviceInfoRetriever.getAndroidVersion", 22);
    EXPECT_EQ(bridge.CallStaticInt("com.drovenik.core.DeviceInfoRetriever", "getAndroidVersion"), 22);
    engine::log::Capture capture;
    EXPECT_EQ(bridge.CallStaticInt("com.example.Missing", "answer"), 0);
    EXPECT_EQ(bridge.CallStaticInt("com.example.Missing", "answer"), 0);
    EXPECT_EQ(capture.Lines().size(), 1u);  // logged once
}

TEST(LocationService, FollowsTheSettingsAndNeverLogsThePosition) {
    using Status = engine::LocationService::Status;
    Settings settings;
    settings.SetDouble(keys::kLocationLatitude, 48.8566);
    settings.SetDouble(keys::kLocationLongitude, 2.3522);
    engine::LocationService location(settings);
    engine::log::Capture capture;

    EXPECT_FALSE(location.IsEnabledByUser());
    location.Start();
    EXPECT_EQ(location.GetStatus(), Status::Failed);
    EXPECT_DOUBLE_EQ(location.LastPosition().latitude, 0.0);

    settings.SetBool(keys::kLocationPermission, true);
    location.Start();
    EXPECT_EQ(location.GetStatus(), Status::Running);
    EXPECT_DOUBLE_EQ(location.LastPosition().latitude, 48.8566);
    EXPECT_DOUBLE_EQ(location.LastPosition().longitude, 2.3522);
    location.Stop();
    EXPECT_EQ(location.GetStatus(), Status::Stopped);

    settings.SetString(keys::kLocationStartStatus, "initializing");
    location.Start();
    EXPECT_EQ(location.GetStatus(), Status::Initializing);  // until stopped, as a service that never settles
    settings.SetString(keys::kLocationStartStatus, "failed");
    location.Start();
    EXPECT_EQ(location.GetStatus(), Status::Failed);
    EXPECT_TRUE(NoLineContains(capture, "48.85"));
}
