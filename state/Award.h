#pragma once
// One granted item: its id, the icon shown for it, and how many.

namespace qv {

struct Award final {
    int awardId = 0;
    int iconId = 0;
    int count = 0;
};

}  // namespace qv
