#pragma once
// The pause dialog. For now it counts the calls made into it; the rest comes with its subsystem.

#include "engine/core/World.h"

namespace qv {

class MessagePauseGame final : public engine::ComponentOf<MessagePauseGame> {
public:
    void UpdateLanguages() { ++calls; }
    int calls = 0;
};

}  // namespace qv
