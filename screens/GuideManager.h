#pragma once
// The menu tutorial, a component single instance. Its steps come with the screens.

#include "state/SingletonBehaviour.h"

namespace qv {

class GuideManager final : public SingletonBehaviour<GuideManager> {
};

}  // namespace qv
