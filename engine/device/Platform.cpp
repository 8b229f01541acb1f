#include "engine/device/Platform.h"

#include "engine/core/Log.h"
#include "engine/device/DataFolder.h"

#include <algorithm>
#include <limits>

namespace engine {

WebClient::Options Platform::WebOptionsOf(const Settings& settings, const std::string& userAgent) {
    WebClient::Options options;
    options.timeoutSeconds = settings.GetDouble(settings::kWebTimeoutSeconds);
    if (!(options.timeoutSeconds > 0.0)) {
        log::Warn("setting web.timeoutSeconds must be above 0; 60 s used");
        options.timeoutSeconds = 60.0;
    }
    options.maxBodyBytes = static_cast<std::size_t>(std::max<std::int64_t>(0, settings.GetInt(settings::kWebMaxBodyBytes)));
    options.maxPictureSide = static_cast<int>(std::clamp<std::int64_t>(settings.GetInt(settings::kWebMaxPictureSide), 1,
                                                                        std::numeric_limits<int>::max()));
    options.userAgent = userAgent;
    return options;
}

Platform::Platform(Options options) {
    const std::filesystem::path folder = DataFolder::Resolve(options.dataFolder, options.appFolder, options.environment);
    if (options.logToFile) {
        log::AddFileSink(folder / kLogFile);
    }
    settings = Settings::Load(folder / kSettingsFile);

    Application::Facts facts;
    facts.identifier = settings.GetString(settings::kAppIdentifier);
    facts.version = settings.GetString(settings::kAppVersion);
    facts.dataFolder = folder;
    facts.deviceId = DeviceId::LoadOrCreate(folder, facts.identifier, options.machineIdFiles);
    facts.language = DetectSystemLanguage(options.environment);
    facts.reachable = settings.GetBool(settings::kNetworkReachable);
    log::Info("data folder {}; system language {}", folder.string(), SystemLanguageName(facts.language));
    const std::string userAgent = options.appFolder + "/" + facts.version;
    application = std::make_unique<Application>(std::move(facts));

    store = std::make_unique<PreferenceStore>(folder / kPreferencesFile);
    web = std::make_unique<WebClient>(WebOptionsOf(settings, userAgent));
    phone = std::make_unique<PhoneBridge>(settings);
    location = std::make_unique<LocationService>(settings);
}

}  // namespace engine
