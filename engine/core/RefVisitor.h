#pragma once
// How a component (or a record inside one) declares its Ref fields, once, so that Instantiate can
// re-point them with no copy code per class:
//
//     struct LaneSlot { engine::Ref<engine::GameObject> marker; int lane = 0;
//                       void DeclareRefs(engine::RefVisitor& v) { v(marker); } };
//     class Spawner final : public engine::ComponentOf<Spawner> {
//         engine::Ref<engine::Transform> anchor;
//         std::vector<engine::Ref<engine::GameObject>> pool;
//         std::vector<LaneSlot> slots;
//         void DeclareRefs(engine::RefVisitor& v) override { v(anchor, pool, slots); }
//     };
//
// A visitor accepts Refs, records with a DeclareRefs(RefVisitor&) member, and std::vector,
// std::array and std::optional of any of these, nested to any depth.
//
// Fields can be declared with their names instead, so that a visitor can find them by name (the
// page layout loader sets a component's fields from its layout file); plain values may be declared
// the same way:
//
//     float spawnDelay = 1.0f;
//     void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, anchor, pool, spawnDelay); }
//
// A visitor that ignores names (Instantiate's) sees a named Ref, or a named list of Refs, just as
// an unnamed one, and no plain value at all: values are copied by the copy constructor. Named
// values are float, int, bool, std::string and glm::vec2/3/4; anything else declared with a name
// (a record, an event, a list of records) is visited as if it had none.

#include "engine/core/FieldValue.h"
#include "engine/core/RefBase.h"
#include "engine/core/RefListField.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// ENGINE_FIELDS(v, a, b, c) declares the fields a, b and c under their own names.
#define ENGINE_FIELDS(visitor, ...) (visitor).Fields(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

namespace detail {
template <class T>
inline constexpr bool kNamedValue =
        std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, bool> ||
        std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
        std::is_same_v<T, glm::vec4>;

template <class T>
struct IsRefList : std::false_type {};
template <class T, class A>
struct IsRefList<std::vector<Ref<T>, A>> : std::true_type {};
}  // namespace detail

class RefVisitor {
public:
    virtual void Visit(RefBase& ref) = 0;
    // The named forms; a visitor that looks fields up by name overrides them.
    virtual void VisitNamed(std::string_view /*name*/, RefBase& ref) { Visit(ref); }
    virtual void VisitNamed(std::string_view /*name*/, RefListField& list) {
        for (std::size_t i = 0; i < list.Size(); ++i) Visit(list.At(i));
    }
    virtual void VisitNamed(std::string_view /*name*/, FieldValue /*value*/) {}

    template <class... Fs>
        requires(sizeof...(Fs) > 1)
    void operator()(Fs&... fields) {
        ((*this)(fields), ...);
    }

    template <class T>
        requires std::is_base_of_v<RefBase, T>
    void operator()(T& ref) {
        Visit(ref);
    }

    template <class Record>
        requires requires(Record& r, RefVisitor& v) { r.DeclareRefs(v); }
    void operator()(Record& record) {
        record.DeclareRefs(*this);
    }

    template <class T, class A>
    void operator()(std::vector<T, A>& list) {
        for (auto& item : list) (*this)(item);
    }

    template <class T, std::size_t N>
    void operator()(std::array<T, N>& list) {
        for (auto& item : list) (*this)(item);
    }

    template <class T>
    void operator()(std::optional<T>& maybe) {
        if (maybe) (*this)(*maybe);
    }

    // One field under `name`.
    template <class T>
    void Field(std::string_view name, T& field) {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            VisitNamed(name, static_cast<RefBase&>(field));
        } else if constexpr (detail::IsRefList<T>::value) {
            RefListOf list(field);
            VisitNamed(name, static_cast<RefListField&>(list));
        } else if constexpr (detail::kNamedValue<T>) {
            VisitNamed(name, FieldValue(std::in_place_type<T*>, &field));
        } else {
            (*this)(field);
        }
    }

    // Several fields, their names given as one comma-separated text (what ENGINE_FIELDS passes).
    template <class... Fs>
    void Fields(std::string_view names, Fs&... fields) {
        (Field(NextName(names), fields), ...);
    }

protected:
    ~RefVisitor() = default;

private:
    // Takes the first name off a comma-separated list, without its spaces.
    static std::string_view NextName(std::string_view& names) {
        const std::size_t comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
        const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
        while (!name.empty() && isSpace(name.front())) name.remove_prefix(1);
        while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
        return name;
    }
};

}  // namespace engine
