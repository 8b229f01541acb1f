#pragma once
// What the game asks of the analytics service: events with named parameters, each a text or an
// integer. Events have no answer. A client keeps the events it is given before it is started and
// sends them once it is; the dependency check answers (in a later frame, on the main thread)
// "available" or what is missing.

#include <cstdint>
#include <functional>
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
    // Checks that what the client needs is there; a client with nothing to check never answers.
    virtual void CheckDependencies(std::function<void(const std::string& status)> /*answer*/) {}
    // Takes the client's default instance: from now on its events leave.
    virtual void Start() {}

    static constexpr const char* kAvailable = "available";

protected:
    AnalyticsClient() = default;
};

}  // namespace qv::clients
