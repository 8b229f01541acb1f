#pragma once
// The background music, a component single instance. Its music comes with the screens.

#include "state/SingletonBehaviour.h"

namespace qv {

class SoundManager final : public SingletonBehaviour<SoundManager> {
};

}  // namespace qv
