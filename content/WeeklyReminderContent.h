#pragma once
// The weekly reminder as a designer sets it: CallNotifications with its weekday list and day
// count from tuning/reminders.json (Monday first; a bad entry keeps its defaults, logged).

namespace engine {
class GameObject;
}  // namespace engine

#include <filesystem>

namespace qv {

class CallNotifications;

class WeeklyReminderContent final {
public:
    WeeklyReminderContent() = delete;
    static CallNotifications& AddTo(engine::GameObject& object, const std::filesystem::path& assetsDir);
};

}  // namespace qv
