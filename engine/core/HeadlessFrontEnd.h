#pragma once
// The null front end: no window, no sound device, no input. It runs a set number of frames of
// 1/60 s of simulated time each, as fast as the machine allows, never sleeping. The game's link
// and quit requests stay recorded in its Application (nothing opens, the frames go on), where a
// test reads them.

#include "engine/core/FrontEnd.h"

#include <cstdint>

namespace engine {

class HeadlessFrontEnd final : public FrontEnd {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessFrontEnd(std::int64_t frames) : framesLeft(frames) {}

    bool Open(World&) override { return true; }
    bool BeginFrame(World&, double& frameSeconds) override;
    void EndFrame(World&) override {}
    void Close(World&) override {}

private:
    std::int64_t framesLeft;
};

}  // namespace engine
