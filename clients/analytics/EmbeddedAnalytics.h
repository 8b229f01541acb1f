#pragma once
// The analytics client that keeps its events in memory: a world service that records every
// event it is asked to send and "delivers" it at the start of the next frame once started, as the
// real client sends in the background; nothing leaves the process. Its dependency check answers
// "available" in the next frame.
//
//     auto& analytics = world.AddService<qv::clients::EmbeddedAnalytics>();

#include "clients/analytics/AnalyticsClient.h"

#include "engine/core/WorldService.h"

#include <vector>

namespace qv::clients {

class EmbeddedAnalytics final : public AnalyticsClient, public engine::WorldService {
public:
    void LogEvent(AnalyticsEvent event) override;
    void CheckDependencies(std::function<void(const std::string& status)> answer) override;
    void Start() override { started = true; }

    bool Started() const { return started; }
    // Every event asked for, oldest first.
    const std::vector<AnalyticsEvent>& Requested() const { return requested; }
    // The events delivered so far (those asked for before the current frame began, once started).
    const std::vector<AnalyticsEvent>& Delivered() const { return delivered; }

    void OnFrameBegin() override;

private:
    bool started = false;
    std::vector<std::function<void(const std::string&)>> checks;
    std::vector<AnalyticsEvent> requested;
    std::vector<AnalyticsEvent> pending;
    std::vector<AnalyticsEvent> delivered;
};

}  // namespace qv::clients
