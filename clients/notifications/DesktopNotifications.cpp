/*
 * Holds reminders in memory sorted by fire time, mirrors them to a JSON file and hands due ones to
 * the sink. The constructor loads the file, so the list is ready before the first call; later
 * changes edit the list first and then write it out whole. OnFrameBegin depends on the sort order
 * to decide from the front entry alone that nothing is due. There is no locking, so calls must not
 * overlap across threads.
 */
#include "clients/notifications/DesktopNotifications.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace qv::clients {
namespace {

nlohmann::json ToJson(const Notification& n) {
    return {{"id", n.id}, {"channel", n.channel}, {"title", n.title}, {"text", n.text}, {"fireUtcMs", n.fireUtcMs},
            {"repeatMs", n.repeatMs}};
}

// Stops at the first missing or mistyped key, so on false `n` may be half filled and the caller
// must discard it. A negative repeat is refused, because OnFrameBegin divides by it and treats 0
// as once.
bool FromJson(const nlohmann::json& j, Notification& n) {
    if (!j.is_object()) return false;
    const auto text = [&](const char* key, std::string& out) {
        if (!j.contains(key) || !j[key].is_string()) return false;
        out = j[key].get<std::string>();
        return true;
    };
    const auto whole = [&](const char* key, auto& out) {
        if (!j.contains(key) || !j[key].is_number_integer()) return false;
        out = j[key].get<std::remove_reference_t<decltype(out)>>();
        return true;
    };
    return whole("id", n.id) && text("channel", n.channel) && text("title", n.title) && text("text", n.text) &&
           whole("fireUtcMs", n.fireUtcMs) && whole("repeatMs", n.repeatMs) && n.repeatMs >= 0;
}

}  // namespace

DesktopNotifications::DesktopNotifications(engine::World& world, std::filesystem::path file,
                                           std::unique_ptr<NotificationSink> sink)
    : world(world), path(std::move(file)), sink(std::move(sink)) {
    Load();
}

void DesktopNotifications::Load() {
    if (path.empty()) return;
    std::ifstream in(path);
    if (!in) return;  // nothing scheduled yet
    std::stringstream bytes;
    bytes << in.rdbuf();
    // With exceptions switched off, a syntax error gives a discarded value; that is no array, so
    // it takes the same path as a wrong top-level type.
    const nlohmann::json j = nlohmann::json::parse(bytes.str(), nullptr, false);
    // Entries collect here and reach the schedule only when every one was read, so a single bad
    // entry never leaves a partly loaded schedule.
    std::vector<Notification> read;
    bool damaged = !j.is_array();
    for (const nlohmann::json& entry : damaged ? nlohmann::json::array() : j) {
        Notification n;
        if (!FromJson(entry, n)) {
            damaged = true;
            break;
        }
        read.push_back(std::move(n));
    }
    if (damaged) {
        std::error_code error;
        std::filesystem::rename(path, std::filesystem::path(path).concat(".damaged"), error);
        engine::log::Warn("notifications: {} is damaged; it is moved aside and the schedule starts empty", path.string());
        return;
    }
    schedule = std::move(read);
    Sort();
}

void DesktopNotifications::Save() const {
    if (path.empty()) return;
    nlohmann::json j = nlohmann::json::array();
    for (const Notification& n : schedule) j.push_back(ToJson(n));
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        // The inner scope closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        // The replace handler writes invalid UTF-8 as a replacement character, where the default
        // would throw.
        out << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!out) {
            engine::log::Warn("notifications: {} cannot be written; the schedule is kept in memory only", temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) engine::log::Warn("notifications: {} cannot be replaced: {}", path.string(), error.message());
}

void DesktopNotifications::Sort() {
    // Stable, so reminders with the same fire time keep their relative order.
    std::stable_sort(schedule.begin(), schedule.end(),
                     [](const Notification& a, const Notification& b) { return a.fireUtcMs < b.fireUtcMs; });
}

void DesktopNotifications::RegisterChannel(const std::string& id, const std::string&, const std::string&) {
    engine::log::Info("notifications: channel {} ready", id);
}

void DesktopNotifications::Schedule(const Notification& notification) {
    // Erasing before adding is what keeps ids unique.
    std::erase_if(schedule, [&](const Notification& n) { return n.id == notification.id; });
    schedule.push_back(notification);
    Sort();
    Save();
}

void DesktopNotifications::Cancel(const int id) {
    if (std::erase_if(schedule, [id](const Notification& n) { return n.id == id; }) > 0) Save();
}

void DesktopNotifications::CancelChannel(const std::string& channel) {
    if (std::erase_if(schedule, [&](const Notification& n) { return n.channel == channel; }) > 0) Save();
}

void DesktopNotifications::OnFrameBegin() {
    if (schedule.empty()) return;
    const std::int64_t now = world.wallClock().UtcNowMs();
    // The front entry is the earliest, so if it is not due, none is.
    if (schedule.front().fireUtcMs > now) return;
    std::vector<Notification> kept;
    for (Notification& n : schedule) {
        if (n.fireUtcMs > now) {
            kept.push_back(std::move(n));
            continue;
        }
        // The result is not used: a reminder that could not be shown is still dropped or moved on.
        // The sink must not call back into Schedule or Cancel, as this loop is walking the list.
        if (sink) sink->Show(n.title, n.text);
        // With fire time 1000, repeat 300 and now 1700, the step is (700 / 300 + 1) * 300 = 900,
        // giving 1900. At now = 1000 it gives 1300, so the new time lies after now and the
        // reminder cannot fire twice in one frame.
        if (n.repeatMs > 0) {
            // Missed repeats (the game was not running) are not shown one by one: the next one
            // after now is.
            n.fireUtcMs += ((now - n.fireUtcMs) / n.repeatMs + 1) * n.repeatMs;
            kept.push_back(std::move(n));
        }
    }
    schedule = std::move(kept);
    // A repeat that moved on may now belong behind reminders that were kept.
    Sort();
    Save();
}

}  // namespace qv::clients
