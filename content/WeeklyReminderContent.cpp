/*
 * Adds the reminder component to an object and fills it from the tuning file, returning it so the
 * caller can go on working with it.
 */
#include "content/WeeklyReminderContent.h"

#include "content/AssetJson.h"
#include "online/CallNotifications.h"

#include "engine/core/GameObject.h"

namespace qv {

CallNotifications& WeeklyReminderContent::AddTo(engine::GameObject& object, const std::filesystem::path& assetsDir) {
    const AssetJson file = AssetJson::Load(assetsDir, "tuning/reminders.json");
    const AssetJson tuning = file.Object("CallNotifications");
    auto& reminder = object.AddComponent<CallNotifications>();
    // The component's own initial value is the fallback.
    reminder.minDate = tuning.Get("minDate", reminder.minDate, AssetRange{0.0, 365.0});
    reminder.loopRemind = tuning.Get("loopRemind", reminder.loopRemind);
    for (const AssetJson& day : tuning.List("dayOfWeek")) {
        // A day lacking some fields is still appended, so positions in the list match the file.
        reminder.dayOfWeek.push_back({day.Get("dayName", std::string()), day.Get("alowRemind", false),
                                      day.Get("time", std::string("00:00:00"))});
    }
    return reminder;
}

}  // namespace qv
