/*
 * Checks a typed key-value store whose built-in values can be overridden by a JSON file or by
 * setters, together with two readers of it, PhoneBridge and LocationService. A value of the wrong
 * type or out of range costs that key alone, while a file that cannot be read or parsed leaves the
 * built-ins in place. Many tests hold a log Capture, since a refusal must name its reason without
 * revealing the value. The last two tests change the settings after building the reader, which
 * shows that the readers look values up when asked.
 */
#include "engine/core/Log.h"
#include "engine/device/LocationService.h"
#include "engine/device/PhoneBridge.h"
#include "engine/device/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

using engine::Settings;
namespace keys = engine::settings;
using qv::test::TempFolder;
using qv::test::WriteFile;

namespace {

// A capture without lines passes too, so this shows that a value was withheld only where something
// was logged.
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
    // isxdigit also accepts A to F, hence the second condition: only digits and lower-case letters
    // remain.
    EXPECT_TRUE(std::all_of(adKey.begin(), adKey.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
    // Servers the project does not run are not configured until a deployment names them.
    EXPECT_EQ(settings.GetString(keys::kScoreServerBaseAddress), "");
    EXPECT_EQ(settings.GetString(keys::kGeocoderAddress), "");
    EXPECT_EQ(settings.GetString(keys::kAdsNetwork), "embedded");
    EXPECT_DOUBLE_EQ(settings.GetDouble(keys::kAdsVideoSeconds), 5.0);
    EXPECT_DOUBLE_EQ(settings.GetDouble(keys::kWebTimeoutSeconds), 60.0);
    EXPECT_TRUE(settings.GetBool(keys::kNetworkReachable));
    EXPECT_FALSE(settings.GetBool(keys::kLocationPermission));
    for (const auto key : {keys::kSocialGraphAddress, keys::kStoreAddress,
                           keys::kFeaturePictureAddress, keys::kPrivacyPolicyAddress}) {
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(settings.GetString(key).rfind("https://", 0), 0u) << key;
    }
}

TEST(Settings, TheFileOverridesKeyByKeyAndNeverLogsAValue) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    // Mixes accepted values with two of the wrong type and one unknown key, so a single load shows
    // that a bad entry does not spoil its neighbours.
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
    // The text "no" is not read as false: the wrong type leaves the built-in true.
    EXPECT_TRUE(settings.GetBool(keys::kNetworkReachable));
    EXPECT_TRUE(capture.Contains("\"ads.appKey\" should be a text"));
    EXPECT_TRUE(capture.Contains("\"network.reachable\" should be true or false"));
    EXPECT_TRUE(capture.Contains("unknown key \"no.such.key\""));
    // Covers accepted values, a value of the wrong type and the value of an unknown key; messages
    // may name the key but not what it held.
    for (const char* value : {"Hidden", "12345678", "SecretValue", "127.0.0.1:8080"}) {
        EXPECT_TRUE(NoLineContains(capture, value)) << value;
    }
}

// Each case starts from the built-in values, or from the file's other values when only one key
// is at fault, and says why in the log.
TEST(Settings, AFileThatCannotBeTakenCostsTheBuiltInsOnlyWhatIsWrong) {
    TempFolder folder;
    // Says what stands at the path before loading: nothing, a folder, or a file with the given
    // content. Refused touches no file and passes a made-up read result instead.
    enum class Plant { Nothing, Folder, Text, Refused };
    struct Case {
        const char* what;
        Plant plant;
        const char* content;
        double timeout;       // web.timeoutSeconds afterwards
        const char* version;  // app.version afterwards; nullptr: the built-in
        const char* logged;
    };
    // Where the whole file is unusable, both checked values stay built-in, even in the truncated
    // row whose time-out of 5 is still legible. Where one value is at fault, its neighbour still
    // counts, as with version "2.0". 1e999 is too large for a double and -1e-999 would round to
    // zero, so both are refused as such, while 1e308 fits a double and fails on the range. A
    // time-out of 3600 is accepted because the upper end belongs to the range.
    const Case cases[] = {
        {"missing", Plant::Nothing, "", 60, nullptr, "no settings file"},
        {"a folder", Plant::Folder, "", 60, nullptr, "cannot be read (Is a directory)"},
        {"no permission", Plant::Refused, "", 60, nullptr, "cannot be read (Permission denied)"},
        {"truncated", Plant::Text, R"({"web.timeoutSeconds": 5, "cipher.defaultKey": "Secr)", 60, nullptr, "is damaged"},
        {"not JSON", Plant::Text, "timeout = 5", 60, nullptr, "is damaged"},
        {"not an object", Plant::Text, "[1, 2]", 60, nullptr, "not a JSON object"},
        {"not UTF-8", Plant::Text, "{\"app.version\": \"\xFF\"}", 60, nullptr, "is damaged"},
        {"wrong type", Plant::Text, R"({"web.timeoutSeconds": "5", "app.version": "2.0"})", 60, "2.0",
         "\"web.timeoutSeconds\" should be a number"},
        {"beyond a double", Plant::Text, R"({"web.timeoutSeconds": 1e999, "app.version": "2.0"})", 60, "2.0",
         "\"web.timeoutSeconds\" is a number no double can hold"},
        {"below a double", Plant::Text, R"({"app.version": "2.0", "location.latitude": -1e-999, "web.timeoutSeconds": 7})",
         7, "2.0", "\"location.latitude\" is a number no double can hold"},
        {"huge time-out", Plant::Text, R"({"web.timeoutSeconds": 1e308, "app.version": "2.0"})", 60, "2.0",
         "\"web.timeoutSeconds\" must be from 0.1 to 3600"},
        {"no time-out", Plant::Text, R"({"web.timeoutSeconds": 0, "app.version": "2.0"})", 60, "2.0",
         "\"web.timeoutSeconds\" must be from 0.1 to 3600"},
        {"integer beyond 64 bits", Plant::Text, R"({"web.maxPictureSide": 99999999999999999999, "app.version": "2.0"})",
         60, "2.0", "\"web.maxPictureSide\" must be from 1 to 16384"},
        {"picture side too large", Plant::Text, R"({"web.maxPictureSide": 100000, "web.timeoutSeconds": 3600})", 3600,
         nullptr, "\"web.maxPictureSide\" must be from 1 to 16384"},
        {"latitude off the globe", Plant::Text, R"({"location.latitude": 91, "app.version": "2.0"})", 60, "2.0",
         "\"location.latitude\" must be from -90 to 90"},
    };
    for (const Case& c : cases) {
        // Named after the case, so nothing planted by an earlier case is in the way.
        const auto file = folder / (std::string(c.what) + ".json");
        // Created anew for each case, so a message from an earlier case cannot satisfy this one's
        // check.
        engine::log::Capture capture;
        Settings settings;
        switch (c.plant) {
            case Plant::Nothing: settings = Settings::Load(file); break;
            case Plant::Folder:
                std::filesystem::create_directories(file);
                settings = Settings::Load(file);
                break;
            case Plant::Text:
                WriteFile(file, c.content);
                settings = Settings::Load(file);
                break;
            case Plant::Refused:  // the tests run as root, whom no file refuses: the read is given
                // FromRead takes over after the reading step, so the handling of an unreadable
                // file is exercised without one. The text then carries the reason that must appear
                // in the log.
                settings = Settings::FromRead(file, {Settings::FileRead::Outcome::Unreadable, "Permission denied"});
                break;
        }
        EXPECT_DOUBLE_EQ(settings.GetDouble(keys::kWebTimeoutSeconds), c.timeout) << c.what;
        EXPECT_EQ(settings.GetString(keys::kAppVersion), c.version ? c.version : Settings().GetString(keys::kAppVersion))
            << c.what;
        // No row supplies an acceptable picture side or latitude, so both must keep their built-in
        // values throughout.
        EXPECT_EQ(settings.GetInt(keys::kWebMaxPictureSide), 4096) << c.what;
        EXPECT_DOUBLE_EQ(settings.GetDouble(keys::kLocationLatitude), 0.0) << c.what;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.what;
        // The start of the cut-off key in the truncated row; a parser message that quotes its
        // input would expose it.
        EXPECT_TRUE(NoLineContains(capture, "Secr")) << c.what;
    }
}

TEST(Settings, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    TempFolder folder;
    using Outcome = Settings::FileRead::Outcome;
    EXPECT_EQ(Settings::ReadFile(folder / "absent.json").outcome, Outcome::Missing);
    EXPECT_EQ(Settings::ReadFile(folder.Path()).outcome, Outcome::Unreadable);
    // A missing parent folder counts like a missing file. A plain file in the parent's place is a
    // different error and counts as unreadable.
    EXPECT_EQ(Settings::ReadFile(folder / "absent" / "below.json").outcome, Outcome::Missing);
    WriteFile(folder / "file", "x");
    EXPECT_EQ(Settings::ReadFile(folder / "file" / "below.json").outcome, Outcome::Unreadable);  // not a folder
    const auto fifo = folder / "pipe.json";
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Settings::ReadFile(fifo).outcome, Outcome::Unreadable);  // refused, not waited on
    WriteFile(folder / "plain.json", "{}");
    // The text field has two uses: the content after a successful read, and the system's reason
    // when the file is refused.
    const auto plain = Settings::ReadFile(folder / "plain.json");
    EXPECT_EQ(plain.outcome, Outcome::Read);
    EXPECT_EQ(plain.text, "{}");
    if (geteuid() != 0) {  // a refused file can only be shown to a user other than root
        std::filesystem::permissions(folder / "plain.json", std::filesystem::perms::none);
        const auto refused = Settings::ReadFile(folder / "plain.json");
        EXPECT_EQ(refused.outcome, Outcome::Unreadable);
        EXPECT_EQ(refused.text, "Permission denied");
    }
}

