#pragma once
// The seven-day reward page, a component single instance. Its page comes with the meta-game.

#include "state/SingletonBehaviour.h"

namespace qv {

class SevenDayManager final : public SingletonBehaviour<SevenDayManager> {
};

}  // namespace qv
