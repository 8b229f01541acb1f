#pragma once
// One track scene as authored: a name for log lines and its code positions.

#include <string>
#include <vector>

namespace qv {

struct TrackSceneData {
    std::string name;
    std::vector<std::string> codes;
};

}  // namespace qv
