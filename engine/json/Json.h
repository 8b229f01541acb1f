#pragma once
// JSON of plain records (see JsonRecord.h for declaring one).
//
//     std::string text = engine::json::ToJson(bag);
//     auto read = engine::json::FromJson<BagDatabase>(text, "json/bag");
//     if (!read) { ... read.Error() ... }
//
// Writing gives the fields in declaration order without spaces. Reading never throws: malformed
// text is a failed result (and a log line); missing, unknown and wrong-typed fields are handled
// as JsonReader.h says; text that is not valid UTF-8 is read with the bad bytes replaced by
// U+FFFD, with a log line.

#include "engine/json/JsonReader.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonResult.h"
#include "engine/json/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::json {

inline void WriteValue(JsonWriter& writer, int value) { writer.Int(value); }
inline void WriteValue(JsonWriter& writer, std::int64_t value) { writer.Int(value); }
inline void WriteValue(JsonWriter& writer, float value) { writer.Float(value); }
inline void WriteValue(JsonWriter& writer, double value) { writer.Double(value); }
inline void WriteValue(JsonWriter& writer, bool value) { writer.Bool(value); }
inline void WriteValue(JsonWriter& writer, const std::string& value) { writer.String(value); }

template <class T, class A>
void WriteValue(JsonWriter& writer, const std::vector<T, A>& values);

template <Record T>
void WriteValue(JsonWriter& writer, const T& record) {
    writer.BeginObject();
    std::apply(
        [&](const auto&... field) {
            ((writer.Key(field.name), WriteValue(writer, record.*(field.member))), ...);
        },
        T::Fields());
    writer.EndObject();
}

template <class T, class A>
void WriteValue(JsonWriter& writer, const std::vector<T, A>& values) {
    static_assert(kIsFieldType<T>, "unsupported element type in a JSON record");
    writer.BeginArray();
    for (const T& value : values) {
        WriteValue(writer, value);
    }
    writer.EndArray();
}

template <Record T>
std::string ToJson(const T& record) {
    JsonWriter writer;
    WriteValue(writer, record);
    return writer.TakeText();
}

// Parses `text` as one JSON object; nullopt with `error` filled when it is malformed or is not
// an object. Logs the failure, naming `source`.
std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view source, std::string& error);

template <Record T>
JsonResult<T> FromJson(std::string_view text, std::string_view source = "text") {
    std::string error;
    const auto document = ParseObject(text, source, error);
    if (!document) {
        return JsonResult<T>::Failure(std::move(error));
    }
    T record{};
    JsonReader reader(source);
    const JsonPath root;
    reader.Read(*document, record, root);
    return JsonResult<T>::Success(std::move(record));
}

}  // namespace engine::json
