#pragma once
// The platform services, made once at start-up in this order: the data folder, the settings
// (its "settings.json"), the device id, the system language, the preference store (its
// "preferences.sqlite"), the web client, the phone bridge and the location stand-in. The program
// owns one Platform and hands its parts to whoever needs them.

#include "engine/device/Application.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Environment.h"
#include "engine/device/LocationService.h"
#include "engine/device/PhoneBridge.h"
#include "engine/device/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/web/WebClient.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Platform final {
public:
    static constexpr std::string_view kSettingsFile = "settings.json";
    static constexpr std::string_view kPreferencesFile = "preferences.sqlite";
    static constexpr std::string_view kLogFile = "log.txt";

    struct Options {
        // The folder named on the command line; otherwise the user's data folder.
        std::optional<std::filesystem::path> dataFolder;
        std::string appFolder = "quil-vantor";
        std::vector<std::filesystem::path> machineIdFiles = DeviceId::DefaultMachineIdFiles();
        Environment environment = Environment::Process();
        bool logToFile = true;
    };

    explicit Platform(Options options);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Settings& GetSettings() { return settings; }
    const Settings& GetSettings() const { return settings; }
    Application& App() { return *application; }
    PreferenceStore& Store() { return *store; }
    WebClient& Web() { return *web; }
    PhoneBridge& Phone() { return *phone; }
    LocationService& Location() { return *location; }

    // The web client's limits as the settings give them.
    static WebClient::Options WebOptionsOf(const Settings& settings, const std::string& userAgent);

private:
    Settings settings;
    std::unique_ptr<Application> application;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<WebClient> web;
    std::unique_ptr<PhoneBridge> phone;
    std::unique_ptr<LocationService> location;
};

}  // namespace engine
