#pragma once
// PlayAudioOnEnable: the bonus-text sound each time its object is shown.

#include "engine/core/World.h"

namespace qv {

class PlayAudioOnEnable final : public engine::ComponentOf<PlayAudioOnEnable> {
protected:
    void OnEnable() override;
};

}  // namespace qv
