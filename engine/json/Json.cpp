/*
 * Turns text into a JSON document whose root is an object, the first step of FromJson, which hands
 * the result on to JsonReader. Bad UTF-8 is repaired and the read goes on, while bad syntax or
 * another kind of root ends it.
 */
#include "engine/json/Json.h"

#include "engine/core/Log.h"
#include "engine/json/Utf8.h"

#include <exception>

namespace engine::json {

std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view source, std::string& error) {
    std::string repaired;
    if (!utf8::IsValid(text)) {
        log::Warn("json {}: the text is not valid UTF-8; bad bytes read as U+FFFD", source);
        repaired = utf8::ReplaceInvalid(text);
        // `text` is only a view, so `repaired` lives outside the block to keep these bytes alive
        // through the parse.
        text = repaired;
    }
    try {
        auto document = nlohmann::json::parse(text.begin(), text.end());
        if (!document.is_object()) {
            error = std::string("the text is ") + document.type_name() + ", not an object";
            log::Warn("json {}: {}", source, error);
            return std::nullopt;
        }
        return document;
    } catch (const std::exception& ex) {
        error = ex.what();
        log::Warn("json {}: malformed: {}", source, error);
        return std::nullopt;
    }
}

}  // namespace engine::json
