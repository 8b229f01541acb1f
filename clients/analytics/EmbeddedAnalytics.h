#pragma once
// The analytics client of a machine without the service: a world service that records every
// event it is asked to send and "delivers" it at the start of the next frame, as the real
// client sends in the background; nothing leaves the process.
//
//     auto& analytics = world.AddService<qv::clients::EmbeddedAnalytics>();

#include "clients/analytics/AnalyticsClient.h"

#include "engine/core/WorldService.h"

#include <vector>

namespace qv::clients {

class EmbeddedAnalytics final : public AnalyticsClient, public engine::WorldService {
public:
    void LogEvent(AnalyticsEvent event) override;

    // Every event asked for, oldest first.
    const std::vector<AnalyticsEvent>& Requested() const { return requested; }
    // The events delivered so far (those asked for before the current frame began).
    const std::vector<AnalyticsEvent>& Delivered() const { return delivered; }

    void OnFrameBegin() override;

private:
    std::vector<AnalyticsEvent> requested;
    std::vector<AnalyticsEvent> pending;
    std::vector<AnalyticsEvent> delivered;
};

}  // namespace qv::clients
