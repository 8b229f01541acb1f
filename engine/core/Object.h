#pragma once
// The base of everything a scene holds (game objects, transforms, components): an identity that
// weak references (engine::Ref) can follow and that reads as gone once the object is destroyed.

#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; the object clears `target` when it dies, so a Ref
// never dangles.
struct ObjectLink {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    virtual ~Object();

    Object& operator=(const Object&) = delete;

    // Unique within a World while the object lives; 0 until the world has registered it.
    std::uint64_t instanceId() const { return id; }

protected:
    Object();
    // A copy is a new object: fresh identity, no Ref of the original follows it.
    Object(const Object&);

private:
    friend class RefBase;
    friend class World;

    std::shared_ptr<detail::ObjectLink> link;
    std::uint64_t id = 0;
};

}  // namespace engine
