#include "engine/device/LocationService.h"

#include "engine/core/Log.h"

namespace engine {

bool LocationService::IsEnabledByUser() const { return settings.GetBool(settings::kLocationPermission); }

void LocationService::Start() {
    if (!IsEnabledByUser()) {
        status = Status::Failed;
        return;
    }
    const std::string reached = settings.GetString(settings::kLocationStartStatus);
    if (reached == "running") {
        status = Status::Running;
    } else if (reached == "initializing") {
        status = Status::Initializing;
    } else {
        if (reached != "failed") {
            log::WarnOnce("setting location.startStatus is not running, failed or initializing; the start fails");
        }
        status = Status::Failed;
    }
}

LocationService::Position LocationService::LastPosition() const {
    if (status != Status::Running) {
        return {};
    }
    return {settings.GetDouble(settings::kLocationLatitude), settings.GetDouble(settings::kLocationLongitude)};
}

}  // namespace engine
