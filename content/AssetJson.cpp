/*
 * Parses a JSON asset into one shared document and answers typed reads through light views of it.
 * Load passes the file's text to FromText, which returns the root view; Object, List and Members
 * cut narrower views, each made of the shared document, a node pointer into its tree and the path
 * so far. Get runs Find, Convert and InRange in turn, and a failed step yields the fallback,
 * usually with a Report. The tree is not changed after parsing, so node pointers hold as long as a
 * view keeps the document alive. Only the set of reported paths changes later, under a mutex.
 */
#include "content/AssetJson.h"

#include "engine/core/Log.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace qv {

using Json = nlohmann::json;

// Owned jointly by the views made from it. `root` must not be modified once a view exists, because
// views point straight into it. `readable` stays false when the file could not be opened or is no
// JSON object.
struct AssetJson::Document {
    std::string fileName;
    Json root;
    bool readable = false;
    // The paths already reported, so a value read for every hero is one line, not one per hero.
    std::set<std::string, std::less<>> reported;
    // Guards `reported`, which const reads change, so views of one document may be read from
    // several threads.
    std::mutex reportedMutex;
};

namespace {

// A found value as the warning shows it: its JSON text, cut short.
std::string Shown(const Json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.dump();
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Integers are accepted as well: 5 reads as 5.0f.
bool ReadNumber(const Json& value, float& out) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

bool ReadNumber(const Json& value, int& out) {
    if (value.is_number_integer()) {
        // Read as 64 bits first, so 3000000000 is refused by the limits instead of wrapping in the
        // cast.
        const auto whole = value.get<std::int64_t>();
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(whole);
        return true;
    }
    // A whole number written with a point ("5.0") is still a count.
    if (!value.is_number_float()) return false;
    const double number = value.get<double>();
    // trunc leaves 5.0 as it is but turns 5.5 into 5, so a fraction is refused. The size is
    // checked before the cast because converting a double that does not fit an int is undefined.
    if (std::trunc(number) != number || std::abs(number) > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(number);
    return true;
}

// The overload is chosen by the type asked for, and JSON kinds are not coerced: "5" is no number
// and 1 is no bool. On false, `out` is left untouched.
bool Convert(const Json& value, float& out) { return ReadNumber(value, out); }
bool Convert(const Json& value, int& out) { return ReadNumber(value, out); }

bool Convert(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool Convert(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// The length must match exactly. Elements go into a local first, so a bad third number does not
// leave `out` half written.
template <int N, class Vec>
bool ConvertFixed(const Json& value, Vec& out) {
    if (!value.is_array() || value.size() != static_cast<std::size_t>(N)) return false;
    Vec read{};
    for (int i = 0; i < N; ++i) {
        if (!ReadNumber(value[static_cast<std::size_t>(i)], read[i])) return false;
    }
    out = read;
    return true;
}

bool Convert(const Json& value, glm::vec2& out) { return ConvertFixed<2>(value, out); }
bool Convert(const Json& value, glm::vec3& out) { return ConvertFixed<3>(value, out); }

template <class T>
bool Convert(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) return false;
    // Each element is converted through a reference to its slot, so std::vector<bool>, whose
    // elements are proxies, would not compile here.
    std::vector<T> read(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!Convert(value[i], read[i])) return false;
    }
    out = std::move(read);
    return true;
}

// Completes the warning "is <found>, not <expected>". A type without its own specialisation gets
// the vague wording of the primary template.
template <class T>
constexpr std::string_view kTypeName = "a value";
template <>
constexpr std::string_view kTypeName<float> = "a number";
template <>
constexpr std::string_view kTypeName<int> = "a whole number";
template <>
constexpr std::string_view kTypeName<bool> = "true or false";
template <>
constexpr std::string_view kTypeName<std::string> = "a text";
template <>
constexpr std::string_view kTypeName<glm::vec2> = "two numbers";
template <>
constexpr std::string_view kTypeName<glm::vec3> = "three numbers";
template <>
constexpr std::string_view kTypeName<std::vector<int>> = "a list of whole numbers";
template <>
constexpr std::string_view kTypeName<std::vector<float>> = "a list of numbers";
template <>
constexpr std::string_view kTypeName<std::vector<std::string>> = "a list of texts";

// The value used, as the warning names it.
std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(int value) { return fmt::format("{}", value); }
std::string ToText(bool value) { return value ? "true" : "false"; }
// Dumping adds quotes and escapes, so the text looks in the warning as it would in the file.
std::string ToText(const std::string& value) { return Json(value).dump(); }
std::string ToText(const glm::vec2& value) { return fmt::format("[{}, {}]", value.x, value.y); }
std::string ToText(const glm::vec3& value) { return fmt::format("[{}, {}, {}]", value.x, value.y, value.z); }
template <class T>
std::string ToText(const std::vector<T>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + ToText(values[i]);
    return text + "]";
}

// The numbers a range applies to: the value itself, or each element.
std::vector<double> Numbers(float value) { return {value}; }
std::vector<double> Numbers(int value) { return {static_cast<double>(value)}; }
// No numbers means nothing to compare, so InRange accepts a bool or a text whatever the range.
std::vector<double> Numbers(bool) { return {}; }
std::vector<double> Numbers(const std::string&) { return {}; }
std::vector<double> Numbers(const glm::vec2& value) { return {value.x, value.y}; }
std::vector<double> Numbers(const glm::vec3& value) { return {value.x, value.y, value.z}; }
std::vector<double> Numbers(const std::vector<std::string>&) { return {}; }
template <class T>
std::vector<double> Numbers(const std::vector<T>& values) {
    return {values.begin(), values.end()};
}

bool InRange(const std::vector<double>& numbers, const AssetRange& range) {
    for (const double number : numbers) {
        // Written as a negated test so that NaN, for which both comparisons are false, counts as
        // outside.
        if (!(number >= range.min && number <= range.max)) return false;
    }
    return true;
}

// One step of a path: a key, or an element index.
struct Step {
    // Points into the path given to SplitPath, so a step must not outlive that string.
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
};

// "a.b[2].c" to a, b, [2], c; nullopt-like empty result with `valid` false for a malformed path
// (a fault of the calling code, so it simply finds nothing).
bool SplitPath(std::string_view path, std::vector<Step>& steps) {
    // For "a.b[2].c" the passes take a, then the dot and b, then [2], then the dot and c. An empty
    // path gives no steps and is valid, which is how a read of "" reaches the view's own node. A
    // path ending in a dot is malformed.
    while (!path.empty()) {
        if (path.front() == '.') path.remove_prefix(1);
        if (path.empty()) return false;
        if (path.front() == '[') {
            const auto close = path.find(']');
            // Refuses a bracket that is never closed, and "[]", where the closing one stands at
            // position 1.
            if (close == std::string_view::npos || close == 1) return false;
            std::size_t index = 0;
            for (const char digit : path.substr(1, close - 1)) {
                if (digit < '0' || digit > '9') return false;
                index = index * 10 + static_cast<std::size_t>(digit - '0');
            }
            steps.push_back({{}, index, true});
            path.remove_prefix(close + 1);
            continue;
        }
        const auto end = path.find_first_of(".[");
        steps.push_back({path.substr(0, end), 0, false});
        path.remove_prefix(end == std::string_view::npos ? path.size() : end);
    }
    return true;
}

// `opened` tells a missing file from an empty one, as both give empty text: the first is reported
// by Load, the second goes on to FromText and is reported as no JSON object.
std::string ReadFileText(const std::filesystem::path& file, bool& opened) {
    std::ifstream in(file, std::ios::binary);
    opened = static_cast<bool>(in);
    std::ostringstream text;
    if (opened) text << in.rdbuf();
    return text.str();
}

}  // namespace

AssetJson::AssetJson(std::shared_ptr<Document> document, const Json* node, std::string where)
    : document(std::move(document)), node(node), where(std::move(where)) {}

AssetJson AssetJson::Load(const std::filesystem::path& assetsDir, const std::string_view relativePath) {
    bool opened = false;
    const std::string text = ReadFileText(assetsDir / relativePath, opened);
    if (!opened) {
        engine::log::Warn("{} cannot be read (looked in {}); the built-in values are used", relativePath,
                          assetsDir.string());
        // A document is made even without a file, so that FileName still answers; the null node
        // keeps later reads quiet.
        auto document = std::make_shared<Document>();
        document->fileName = std::string(relativePath);
        return AssetJson(std::move(document), nullptr, "");
    }
    return FromText(text, relativePath);
}

AssetJson AssetJson::FromText(const std::string_view text, const std::string_view fileName) {
    auto document = std::make_shared<Document>();
    document->fileName = std::string(fileName);
    // Exceptions are off, so a syntax error gives a discarded value, which fails the is_object
    // test below.
    document->root = Json::parse(text.begin(), text.end(), nullptr, false);
    document->readable = document->root.is_object();
    if (!document->readable) {
        engine::log::Warn("{} is not a JSON object; the built-in values are used", fileName);
        return AssetJson(std::move(document), nullptr, "");
    }
    // Taken before the return, because function arguments have no fixed order of evaluation and
    // `document` may already have been moved from there.
    const Json* root = &document->root;
    return AssetJson(std::move(document), root, "");
}

// The range is tested on the converted value, while the warning quotes the JSON as found. With
// fallback 60 and range 1 to 179, a value of 200 is reported and gives 60. The fallback itself is
// returned as passed, without a range check.
template <class T>
T AssetJson::Get(const std::string_view path, T fallback, const AssetRange range, const Need need) const {
    const Json* value = Find(path);
    if (!value) {
        if (need == Need::required) Report(FullPath(path), "is missing", ToText(fallback));
        return fallback;
    }
    T read{};
    if (!Convert(*value, read)) {
        Report(FullPath(path), fmt::format("is {}, not {}", Shown(*value), kTypeName<T>), ToText(fallback));
        return fallback;
    }
    if (!InRange(Numbers(read), range)) {
        Report(FullPath(path), fmt::format("is {}, outside {} to {}", Shown(*value), range.min, range.max),
               ToText(fallback));
        return fallback;
    }
    return read;
}

// The body of Get is visible only in this source file, so each supported type is instantiated
// here. A new type needs a line here as well as its own Convert, ToText and Numbers, and a
// kTypeName for a clear warning.
template float AssetJson::Get(std::string_view, float, AssetRange, Need) const;
template int AssetJson::Get(std::string_view, int, AssetRange, Need) const;
template bool AssetJson::Get(std::string_view, bool, AssetRange, Need) const;
template std::string AssetJson::Get(std::string_view, std::string, AssetRange, Need) const;
template glm::vec2 AssetJson::Get(std::string_view, glm::vec2, AssetRange, Need) const;
template glm::vec3 AssetJson::Get(std::string_view, glm::vec3, AssetRange, Need) const;
template std::vector<int> AssetJson::Get(std::string_view, std::vector<int>, AssetRange, Need) const;
template std::vector<float> AssetJson::Get(std::string_view, std::vector<float>, AssetRange, Need) const;
template std::vector<std::string> AssetJson::Get(std::string_view, std::vector<std::string>, AssetRange, Need) const;

bool AssetJson::Has(const std::string_view path) const { return Find(path) != nullptr; }

AssetJson AssetJson::Object(const std::string_view path, const Need need, const std::string_view fallbackUsed) const {
    const Json* value = Find(path);
    if (value && value->is_object()) return AssetJson(document, value, FullPath(path));
    if (value) {
        Report(FullPath(path), fmt::format("is {}, not an object", Shown(*value)), fallbackUsed);
    } else if (need == Need::required) {
        Report(FullPath(path), "is missing", fallbackUsed);
    }
    // The empty view keeps its path, so Where still tells what was looked for.
    return AssetJson(document, nullptr, FullPath(path));
}

std::vector<AssetJson> AssetJson::List(const std::string_view path, const Need need) const {
    std::vector<AssetJson> elements;
    const Json* value = Find(path);
    if (!value || !value->is_array()) {
        if (value) {
            Report(FullPath(path), fmt::format("is {}, not a list", Shown(*value)), "an empty list");
        } else if (need == Need::required) {
            Report(FullPath(path), "is missing", "an empty list");
        }
        return elements;
    }
    const std::string base = FullPath(path);
    elements.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        // Elements are not checked: a number in a list of objects gets a view too, and a required
        // read of a key in it is reported as missing.
        elements.push_back(AssetJson(document, &(*value)[i], fmt::format("{}[{}]", base, i)));
    }
    return elements;
}

std::vector<std::pair<std::string, AssetJson>> AssetJson::Members() const {
    std::vector<std::pair<std::string, AssetJson>> members;
    if (!IsObject()) return members;
    // items() yields references into the tree, so the address of `value` stays good after the
    // loop.
    for (const auto& [key, value] : node->items()) {
        members.emplace_back(key, AssetJson(document, &value, FullPath(key)));
    }
    return members;
}

bool AssetJson::IsReadable() const { return document && document->readable; }

const std::string& AssetJson::FileName() const {
    // The function returns a reference, so a view without a document needs a string that outlives
    // the call.
    static const std::string none;
    return document ? document->fileName : none;
}

const Json* AssetJson::Find(const std::string_view path) const {
    std::vector<Step> steps;
    if (!node || !SplitPath(path, steps)) return nullptr;
    const Json* at = node;
    for (const Step& step : steps) {
        if (step.isIndex) {
            if (!at->is_array() || step.index >= at->size()) return nullptr;
            at = &(*at)[step.index];
        } else {
            // A key asked of a number, text or array finds nothing, just like an absent key.
            if (!at->is_object()) return nullptr;
            const auto found = at->find(step.key);
            if (found == at->end()) return nullptr;
            at = &*found;
        }
    }
    // An explicit null counts as absent: a required read reports it as missing, an optional one
    // takes the fallback without a word.
    return at->is_null() ? nullptr : at;
}

// In the view "heroes[2]", "scale" becomes "heroes[2].scale"; in the view "heroes", "[2]" becomes
// "heroes[2]" with no dot. An empty path names the view itself.
std::string AssetJson::FullPath(const std::string_view path) const {
    if (where.empty() || path.empty()) return where.empty() ? std::string(path) : where;
    return path.front() == '[' ? where + std::string(path) : where + "." + std::string(path);
}

void AssetJson::Report(const std::string& fullPath, const std::string_view problem, const std::string_view used) const {
    // A view with nothing behind it stands for a value already reported (the file, or the object
    // that was missing), so its reads say nothing more.
    if (Quiet() || !document) return;
    {
        // The path alone is the key, so a second, different problem at the same path is not
        // logged. The lock covers just the set and is released before the log call.
        const std::lock_guard lock(document->reportedMutex);
        if (!document->reported.insert(fullPath).second) return;
    }
    engine::log::Warn("{}: {} {}; {} is used", document->fileName, fullPath, problem, used);
}

bool AssetJson::Quiet() const { return !node; }

}  // namespace qv
