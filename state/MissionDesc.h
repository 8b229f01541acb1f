#pragma once
// A mission description of the text table: one text per language index.

#include <string>
#include <vector>

namespace qv {

struct MissionDesc final {
    int id = 0;
    int type = 0;
    std::vector<std::string> desc;
};

}  // namespace qv
