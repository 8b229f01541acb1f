/*
 * Builds JSON by appending to one string, working out the commas from its own state. Keys and
 * values pass through BeforeValue, which looks at `afterKey` and at the flag of the innermost open
 * scope. The caller keeps the order: Begin and End calls pair up, and inside an object a Key comes
 * before each value.
 */
#include "engine/json/JsonWriter.h"

#include "engine/json/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine::json {
namespace {

void AppendEscaped(std::string& out, std::string_view valid) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : valid) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Keeps the type it is given: 0.1f is written as 0.1, but widened to double it would be
// 0.10000000149011612. A double needs at most 24 characters and an int64 20, so the buffer cannot
// run out.
template <class T>
void AppendShortest(std::string& out, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (value == 0 && std::signbit(value)) {
            out += "-0.0";  // "-0" would read back as the integer 0 and lose the sign
            return;
        }
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

}  // namespace

// In {"a":1,"b":2} the first key clears the scope's flag, the 1 finds `afterKey` set and adds
// nothing, and the second key adds the comma.
void JsonWriter::BeforeValue() {
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!firstInScope.empty()) {
        if (!firstInScope.back()) {
            text += ',';
        }
        firstInScope.back() = false;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    text += '{';
    // Pushed after BeforeValue, which has to work on the parent's flag, not on the new scope's.
    firstInScope.push_back(true);
}

void JsonWriter::EndObject() {
    text += '}';
    firstInScope.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    text += '[';
    firstInScope.push_back(true);
}

void JsonWriter::EndArray() {
    text += ']';
    firstInScope.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendString(name);
    text += ':';
    afterKey = true;
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    AppendShortest(text, value);
}

void JsonWriter::Float(float value) {
    // Null calls BeforeValue itself, so this test comes first; calling it twice would put a stray
    // comma in an array.
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    AppendShortest(text, value);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    AppendShortest(text, value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    text += value ? "true" : "false";
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendString(value);
}

void JsonWriter::AppendString(std::string_view value) {
    if (utf8::IsValid(value)) {
        AppendEscaped(text, value);
    } else {
        AppendEscaped(text, utf8::ReplaceInvalid(value));
    }
}

void JsonWriter::Null() {
    BeforeValue();
    text += "null";
}

}  // namespace engine::json
