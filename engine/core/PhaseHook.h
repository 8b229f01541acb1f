#pragma once
// The hooks the world calls on every component taking part in a frame or a pause, each with a
// list of the components that have it (see PhaseList).

#include <cstdint>

namespace engine {

enum class PhaseHook : std::uint8_t { FixedUpdate, Update, LateUpdate, ApplicationPause };
inline constexpr int kPhaseHookCount = 4;
inline constexpr std::uint8_t PhaseBit(PhaseHook hook) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
}
inline constexpr std::uint8_t kAllPhaseBits = (1u << kPhaseHookCount) - 1;

}  // namespace engine
