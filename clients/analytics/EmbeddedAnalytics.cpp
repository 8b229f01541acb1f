#include "clients/analytics/EmbeddedAnalytics.h"

#include <utility>

namespace qv::clients {

void EmbeddedAnalytics::LogEvent(AnalyticsEvent event) {
    requested.push_back(event);
    pending.push_back(std::move(event));
}

void EmbeddedAnalytics::OnFrameBegin() {
    for (AnalyticsEvent& event : pending) delivered.push_back(std::move(event));
    pending.clear();
}

}  // namespace qv::clients
