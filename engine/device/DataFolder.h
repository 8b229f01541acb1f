#pragma once
// The persistent data folder: the preference store, the settings file, the device id, the log
// and the table override files live here.

#include "engine/device/Environment.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataFolder final {
public:
    // `given` when set (the folder named on the command line); otherwise
    // $XDG_DATA_HOME/<appFolder>, else $HOME/.local/share/<appFolder>, else ./<appFolder>.
    // The folder is made when missing; a failure is logged and the path still returned.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& given,
                                         std::string_view appFolder, const Environment& environment);
};

}  // namespace engine
