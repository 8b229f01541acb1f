#pragma once
// The names under which segment data writes the track's enumerations, and back.

#include "run/BarrierInformation.h"
#include "state/TypeItems.h"

#include <optional>
#include <string_view>

namespace qv {

class TrackEnumNames final {
public:
    static std::optional<TypeItems> ParseTypeItems(std::string_view name);
    static std::string_view Name(TypeItems value);
    static std::optional<BarrierType> ParseBarrierType(std::string_view name);
    static std::optional<TypeBarrier> ParseTypeBarrier(std::string_view name);
    static std::optional<TypeFalling> ParseTypeFalling(std::string_view name);
};

}  // namespace qv
