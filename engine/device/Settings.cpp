#include "engine/device/Settings.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <optional>

namespace engine {
namespace {

using Value = Settings::Value;

// The product's built-in values. Addresses under .example are placeholders that resolve
// nowhere: a deployment names its servers in the settings file.
std::map<std::string, Value, std::less<>> BuiltIns() {
    return {
        {std::string(settings::kAppIdentifier), std::string("com.drovenik.quilvantor")},
        {std::string(settings::kAppVersion), std::string("1.0.0")},
        {std::string(settings::kCipherDefaultKey), std::string("Qv6Key")},
        {std::string(settings::kScoreServerBaseAddress), std::string("https://scores.quil-vantor.example/")},
        {std::string(settings::kGeocoderAddress), std::string("https://geocoder.quil-vantor.example")},
        {std::string(settings::kSocialGraphAddress), std::string("https://graph.social.quil-vantor.example")},
        {std::string(settings::kStoreAddress), std::string("https://store.quil-vantor.example")},
        {std::string(settings::kFeaturePictureAddress), std::string("https://quil-vantor.example/feature.png")},
        {std::string(settings::kPrivacyPolicyAddress), std::string("https://quil-vantor.example/privacy")},
        {std::string(settings::kAdsAppKey), std::string("5c1e9a3d")},
        {std::string(settings::kLocationStartStatus), std::string("running")},
        {std::string(settings::kWebTimeoutSeconds), 60.0},
        {std::string(settings::kWebMaxBodyBytes), std::int64_t{8 * 1024 * 1024}},
        {std::string(settings::kWebMaxPictureSide), std::int64_t{4096}},
        {std::string(settings::kLocationLatitude), 0.0},
        {std::string(settings::kLocationLongitude), 0.0},
        {std::string(settings::kNetworkReachable), true},
        {std::string(settings::kLocationPermission), false},
        {std::string(settings::kDebugKeys), false},
        // The platform API level the phone's bridge would report. A desktop reports a current
        // level: the analytics and reminder code skip their work on levels 21, 22 and 27 only.
        {std::string(settings::kPhoneBridgePrefix) + "com.drovenik.core.DeviceInfoRetriever.getAndroidVersion",
         std::int64_t{34}},
    };
}

std::string_view KindOf(const Value& value) {
    switch (value.index()) {
        case 0: return "true or false";
        case 1: return "an integer";
        case 2: return "a number";
        default: return "a text";
    }
}

// The file's value in the kind of `builtIn`, or nothing when it has another type.
std::optional<Value> Convert(const nlohmann::json& value, const Value& builtIn) {
    switch (builtIn.index()) {
        case 0:
            if (value.is_boolean()) return Value(value.get<bool>());
            break;
        case 1:
            if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX)) {
                return Value(value.get<std::int64_t>());
            }
            break;
        case 2:
            if (value.is_number()) return Value(value.get<double>());
            break;
        default:
            if (value.is_string()) return Value(value.get<std::string>());
    }
    return std::nullopt;
}

}  // namespace

Settings::Settings() : values(BuiltIns()) {}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings loaded;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Info("no settings file at {}; built-in settings apply", file.string());
        return loaded;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const std::exception& ex) {
        log::Warn("settings file {} is damaged ({}); built-in settings apply", file.string(), ex.what());
        return loaded;
    }
    if (!document.is_object()) {
        log::Warn("settings file {} is not a JSON object; built-in settings apply", file.string());
        return loaded;
    }
    for (const auto& [key, value] : document.items()) {
        const auto builtIn = loaded.values.find(key);
        if (builtIn == loaded.values.end()) {
            log::Warn("settings file {}: unknown key \"{}\" ignored", file.string(), key);
            continue;
        }
        auto converted = Convert(value, builtIn->second);
        if (!converted) {
            log::Warn("settings file {}: \"{}\" should be {}; built-in value kept", file.string(), key,
                      KindOf(builtIn->second));
            continue;
        }
        builtIn->second = std::move(*converted);
    }
    return loaded;
}

bool Settings::Has(std::string_view key) const { return values.find(key) != values.end(); }

const Settings::Value* Settings::Find(std::string_view key, std::string_view wanted) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        log::WarnOnce("setting \"" + std::string(key) + "\" does not exist");
        return nullptr;
    }
    if (KindOf(found->second) != wanted && !(wanted == "a number" && found->second.index() == 1)) {
        log::WarnOnce("setting \"" + std::string(key) + "\" is " + std::string(KindOf(found->second)) + ", not " +
                      std::string(wanted));
        return nullptr;
    }
    return &found->second;
}

std::string Settings::GetString(std::string_view key) const {
    const Value* value = Find(key, "a text");
    return value ? std::get<std::string>(*value) : std::string();
}

std::int64_t Settings::GetInt(std::string_view key) const {
    const Value* value = Find(key, "an integer");
    return value ? std::get<std::int64_t>(*value) : 0;
}

double Settings::GetDouble(std::string_view key) const {
    const Value* value = Find(key, "a number");
    if (value == nullptr) {
        return 0.0;
    }
    if (const auto* integer = std::get_if<std::int64_t>(value)) {
        return static_cast<double>(*integer);
    }
    return std::get<double>(*value);
}

bool Settings::GetBool(std::string_view key) const {
    const Value* value = Find(key, "true or false");
    return value ? std::get<bool>(*value) : false;
}

bool Settings::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found == values.end() || found->second.index() != value.index()) {
        return false;
    }
    found->second = std::move(value);
    return true;
}

}  // namespace engine
