/*
 * Checks scalars against the type of their field and writes the field only when the value fits, so
 * a failed read leaves what was there. The record and vector templates in the header walk the
 * document and end in these overloads. Mismatches meet in ReportWrongType, which counts them in
 * `problems`; the destructor uses that count for a closing summary, so it appears when the reader
 * goes out of scope.
 */
#include "engine/json/JsonReader.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>
#include <vector>

namespace engine::json {
namespace {

// A damaged table could hold thousands of bad cells: the first few are named, the rest counted.
constexpr std::size_t kProblemsNamed = 10;

// Stores a JSON integer that fits Int; otherwise returns false with `out` untouched. A number
// written as 2.0 is a float to the parser and is refused, though it is whole.
template <class Int>
bool ToInteger(const nlohmann::json& value, Int& out) {
    // The unsigned case comes first because is_number_integer is true for unsigned values too.
    // Read as int64, 18446744073709551615 would become -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return false;
        }
        out = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) {
            return false;
        }
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

}  // namespace

// Nodes link from the value up to the root, so they are collected first and then walked backwards.
// For the root, key BagInfo, index 2 and key count, `out` grows as "BagInfo", "BagInfo[2]",
// "BagInfo[2].count". The parents live in the callers' stack frames, so a path is usable only
// while those reads are running.
std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> chain;
    for (const JsonPath* node = this; node != nullptr; node = node->parent) {
        chain.push_back(node);
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const JsonPath& node = **it;
        if (node.parent == nullptr) {
            continue;  // the document itself
        }
        if (node.key.empty()) {
            out += '[';
            out += std::to_string(node.index);
            out += ']';
        } else {
            if (!out.empty()) {
                out += '.';
            }
            out += node.key;
        }
    }
    return out.empty() ? std::string("(document)") : out;
}

JsonReader::~JsonReader() {
    // With 13 problems, ten have been named already and this line reports 3 more.
    if (problems > kProblemsNamed) {
        log::Warn("json {}: {} more values of the wrong type kept their defaults", source,
                  problems - kProblemsNamed);
    }
}

void JsonReader::ReportWrongType(const JsonPath& path, std::string_view expected, const nlohmann::json& found) {
    // Counted before the cut-off, so Problems() includes the ones that are not logged.
    ++problems;
    if (problems > kProblemsNamed) {
        return;
    }
    // Numbers and booleans are shown (a designer sees 2.5 or 4294967296 at once); texts and
    // containers only by their kind.
    const std::string shown = (found.is_number() || found.is_boolean())
        ? found.type_name() + std::string(" ") + found.dump() : std::string(found.type_name());
    log::Warn("json {}: {} should be {} but is {}; default kept", source, path.ToString(), expected, shown);
}

void JsonReader::Read(const nlohmann::json& value, int& out, const JsonPath& path) {
    if (value.is_null()) {
        return;
    }
    if (!ToInteger(value, out)) {
        ReportWrongType(path, "a 32-bit integer", value);
    }
}

void JsonReader::Read(const nlohmann::json& value, std::int64_t& out, const JsonPath& path) {
    if (value.is_null()) {
        return;
    }
    if (!ToInteger(value, out)) {
        ReportWrongType(path, "a 64-bit integer", value);
    }
}

void JsonReader::Read(const nlohmann::json& value, float& out, const JsonPath& path) {
    if (value.is_null()) {
        return;
    }
    // Integers pass as well: 3 is read as 3.0f.
    if (!value.is_number()) {
        ReportWrongType(path, "a number", value);
        return;
    }
    const double v = value.get<double>();
    // Doubles up to halfway between the largest float and 2^128 round to the largest float (the
    // shortest text of the largest float, 3.4028235e+38, is such a double); beyond, to infinity.
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // Floats just below the top are 2^104 apart, so the midpoint lies 2^103 under 2^128. A tie
    // there rounds to infinity, hence >= in the test.
    constexpr double kHalfwayToInfinity = 3.4028235677973366e38;  // 2^128 - 2^103, between 2^128 - 2^104 and 2^128
    if (std::fabs(v) >= kHalfwayToInfinity) {
        ReportWrongType(path, "a 32-bit float", value);
        return;
    }
    // Values between the largest float and the midpoint are set to the largest float by hand, with
    // the sign kept, so the cast is never given a double outside the range of finite floats.
    out = std::fabs(v) > kFloatMax ? static_cast<float>(std::copysign(kFloatMax, v)) : static_cast<float>(v);
}

void JsonReader::Read(const nlohmann::json& value, double& out, const JsonPath& path) {
    if (value.is_null()) {
        return;
    }
    if (!value.is_number()) {
        ReportWrongType(path, "a number", value);
        return;
    }
    out = value.get<double>();
}

void JsonReader::Read(const nlohmann::json& value, bool& out, const JsonPath& path) {
    if (value.is_null()) {
        return;
    }
    // The numbers 0 and 1 are not taken for booleans.
    if (!value.is_boolean()) {
        ReportWrongType(path, "true or false", value);
        return;
    }
    out = value.get<bool>();
}

void JsonReader::Read(const nlohmann::json& value, std::string& out, const JsonPath& path) {
    if (value.is_null()) {
        return;
    }
    if (!value.is_string()) {
        ReportWrongType(path, "a text", value);
        return;
    }
    out = value.get_ref<const std::string&>();
}

}  // namespace engine::json
