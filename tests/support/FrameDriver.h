#pragma once
// Drives a World frame by frame for tests: builds a scene, steps frames at a fixed frame time, sets
// the wall clock, the time zone and the screen, pauses, freezes, and injects keys, pointers
// and text. Tests never sleep: time passes only through Step.

#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv::test {

class FrameDriver final {
public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

    // Owns a fresh World.
    FrameDriver();
    // Drives a World owned elsewhere.
    explicit FrameDriver(engine::World& world);
    // Restores the time zone if SetTimeZone changed it.
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    engine::World& world() { return *target; }

    // Registers `build` as scene `name` and loads it at once (creation hooks run; Starts wait for
    // the first frame).
    void BuildScene(const std::function<void(engine::World&)>& build, const std::string& name = "Test");

    void SetFrameSeconds(double seconds) { frameSeconds = seconds; }
    double frameSecondsSetting() const { return frameSeconds; }
    void StepFrame() { target->Step(frameSeconds); }
    void StepFrames(int count);
    void StepFrames(int count, double seconds);
    // Steps whole frames of the set frame time until at least `seconds` of real time has passed:
    // ceil(seconds / frame time) frames, with a margin of a microsecond for the rounding of both.
    void StepFor(double seconds);

    // Wall clock and time zone. The zone is a TZ value ("Europe/Berlin", "UTC", "America/New_York").
    void SetWallClockUtcMs(std::int64_t utcMs) { target->wallClock().SetFixedUtcMs(utcMs); }
    void AdvanceWallClockMs(std::int64_t ms) { target->wallClock().AdvanceMs(ms); }
    void SetTimeZone(const std::string& zone);

    void SetScreenSize(int width, int height);

    void Pause() { target->SetApplicationPaused(true); }
    void Resume() { target->SetApplicationPaused(false); }
    void Freeze() { target->Freeze(); }
    void Thaw() { target->Thaw(); }

    // --- input injection, through the world's engine::Input service (added when missing). Events
    // are taken at the next frame's begin. Key names as engine/input/KeyCode.h lists them; an
    // unknown name fails the calling test. Positions are screen pixels, y up.
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    void PointerDown(int pointerId, glm::vec2 screenPosition);
    void PointerMove(int pointerId, glm::vec2 screenPosition);
    void PointerUp(int pointerId, glm::vec2 screenPosition);
    void TypeText(std::string_view text);
    // A press in one frame and the release in the next (two frames stepped).
    void Tap(glm::vec2 screenPosition);
    // Press, `moveFrames` frames of even moves toward `to`, release: moveFrames + 2 frames stepped.
    void Drag(glm::vec2 from, glm::vec2 to, int moveFrames);
    engine::Input& input();

private:
    std::unique_ptr<engine::World> owned;
    engine::World* target;
    double frameSeconds = kDefaultFrameSeconds;
    std::optional<std::optional<std::string>> savedZone;  // set once SetTimeZone ran: the old TZ, if any
};

}  // namespace qv::test
