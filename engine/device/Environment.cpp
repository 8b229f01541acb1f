#include "engine/device/Environment.h"

#include <cstdlib>

namespace engine {

Environment Environment::Process() {
    return Environment([](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr || *value == '\0') {
            return std::nullopt;
        }
        return std::string(value);
    });
}

Environment Environment::Of(std::map<std::string, std::string, std::less<>> variables) {
    return Environment([variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end() || found->second.empty()) {
            return std::nullopt;
        }
        return found->second;
    });
}

std::optional<std::string> Environment::Get(std::string_view name) const { return reader(name); }

}  // namespace engine