TEST(Settings, RangesHoldForTheFileAndForRunTimeChanges) {
    Settings settings;
    // A refused change returns false and leaves the previous value, which is why the time-out
    // still reads 60 below.
    EXPECT_FALSE(settings.SetDouble(keys::kWebTimeoutSeconds, 1e308));
    EXPECT_FALSE(settings.SetInt(keys::kWebMaxPictureSide, 0));
    EXPECT_DOUBLE_EQ(settings.GetDouble(keys::kWebTimeoutSeconds), 60.0);
    EXPECT_TRUE(settings.SetDouble(keys::kLocationLatitude, -90.0));  // both ends belong to the range
    EXPECT_TRUE(settings.SetDouble(keys::kWebTimeoutSeconds, 3600.0));
    // Every built-in number lies in its own range, and every numeric key has one.
    const Settings builtIn;
    for (const auto key : {keys::kWebTimeoutSeconds, keys::kWebMaxBodyBytes, keys::kWebMaxPictureSide,
                           keys::kLocationLatitude, keys::kLocationLongitude}) {
        // Asserted before use because RangeOf returns an empty result for a key without a range,
        // as it does for the text key at the end.
        const auto range = Settings::RangeOf(key);
        ASSERT_TRUE(range) << key;
        // GetDouble also answers for integer settings such as the picture side, so one loop can
        // compare both kinds.
        EXPECT_GE(builtIn.GetDouble(key), range->min) << key;
        EXPECT_LE(builtIn.GetDouble(key), range->max) << key;
    }
    EXPECT_FALSE(Settings::RangeOf(keys::kAppVersion));
}

