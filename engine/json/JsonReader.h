#pragma once
// Reads a parsed JSON document into records. A missing key keeps the field's default, a key
// that no field has is ignored, null counts as missing, and a value of the wrong type (or out of
// the field's range) keeps the default with a log line naming the source and the path.

#include "engine/json/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::json {

// Where a value sits in the document, kept as a chain on the stack and spelled out only for a
// log line: "BagInfo[2].count".
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view key;   // empty for an array element
    std::size_t index = 0;  // the element's position when `key` is empty

    std::string ToString() const;
};

class JsonReader final {
public:
    // `source` names the text in log lines ("json/hero", "profile key bag").
    explicit JsonReader(std::string_view source) : source(source) {}
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    void Read(const nlohmann::json& value, int& out, const JsonPath& path);
    void Read(const nlohmann::json& value, std::int64_t& out, const JsonPath& path);
    void Read(const nlohmann::json& value, float& out, const JsonPath& path);
    void Read(const nlohmann::json& value, double& out, const JsonPath& path);
    void Read(const nlohmann::json& value, bool& out, const JsonPath& path);
    void Read(const nlohmann::json& value, std::string& out, const JsonPath& path);

    template <Record T>
    void Read(const nlohmann::json& value, T& out, const JsonPath& path) {
        if (value.is_null()) {
            return;
        }
        if (!value.is_object()) {
            ReportWrongType(path, "an object", value);
            return;
        }
        std::apply([&](const auto&... field) { (ReadMember(value, out.*(field.member), field.name, path), ...); },
                   T::Fields());
    }

    template <class T, class A>
    void Read(const nlohmann::json& value, std::vector<T, A>& out, const JsonPath& path) {
        static_assert(kIsFieldType<T>, "unsupported element type in a JSON record");
        if (value.is_null()) {
            return;
        }
        if (!value.is_array()) {
            ReportWrongType(path, "an array", value);
            return;
        }
        out.clear();
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const JsonPath elementPath{&path, {}, i};
            Read(value[i], out.emplace_back(), elementPath);
        }
    }

    // Number of fields that kept their default because of a wrong type.
    std::size_t Problems() const { return problems; }

private:
    template <class M>
    void ReadMember(const nlohmann::json& object, M& member, std::string_view name, const JsonPath& path) {
        static_assert(kIsFieldType<M>, "unsupported field type in a JSON record");
        const auto found = object.find(name);
        if (found == object.end()) {
            return;
        }
        const JsonPath memberPath{&path, name, 0};
        Read(*found, member, memberPath);
    }

    void ReportWrongType(const JsonPath& path, std::string_view expected, const nlohmann::json& found);

    std::string source;
    std::size_t problems = 0;
};

}  // namespace engine::json
