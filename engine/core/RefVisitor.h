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

#include "engine/core/RefBase.h"

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

class RefVisitor {
public:
    virtual void Visit(RefBase& ref) = 0;

    template <class... Fields>
        requires(sizeof...(Fields) > 1)
    void operator()(Fields&... fields) {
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

protected:
    ~RefVisitor() = default;
};

}  // namespace engine
