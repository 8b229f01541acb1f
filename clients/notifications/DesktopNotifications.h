#pragma once
// The desktop's notification client: the schedule is kept in one JSON file of the data folder
// (`<data-dir>/notifications.json`, rewritten whole at each change, through a temporary file so a
// crash leaves the old or the new one), so what one launch scheduled the next can cancel; while
// the game runs, each reminder whose time has come (on the world's wall clock) is shown through
// the sink once, then dropped or moved on by its repeat. A damaged file is logged and moved aside
// ("notifications.json.damaged"); the schedule then starts empty. With no file (an empty path),
// the schedule lives in memory only.
//
//     world.AddService<qv::clients::DesktopNotifications>(dataDir / "notifications.json",
//                                                         std::make_unique<qv::clients::LibnotifySink>("Quil Vantor"));

#include "clients/notifications/NotificationClient.h"
#include "clients/notifications/NotificationSink.h"

#include "engine/core/WorldService.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace qv::clients {

class DesktopNotifications final : public NotificationClient, public engine::WorldService {
public:
    static constexpr const char* kFileName = "notifications.json";

    DesktopNotifications(engine::World& world, std::filesystem::path file, std::unique_ptr<NotificationSink> sink);

    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) override;
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelChannel(const std::string& channel) override;
    std::vector<Notification> Scheduled() const override { return schedule; }

    void OnFrameBegin() override;

private:
    void Load();
    void Save() const;
    void Sort();

    engine::World& world;
    std::filesystem::path path;
    std::unique_ptr<NotificationSink> sink;
    std::vector<Notification> schedule;  // in fire order
};

}  // namespace qv::clients
