#pragma once
// The outcome of reading a JSON text: the record, or the reason it could not be read.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine::json {

template <class T>
class JsonResult final {
public:
    static JsonResult Success(T value) {
        JsonResult result;
        result.value = std::move(value);
        return result;
    }
    static JsonResult Failure(std::string error) {
        JsonResult result;
        result.error = std::move(error);
        return result;
    }

    bool HasValue() const { return value.has_value(); }
    explicit operator bool() const { return HasValue(); }

    const T& Value() const& { assert(value); return *value; }
    T& Value() & { assert(value); return *value; }
    T&& Value() && { assert(value); return std::move(*value); }
    const T& operator*() const& { return Value(); }
    const T* operator->() const { return &Value(); }
    // The record, or `fallback` when the text could not be read.
    T ValueOr(T fallback) && { return value ? std::move(*value) : std::move(fallback); }

    // Empty on success; otherwise what was wrong and where (line and column for malformed text).
    const std::string& Error() const { return error; }

private:
    JsonResult() = default;

    std::optional<T> value;
    std::string error;
};

}  // namespace engine::json
