/*
 * Converts between enumerators and their text through tables in which a name's position is the
 * enumerator's value. Each parser passes its own table to one shared search.
 */
#include "content/TrackEnumNames.h"

#include <array>
#include <utility>

namespace qv {

namespace {

// The order must match the enumeration: inserting or moving a name here alone would shift the
// meaning of those after it. The same holds for the three tables below.
constexpr std::array<std::string_view, 26> kTypeItemNames = {
    "coin",      "key",        "sneaker",   "magnet",      "jetpack",    "trampoline",   "xpoint",
    "hoverboard", "scoreBooster", "headStart", "mysteryBox", "hoverbike", "balloon",      "missions",
    "challenge", "nextGate",   "roadBonus", "boxBonus",    "startTunner", "endTunner",   "forestGate",
    "pitGate",   "pitGoldBag", "exitPitGate", "nextLoadGate", "pitCar"};
constexpr std::array<std::string_view, 7> kBarrierTypeNames = {"None",    "RockBoll",  "Wood",      "ShortStone",
                                                               "MidStone", "HighStone", "pitCoinBag"};
constexpr std::array<std::string_view, 4> kTypeBarrierNames = {"normal", "alwaysFall", "neverFall", "slowSpeed"};
constexpr std::array<std::string_view, 5> kTypeFallingNames = {"front", "back", "backScene", "policeCatch", "pitFall"};

// Compares exactly, letter case included. "magnet" is found at index 3 and becomes the enumerator
// with value 3; an unknown name gives nullopt, leaving the fallback to the caller.
template <class E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::optional<TypeItems> TrackEnumNames::ParseTypeItems(std::string_view name) {
    return Parse<TypeItems>(kTypeItemNames, name);
}

std::string_view TrackEnumNames::Name(TypeItems value) {
    // A negative value turns into a huge index, so the one comparison below catches both ends of
    // the range.
    const auto index = static_cast<std::size_t>(value);
    return index < kTypeItemNames.size() ? kTypeItemNames[index] : std::string_view("?");
}

std::optional<BarrierType> TrackEnumNames::ParseBarrierType(std::string_view name) {
    return Parse<BarrierType>(kBarrierTypeNames, name);
}

std::optional<TypeBarrier> TrackEnumNames::ParseTypeBarrier(std::string_view name) {
    return Parse<TypeBarrier>(kTypeBarrierNames, name);
}

std::optional<TypeFalling> TrackEnumNames::ParseTypeFalling(std::string_view name) {
    return Parse<TypeFalling>(kTypeFallingNames, name);
}

}  // namespace qv
