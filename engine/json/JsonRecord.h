#pragma once
// Plain records that read and write themselves as JSON.
//
// A record lists its fields once, in order, and the same list drives writing and reading:
//
//     struct BagData {
//         int uniqueId = 0;
//         int id = 0;
//         int count = 0;
//         QV_JSON_FIELDS(BagData, uniqueId, id, count)
//     };
//
// The JSON key of a field is its C++ name. Where a key cannot be a C++ name, write the list by
// hand: `static constexpr auto Fields() { return std::make_tuple(engine::json::Field{"key", &T::m}, ...); }`.
//
// Field types: int, std::int64_t, float, double, bool, std::string, another record, and
// std::vector of any of these but bool (vectors of vectors included).

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine::json {

template <class Owner, class Member>
struct Field {
    std::string_view name;
    Member Owner::*member;
};
template <class Owner, class Member>
Field(const char*, Member Owner::*) -> Field<Owner, Member>;

template <class T>
concept Record = requires { T::Fields(); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Whether `T` can be a field: checked when a record is written or read, so a record with an
// unsupported field fails to compile with this name in the message.
template <class T>
constexpr bool kIsFieldType = std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
                              std::is_same_v<T, float> || std::is_same_v<T, double> ||
                              std::is_same_v<T, bool> || std::is_same_v<T, std::string> || Record<T>;
// std::vector<bool> hands out proxies instead of references, so it is left out.
template <class T, class A>
constexpr bool kIsFieldType<std::vector<T, A>> = kIsFieldType<T> && !std::is_same_v<T, bool>;

}  // namespace engine::json

// Preprocessor loop over the field names (up to 256 of them).
#define QV_JSON_PARENS ()
#define QV_JSON_EXPAND(...) QV_JSON_EXPAND4(QV_JSON_EXPAND4(QV_JSON_EXPAND4(QV_JSON_EXPAND4(__VA_ARGS__))))
#define QV_JSON_EXPAND4(...) QV_JSON_EXPAND3(QV_JSON_EXPAND3(QV_JSON_EXPAND3(QV_JSON_EXPAND3(__VA_ARGS__))))
#define QV_JSON_EXPAND3(...) QV_JSON_EXPAND2(QV_JSON_EXPAND2(QV_JSON_EXPAND2(QV_JSON_EXPAND2(__VA_ARGS__))))
#define QV_JSON_EXPAND2(...) QV_JSON_EXPAND1(QV_JSON_EXPAND1(QV_JSON_EXPAND1(QV_JSON_EXPAND1(__VA_ARGS__))))
#define QV_JSON_EXPAND1(...) __VA_ARGS__
#define QV_JSON_FOR_EACH(macro, ...) __VA_OPT__(QV_JSON_EXPAND(QV_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define QV_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, QV_JSON_FOR_EACH_AGAIN QV_JSON_PARENS(macro, __VA_ARGS__))
#define QV_JSON_FOR_EACH_AGAIN() QV_JSON_FOR_EACH_STEP
#define QV_JSON_FIELD(member) ::engine::json::Field{#member, &QvJsonSelf::member}

// Declares the record's fields, in order, inside the record's body.
#define QV_JSON_FIELDS(Type, ...)                                              \
    static constexpr auto Fields() {                                           \
        using QvJsonSelf = Type;                                               \
        return std::make_tuple(QV_JSON_FOR_EACH(QV_JSON_FIELD, __VA_ARGS__)); \
    }
