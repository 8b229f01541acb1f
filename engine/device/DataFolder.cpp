#include "engine/device/DataFolder.h"

#include "engine/core/Log.h"

#include <system_error>

namespace engine {

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& given,
                                          std::string_view appFolder, const Environment& environment) {
    std::filesystem::path folder;
    if (given) {
        folder = *given;
    } else if (const auto xdg = environment.Get("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        // The XDG rules ignore a relative XDG_DATA_HOME.
        folder = std::filesystem::path(*xdg) / appFolder;
    } else if (const auto home = environment.Get("HOME")) {
        folder = std::filesystem::path(*home) / ".local" / "share" / appFolder;
    } else {
        folder = std::filesystem::current_path() / appFolder;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        log::Error("data folder {} cannot be made: {}", folder.string(), error.message());
    }
    return folder;
}

}  // namespace engine
