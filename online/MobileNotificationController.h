#pragma once
// The local-notification scheduler, a component single instance. Its reminders come with the
// online services.

#include "state/SingletonBehaviour.h"

namespace qv {

class MobileNotificationController final : public SingletonBehaviour<MobileNotificationController> {
};

}  // namespace qv
