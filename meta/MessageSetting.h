#pragma once
// The settings dialog. For now it counts how often it was asked to show itself; its controls
// come with the meta-game.

#include "engine/core/World.h"

namespace qv {

class MessageSetting final : public engine::ComponentOf<MessageSetting> {
public:
    void StartShowMessage() { ++shows; }
    int shows = 0;
};

}  // namespace qv
