#pragma once
// The settings: every built-in key, address and identifier of the product, each with its
// built-in value, overridden by one JSON file in the data folder ("settings.json") read at
// start-up. The file is a flat object of the keys below:
//
//     {"scoreServer.baseAddress": "http://127.0.0.1:8080/", "web.timeoutSeconds": 30}
//
// A missing file leaves every built-in value; one that cannot be read (a folder, no permission)
// or is damaged (not JSON, not an object) is logged and ignored as a whole. An unknown key, a
// value of the wrong type, a number too large to represent or one outside its key's range
// (`RangeOf`) is logged by its key and costs only that key its built-in value. Values are never
// logged, only keys, since some of them are keys of services.
//
// This class lives in engine/device/ beside the other facts about the machine and the install
// (data folder, device id, language) that are read once at start-up.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

namespace settings {
// Text keys.
inline constexpr std::string_view kAppIdentifier = "app.identifier";
inline constexpr std::string_view kAppVersion = "app.version";
// The integrity copies' cipher key before the device's own key is known (6 characters).
inline constexpr std::string_view kCipherDefaultKey = "cipher.defaultKey";
// Scheme and host of the score server, with the trailing "/" its script names follow; empty
// (built in): not configured, its requests answer nothing.
inline constexpr std::string_view kScoreServerBaseAddress = "scoreServer.baseAddress";
// The root of quil-vantor-server ("http://host:port") for the backend; empty: the embedded backend.
inline constexpr std::string_view kBackendAddress = "backend.address";
// Scheme and host of the reverse geocoder; its request path follows. Empty (built in): not
// configured, no position is looked up.
inline constexpr std::string_view kGeocoderAddress = "geocoder.address";
// Scheme and host of the social network's graph endpoint.
inline constexpr std::string_view kSocialGraphAddress = "social.graphAddress";
// Scheme and host of the app store page the share link points at.
inline constexpr std::string_view kStoreAddress = "store.address";
inline constexpr std::string_view kFeaturePictureAddress = "feature.pictureAddress";
inline constexpr std::string_view kPrivacyPolicyAddress = "privacyPolicy.address";
// Application key of the ad client: 8 lower-case hexadecimal characters.
inline constexpr std::string_view kAdsAppKey = "ads.appKey";
// Which ads the game shows: "embedded" (built in), the ad network's test mode drawn by the game
// itself (a stand-in video over the frozen frame, a labelled banner strip), or "none".
inline constexpr std::string_view kAdsNetwork = "ads.network";
// "running", "failed" or "initializing": what the location stand-in reaches once started.
inline constexpr std::string_view kLocationStartStatus = "location.startStatus";
// Numbers.
inline constexpr std::string_view kWebTimeoutSeconds = "web.timeoutSeconds";
// Real seconds a stand-in rewarded video runs before its reward is earned.
inline constexpr std::string_view kAdsVideoSeconds = "ads.videoSeconds";
inline constexpr std::string_view kWebMaxBodyBytes = "web.maxBodyBytes";
inline constexpr std::string_view kWebMaxPictureSide = "web.maxPictureSide";
inline constexpr std::string_view kLocationLatitude = "location.latitude";
inline constexpr std::string_view kLocationLongitude = "location.longitude";
// Switches.
inline constexpr std::string_view kNetworkReachable = "network.reachable";
inline constexpr std::string_view kLocationPermission = "location.permission";
// The developer keys of a run (a camera shake, a power-up grant); off for players.
inline constexpr std::string_view kDebugKeys = "debug.keys";
// Answers of the phone bridge are the keys "phone.<class>.<method>" (integers).
inline constexpr std::string_view kPhoneBridgePrefix = "phone.";
}  // namespace settings

class Settings final {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    // The values a numeric key accepts, both ends included.
    struct Range final {
        double min = 0.0;
        double max = 0.0;
    };

    // What reading the settings file gave.
    struct FileRead final {
        enum class Outcome { Read, Missing, Unreadable };
        Outcome outcome = Outcome::Missing;
        std::string text;  // the file's bytes when read; why not, when unreadable
    };

    // The built-in values only.
    Settings();
    // The built-in values, overridden by `file` as described above.
    static Settings Load(const std::filesystem::path& file);
    // The same from a read already made (`file` only names it in the log).
    static Settings FromRead(const std::filesystem::path& file, const FileRead& read);
    // Reads `file` whole, telling a missing file from one that cannot be read; never throws.
    static FileRead ReadFile(const std::filesystem::path& file);

    // The range of a numeric built-in key; none for other keys.
    static std::optional<Range> RangeOf(std::string_view key);

    bool Has(std::string_view key) const;
    // The value of a built-in key of that type. A key that is not built in, or asked for as
    // another type, is a mistake of the caller: logged once, and "" / 0 / false comes back.
    std::string GetString(std::string_view key) const;
    std::int64_t GetInt(std::string_view key) const;
    double GetDouble(std::string_view key) const;  // integer settings read as well
    bool GetBool(std::string_view key) const;

    // Replace a value at run time (tests, tools). False, and nothing changes, for a key that
    // is not built in, has another type, or a number outside the key's range.
    bool SetString(std::string_view key, std::string value) { return Set(key, Value(std::move(value))); }
    bool SetInt(std::string_view key, std::int64_t value) { return Set(key, Value(value)); }
    bool SetDouble(std::string_view key, double value) { return Set(key, Value(value)); }
    bool SetBool(std::string_view key, bool value) { return Set(key, Value(value)); }

private:
    bool Set(std::string_view key, Value value);
    const Value* Find(std::string_view key, std::string_view wanted) const;

    std::map<std::string, Value, std::less<>> values;
};

}  // namespace engine
