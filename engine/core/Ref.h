#pragma once
// engine::Ref<T>: the one way a scene object refers to another object or component. It is weak:
// it reads as null once its target is destroyed (at the end of the frame of the Destroy call), so
// nothing dangles. Instantiate re-points the copy's Refs that point into the copied tree (see
// RefVisitor for how a component declares them). T may also be an interface that components
// implement.

#include "engine/core/RefBase.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <class T>
class Ref final : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a Ref is assigned from null as a pointer is
    Ref(T* target) { Set(target); }  // NOLINT: and from a pointer
    Ref(T& target) { Set(&target); }  // NOLINT: and from a reference

    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    ~Ref() = default;

    // A Ref to a derived type converts to a Ref to its base.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {  // NOLINT
        Set(other.Get());
    }

    T* Get() const { return TargetObject() ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { Set(nullptr); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    void Retarget(Object* object) override { Set(object ? dynamic_cast<T*>(object) : nullptr); }

private:
    void Set(T* target) {
        pointer = target;
        if constexpr (std::is_base_of_v<Object, T>) {
            Bind(target);
        } else {
            // An interface a component implements: reach its Object through the dynamic type.
            Bind(dynamic_cast<const Object*>(target));
        }
    }

    T* pointer = nullptr;
};

}  // namespace engine
