#pragma once
// The base a concrete component derives from: supplies Clone through the class's own copy
// constructor, so Instantiate copies every field with no copy code per class.
//
//     class CoinSpinner final : public engine::ComponentOf<CoinSpinner> { ... };
//     class BossChaser final : public engine::ComponentOf<BossChaser, Chaser> { ... };  // Chaser
//         // itself derives from ComponentOf<Chaser> or from Component
//
// A class with fields that cannot be copied as they are (unique_ptr, callbacks bound to `this`)
// writes its copy constructor.

#include "engine/core/Component.h"

#include <memory>
#include <type_traits>

namespace engine {

template <class Derived, class Base = Component>
class ComponentOf : public Base {
    static_assert(std::is_base_of_v<Component, Base>, "a component derives from engine::Component");

public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
    ComponentOf() = default;
    ComponentOf(const ComponentOf&) = default;
};

}  // namespace engine
