/*
 * Files each event twice: in `requested` at once, and in `pending` until OnFrameBegin moves it to
 * `delivered`, which waits for Start.
 */
#include "clients/analytics/EmbeddedAnalytics.h"

#include <utility>

namespace qv::clients {

void EmbeddedAnalytics::LogEvent(AnalyticsEvent event) {
    requested.push_back(event);
    pending.push_back(std::move(event));
}

void EmbeddedAnalytics::CheckDependencies(std::function<void(const std::string& status)> answer) {
    checks.push_back(std::move(answer));
}

void EmbeddedAnalytics::OnFrameBegin() {
    // Swapped out first, so a check asked for by an answer waits a frame.
    for (auto& answer : std::exchange(checks, {})) {
        if (answer) answer(kAvailable);
    }
    if (!started) return;
    for (AnalyticsEvent& event : pending) delivered.push_back(std::move(event));
    pending.clear();
}

}  // namespace qv::clients
