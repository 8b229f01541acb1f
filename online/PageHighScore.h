#pragma once
// The new-high-score page. For now it counts the calls made into it; the rest comes with its subsystem.

#include "engine/core/World.h"

namespace qv {

class PageHighScore final : public engine::ComponentOf<PageHighScore> {
public:
    void CallStart() { ++calls; }
    int calls = 0;
};

}  // namespace qv
