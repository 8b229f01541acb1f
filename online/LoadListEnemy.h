#pragma once
// The loader of the race opponents, on the resource holder object. For now a restart clears the
// opponents' lists and counts the restart; the requests come with the online services.

#include "engine/core/World.h"

namespace qv {

class LoadListEnemy final : public engine::ComponentOf<LoadListEnemy> {
public:
    void CallStart();
    int calls = 0;
};

}  // namespace qv
