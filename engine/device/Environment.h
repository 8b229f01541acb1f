#pragma once
// Read access to environment variables, so that code which reads the locale or the folders of
// the user can be given a made-up environment in tests. Reading never changes the process.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Environment final {
public:
    // The process's own environment.
    static Environment Process();
    // Exactly the given variables.
    static Environment Of(std::map<std::string, std::string, std::less<>> variables);

    // The variable's value; nullopt when it is unset or empty (POSIX treats both alike).
    std::optional<std::string> Get(std::string_view name) const;

private:
    explicit Environment(std::function<std::optional<std::string>(std::string_view)> reader)
        : reader(std::move(reader)) {}

    std::function<std::optional<std::string>(std::string_view)> reader;
};

}  // namespace engine