TEST(Settings, MisusedKeysAnswerEmptyAndSettersKeepTypes) {
    Settings settings;
    engine::log::Capture capture;
    // Misuse is logged and answered with an empty or zero value, so callers get a usable result
    // instead of an exception.
    EXPECT_EQ(settings.GetString("no.such.setting"), "");
    EXPECT_EQ(settings.GetInt(keys::kAppVersion), 0);  // a text asked for as an integer
    EXPECT_TRUE(capture.Contains("does not exist"));
    // A setter changes neither a key's type nor the set of keys: an integer for a text and a text
    // for an unknown key are both refused.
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
    // The key is "phone.", the class name, a dot and the method name. The bridge already exists,
    // so the new answer shows that it reads the settings at each call.
    settings.SetInt("phone.com.drovenik.core.DeviceInfoRetriever.getAndroidVersion", 22);
    EXPECT_EQ(bridge.CallStaticInt("com.drovenik.core.DeviceInfoRetriever", "getAndroidVersion"), 22);
    engine::log::Capture capture;
    // A method without a setting answers 0. Asking twice checks that the repeat adds no second log
    // line.
    EXPECT_EQ(bridge.CallStaticInt("com.example.Missing", "answer"), 0);
    EXPECT_EQ(bridge.CallStaticInt("com.example.Missing", "answer"), 0);
    EXPECT_EQ(capture.Lines().size(), 1u);  // logged once
}

TEST(LocationService, FollowsTheSettingsAndNeverLogsThePosition) {
    using Status = engine::LocationService::Status;
    Settings settings;
    settings.SetDouble(keys::kLocationLatitude, 48.8566);
    settings.SetDouble(keys::kLocationLongitude, 2.3522);
    // Built before permission is granted and then reused; each Start below goes by the settings of
    // that moment.
    engine::LocationService location(settings);
    engine::log::Capture capture;

    EXPECT_FALSE(location.IsEnabledByUser());
    location.Start();
    EXPECT_EQ(location.GetStatus(), Status::Failed);
    // The coordinates are already in the settings, but without permission they must not come
    // through.
    EXPECT_DOUBLE_EQ(location.LastPosition().latitude, 0.0);

    settings.SetBool(keys::kLocationPermission, true);
    // An earlier failure is not final: once permission is given, the same service can be started
    // again.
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
    // Started again without a Stop in between, and the new status still replaces Initializing.
    location.Start();
    EXPECT_EQ(location.GetStatus(), Status::Failed);
    // A shortened latitude, so the search also finds it printed with other precision, such as
    // 48.857 or 48.856600.
    EXPECT_TRUE(NoLineContains(capture, "48.85"));
}
