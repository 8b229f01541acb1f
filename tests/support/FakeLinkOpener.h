#pragma once
// A stand-in for the desktop's `xdg-open`: a script of that name in a temporary folder, put first
// on PATH for the object's life, that appends each call's arguments to a record file (the count
// first, then one line per argument). PATH is restored when the object goes.

#include "tests/support/TempFolder.h"

#include <optional>
#include <string>
#include <vector>

namespace qv::test {

class FakeLinkOpener final {
public:
    FakeLinkOpener();
    ~FakeLinkOpener();
    FakeLinkOpener(const FakeLinkOpener&) = delete;
    FakeLinkOpener& operator=(const FakeLinkOpener&) = delete;

    // One entry per call, each the arguments it was given.
    std::vector<std::vector<std::string>> Calls() const;
    // The folder the opener runs in (where a command slipped into a link would leave its files).
    const TempFolder& Folder() const { return folder; }

private:
    TempFolder folder;
    std::optional<std::string> savedPath;
};

}  // namespace qv::test
