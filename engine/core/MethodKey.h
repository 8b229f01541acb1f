#pragma once
// Identifies a member function by value, so that timed calls can be cancelled and queried by the
// method they were started with (CancelInvoke(&TerrainController::UpdateSpeedMap)).

#include <array>
#include <cstring>
#include <typeindex>
#include <typeinfo>

namespace engine {

class MethodKey final {
public:
    template <class C>
    static MethodKey Of(void (C::*method)()) {
        static_assert(sizeof(method) <= kMaxSize, "member function pointer larger than expected");
        MethodKey key(typeid(C));
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }

    bool operator==(const MethodKey& other) const { return type == other.type && bytes == other.bytes; }

private:
    // Member function pointers are two words on the Itanium ABI (address or vtable offset, and a
    // this-adjustment); the bytes compare equal exactly when the pointers do.
    static constexpr std::size_t kMaxSize = 2 * sizeof(void*);

    explicit MethodKey(const std::type_info& t) : type(t) {}

    std::type_index type;
    std::array<unsigned char, kMaxSize> bytes{};
};

}  // namespace engine
