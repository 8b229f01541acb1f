#pragma once
// For one chest box id, the least and most number of awards it gives.

namespace qv {

struct BoxRandomCount final {
    int type = 0;
    int min = 0;
    int max = 0;
};

}  // namespace qv
