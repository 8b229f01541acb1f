/*
 * Plants an executable script ahead of the other programs on PATH and reads back the record it
 * appends to. Processes started after the constructor inherit the changed PATH, and Calls parses
 * the record afresh each time. PATH belongs to the whole process, so overlapping objects must go
 * in the reverse order of their creation.
 */
#include "tests/support/FakeLinkOpener.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace qv::test {

FakeLinkOpener::FakeLinkOpener() {
    const auto script = folder / "xdg-open";
    WriteFile(script, "#!/bin/sh\n"
                      "cd \"$(dirname \"$0\")\"\n"
                      // One printf, so one write: openers started together never interleave their lines.
                      "printf '%s\\n' \"$#\" \"$@\" >> calls.txt\n");
    // A newly written file has no execute permission, and the PATH search needs it.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    if (const char* path = std::getenv("PATH")) savedPath = path;
    const std::string path = folder.Path().string() + (savedPath ? ":" + *savedPath : std::string());
    setenv("PATH", path.c_str(), 1);
}

FakeLinkOpener::~FakeLinkOpener() {
    if (savedPath) {
        setenv("PATH", savedPath->c_str(), 1);
    } else {
        unsetenv("PATH");
    }
}

std::vector<std::vector<std::string>> FakeLinkOpener::Calls() const {
    std::vector<std::vector<std::string>> calls;
    if (!std::filesystem::exists(folder / "calls.txt")) return calls;
    std::istringstream lines(ReadFile(folder / "calls.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string>& call = calls.emplace_back();
        // The count marks where a call ends, so empty arguments survive: the lines "2", "a", ""
        // give one call of two arguments.
        const int count = std::stoi(line);
        for (int i = 0; i < count && std::getline(lines, line); ++i) call.push_back(line);
    }
    return calls;
}

}  // namespace qv::test
