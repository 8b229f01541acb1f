#pragma once
// The stand-in of the phone's location service, driven by the settings: whether the user allows
// location access ("location.permission"), what a start reaches ("location.startStatus":
// running, failed or initializing, which stays initializing until stopped) and the position it
// then reports ("location.latitude", "location.longitude", degrees). Positions are never logged.

#include "engine/device/Settings.h"

namespace engine {

class LocationService final {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    struct Position {
        double latitude = 0.0;   // degrees north
        double longitude = 0.0;  // degrees east
    };

    explicit LocationService(const Settings& settings) : settings(settings) {}

    bool IsEnabledByUser() const;
    // Starting without the user's permission fails.
    void Start();
    void Stop() { status = Status::Stopped; }
    Status GetStatus() const { return status; }
    // The last position while running; the zero position otherwise.
    Position LastPosition() const;

private:
    const Settings& settings;
    Status status = Status::Stopped;
};

}  // namespace engine
