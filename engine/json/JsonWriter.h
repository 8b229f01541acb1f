#pragma once
// Compact JSON text: no spaces, keys in the order they are written, integers in decimal,
// floats in their shortest form that reads back to the same value, text as UTF-8 with every
// ill-formed byte sequence replaced by U+FFFD. JSON has no infinities or NaN: they are written
// as null (and read back as the field's default).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

class JsonWriter final {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Int(std::int64_t value);
    void Float(float value);
    void Double(double value);
    void Bool(bool value);
    void String(std::string_view value);
    void Null();

    const std::string& Text() const { return text; }
    std::string TakeText() { return std::move(text); }

private:
    void BeforeValue();
    void AppendString(std::string_view value);

    std::string text;
    // One entry per open object or array: true until its first element is written.
    std::vector<bool> firstInScope;
    bool afterKey = false;
};

}  // namespace engine::json
