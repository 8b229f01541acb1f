#pragma once
// What the asset generators share: the error that stops the build, reading a JSON list, safe
// output names, writing files whole and clearing stale outputs, and the common main().

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace qv::tools {

// A fault in the input that must stop the build.
struct ToolError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw ToolError("cannot open " + path.string());
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        throw ToolError(path.string() + " is not valid JSON: " + error.what());
    }
}

// Names become file names, so they are kept to characters that cannot leave the output folder.
inline bool IsSafeFileStem(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// Writes through a temporary file and a rename, so a reader never sees half a file.
inline void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            throw ToolError("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

// Removes outputs with `extension` that are no longer listed, so a renamed entry leaves no stale file.
inline void RemoveUnlisted(const std::filesystem::path& folder, const std::string& extension,
                           const std::set<std::string>& listedFiles) {
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.is_regular_file() && item.path().extension() == extension &&
            listedFiles.count(item.path().filename().string()) == 0) {
            std::filesystem::remove(item.path());
        }
    }
}

// Runs a generator's body, turning its faults into a log line and exit code 1.
inline int RunTool(const char* toolName, const std::function<int()>& body) {
    try {
        return body();
    } catch (const ToolError& error) {
        engine::log::Error("{}: {}", toolName, error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        engine::log::Error("{}: {}", toolName, error.what());
    } catch (const nlohmann::json::exception& error) {
        engine::log::Error("{}: malformed list: {}", toolName, error.what());
    }
    return 1;
}

}  // namespace qv::tools
