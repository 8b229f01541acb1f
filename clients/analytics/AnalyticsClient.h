#pragma once
// What the game asks of the analytics service: events with named text parameters. Events have
// no answer.

#include <string>
#include <vector>

namespace qv::clients {

struct AnalyticsParameter final {
    std::string name;
    std::string value;
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

struct AnalyticsEvent final {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void LogEvent(AnalyticsEvent event) = 0;

protected:
    AnalyticsClient() = default;
};

}  // namespace qv::clients
