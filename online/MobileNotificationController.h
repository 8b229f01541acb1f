#pragma once
// The local-notification scheduler, a component single instance. It is made in the main scene
// and keeps its object across scene loads once it first runs. Its reminders come with the online
// services.

#include "state/SingletonBehaviour.h"

namespace qv {

class MobileNotificationController final : public SingletonBehaviour<MobileNotificationController> {
protected:
    void Start() override { world().DontDestroyOnLoad(gameObject()); }
};

}  // namespace qv
