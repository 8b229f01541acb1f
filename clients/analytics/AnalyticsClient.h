#pragma once
// What the game asks of the analytics service: events with named parameters, each a text or an
// integer. Events have no answer.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qv::clients {

struct AnalyticsParameter final {
    std::string name;
    std::variant<std::string, std::int64_t> value;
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
