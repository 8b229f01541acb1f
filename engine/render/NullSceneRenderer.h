#pragma once
// The headless back end: draws nothing and reads nothing (so headless frames pay nothing for
// drawing); it only counts the frames it was handed.

#include "engine/render/SceneRenderer.h"

#include <cstdint>

namespace engine {

class NullSceneRenderer final : public SceneRenderer {
public:
    void Draw(World&) override { ++frames; }
    std::int64_t framesDrawn() const { return frames; }

private:
    std::int64_t frames = 0;
};

}  // namespace engine
