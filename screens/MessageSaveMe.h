#pragma once
// The revive box. For now it counts the calls made into it; the rest comes with its subsystem.

#include "engine/core/World.h"

namespace qv {

class MessageSaveMe final : public engine::ComponentOf<MessageSaveMe> {
public:
    void StartShowMessage() { ++calls; }
    int calls = 0;
};

}  // namespace qv
