#pragma once
// The code list of one track scene: entry j is the code at code position j; a code may stand at
// several positions.

#include <string>
#include <utility>
#include <vector>

namespace qv {

class ListCodeTerrain final {
public:
    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}

    std::vector<std::string> listTerrain;
};

}  // namespace qv
