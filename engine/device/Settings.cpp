#include "engine/device/Settings.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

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
        {std::string(settings::kScoreServerBaseAddress), std::string()},
        {std::string(settings::kBackendAddress), std::string()},
        {std::string(settings::kGeocoderAddress), std::string()},
        {std::string(settings::kSocialGraphAddress), std::string("https://graph.social.quil-vantor.example")},
        {std::string(settings::kStoreAddress), std::string("https://store.quil-vantor.example")},
        {std::string(settings::kFeaturePictureAddress), std::string("https://quil-vantor.example/feature.png")},
        {std::string(settings::kPrivacyPolicyAddress), std::string("https://quil-vantor.example/privacy")},
        {std::string(settings::kAdsAppKey), std::string("5c1e9a3d")},
        {std::string(settings::kAdsNetwork), std::string("embedded")},
        {std::string(settings::kAdsVideoSeconds), 5.0},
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

// What a file's number is replaced by when no double can hold it (1e999, 1e-999): the JSON
// reader would refuse the whole file for it, while it should cost only its own key.
using namespace std::string_view_literals;
constexpr std::string_view kUnrepresentableMark = "\0unrepresentable"sv;
constexpr std::string_view kUnrepresentableMarkJson = R"("\u0000unrepresentable")";

bool IsNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; }

bool IsUnrepresentable(std::string_view number) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc::result_out_of_range && end == number.data() + number.size();
}

// `text` with every number outside strings that a double cannot hold replaced by the mark.
std::string MarkUnrepresentableNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            ++i;
            if (c == '\\' && i < text.size()) {
                out += text[i++];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            while (end < text.size() && IsNumberCharacter(text[end])) ++end;
            const std::string_view number = text.substr(i, end - i);
            out += IsUnrepresentable(number) ? kUnrepresentableMarkJson : number;
            i = end;
        } else {
            inString = c == '"';
            out += c;
            ++i;
        }
    }
    return out;
}

// The ranges of the numeric keys: what their users can convert and what makes sense for them.
const std::map<std::string, Settings::Range, std::less<>>& Ranges() {
    static const std::map<std::string, Settings::Range, std::less<>> ranges = {
        // Up to an hour: a request that waits longer is better failed.
        {std::string(settings::kWebTimeoutSeconds), {0.1, 3600.0}},
        {std::string(settings::kWebMaxBodyBytes), {1.0, 1024.0 * 1024.0 * 1024.0}},
        {std::string(settings::kAdsVideoSeconds), {0.0, 120.0}},
        {std::string(settings::kWebMaxPictureSide), {1.0, 16384.0}},
        {std::string(settings::kLocationLatitude), {-90.0, 90.0}},
        {std::string(settings::kLocationLongitude), {-180.0, 180.0}},
        {std::string(settings::kPhoneBridgePrefix) + "com.drovenik.core.DeviceInfoRetriever.getAndroidVersion",
         {1.0, 1000.0}},
    };
    return ranges;
}

bool InRange(std::string_view key, double number) {
    const auto range = Settings::RangeOf(key);
    return !range || (number >= range->min && number <= range->max);
}

bool InRange(std::string_view key, const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return InRange(key, static_cast<double>(*integer));
    if (const auto* number = std::get_if<double>(&value)) return InRange(key, *number);
    return true;
}

// The file's value for `key` in the kind of `builtIn`, or why it cannot be taken.
std::variant<Value, std::string> Convert(std::string_view key, const nlohmann::json& value, const Value& builtIn) {
    const auto outOfRange = [&] {
        const Settings::Range range = *Settings::RangeOf(key);
        return fmt::format("must be from {} to {}", range.min, range.max);
    };
    const auto wrongType = [&] { return "should be " + std::string(KindOf(builtIn)); };
    if (value.is_string() && value.get_ref<const std::string&>() == kUnrepresentableMark) {
        return builtIn.index() == 1 || builtIn.index() == 2 ? "is a number no double can hold" : wrongType();
    }
    std::optional<Value> converted;
    switch (builtIn.index()) {
        case 0:
            if (value.is_boolean()) converted = Value(value.get<bool>());
            break;
        case 1:
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) return outOfRange();
            if (value.is_number_integer()) converted = Value(value.get<std::int64_t>());
            // A whole number beyond 64 bits reaches here as a floating-point one.
            if (value.is_number_float() && std::nearbyint(value.get<double>()) == value.get<double>() &&
                std::fabs(value.get<double>()) >= 0x1p63) {
                return outOfRange();
            }
            break;
        case 2:
            if (value.is_number()) converted = Value(value.get<double>());
            break;
        default:
            if (value.is_string()) converted = Value(value.get<std::string>());
    }
    if (!converted) return wrongType();
    if (!InRange(key, *converted)) return outOfRange();
    return std::move(*converted);
}

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Closes the descriptor it holds.
struct Descriptor final {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

Settings::Settings() : values(BuiltIns()) {}

std::optional<Settings::Range> Settings::RangeOf(std::string_view key) {
    const auto found = Ranges().find(key);
    if (found == Ranges().end()) return std::nullopt;
    return found->second;
}

Settings::FileRead Settings::ReadFile(const std::filesystem::path& file) {
    using Outcome = FileRead::Outcome;
    // Not blocking, so that a named pipe in the file's place is refused instead of waited on.
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) {
        if (errno == ENOENT) return {Outcome::Missing, {}};
        return {Outcome::Unreadable, ErrorText(errno)};
    }
    struct stat status{};
    if (::fstat(in.fd, &status) != 0) return {Outcome::Unreadable, ErrorText(errno)};
    if (S_ISDIR(status.st_mode)) return {Outcome::Unreadable, ErrorText(EISDIR)};
    if (!S_ISREG(status.st_mode)) return {Outcome::Unreadable, "not a regular file"};
    FileRead read{Outcome::Read, {}};
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got == 0) return read;
        if (got > 0) {
            read.text.append(buffer, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            return {Outcome::Unreadable, ErrorText(errno)};
        }
    }
}

Settings Settings::Load(const std::filesystem::path& file) { return FromRead(file, ReadFile(file)); }

Settings Settings::FromRead(const std::filesystem::path& file, const FileRead& read) {
    Settings loaded;
    if (read.outcome == FileRead::Outcome::Missing) {
        log::Info("no settings file at {}; built-in settings apply", file.string());
        return loaded;
    }
    if (read.outcome == FileRead::Outcome::Unreadable) {
        log::Warn("settings file {} cannot be read ({}); built-in settings apply", file.string(), read.text);
        return loaded;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(MarkUnrepresentableNumbers(read.text));
    } catch (const nlohmann::json::parse_error& ex) {
        // Only where: the reader's own message quotes the text it stopped at, which may be a key's value.
        log::Warn("settings file {} is damaged (not JSON from byte {}); built-in settings apply", file.string(), ex.byte);
        return loaded;
    } catch (const std::exception&) {
        log::Warn("settings file {} is damaged; built-in settings apply", file.string());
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
        auto converted = Convert(key, value, builtIn->second);
        if (const auto* why = std::get_if<std::string>(&converted)) {
            log::Warn("settings file {}: \"{}\" {}; built-in value kept", file.string(), key, *why);
            continue;
        }
        builtIn->second = std::get<Value>(std::move(converted));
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
    if (found == values.end() || found->second.index() != value.index() || !InRange(key, value)) {
        return false;
    }
    found->second = std::move(value);
    return true;
}

}  // namespace engine
