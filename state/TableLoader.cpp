/*
 * Reads a whole file as raw bytes, giving nullopt when it cannot be opened or read.
 */
#include "state/TableLoader.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace qv {

std::optional<std::string> TableLoader::ReadText(const std::filesystem::path& file) {
    // Taking an error code keeps is_regular_file from throwing; a failure reads as false.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace qv
