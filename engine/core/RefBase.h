#pragma once
// The untyped part of engine::Ref: what Instantiate needs to read and re-point a reference
// without knowing its type.

#include "engine/core/Object.h"

#include <memory>

namespace engine {

class RefBase {
public:
    // The object referred to, or null when empty or when the target was destroyed.
    Object* TargetObject() const { return link ? link->target : nullptr; }

    // Points this reference at `object` (which must be of the Ref's type, or null) — used by
    // Instantiate to re-point a copy's references at the copy's own objects.
    virtual void Retarget(Object* object) = 0;

protected:
    RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase& operator=(const RefBase&) = default;
    ~RefBase() = default;

    void Bind(const Object* object) { link = object ? object->link : nullptr; }

private:
    std::shared_ptr<detail::ObjectLink> link;
};

}  // namespace engine
