/*
 * Turns a test's wishes into steps, queued input and settings on one World, owned or borrowed,
 * that every method reaches through the same pointer. Input is only queued here and takes effect
 * when a frame is stepped, so Tap and Drag step frames themselves, while the single key, pointer
 * and text calls leave that to the test. The time zone is the exception to per-World state: it
 * changes the whole process until the destructor puts it back.
 */
#include "tests/support/FrameDriver.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace qv::test {

// The member owned is declared before target, so the World exists by the time its pointer is
// taken.
FrameDriver::FrameDriver() : owned(std::make_unique<engine::World>()), target(owned.get()) {}

FrameDriver::FrameDriver(engine::World& world) : target(&world) {}

FrameDriver::~FrameDriver() {
    // The outer optional says whether there is anything to restore, the inner one whether TZ was
    // set at all; an unset TZ must be removed again, not set to an empty text.
    if (savedZone) {
        if (*savedZone) {
            setenv("TZ", (*savedZone)->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
}

void FrameDriver::BuildScene(const std::function<void(engine::World&)>& build, const std::string& name) {
    target->RegisterScene(name, build);
    target->LoadSceneNow(name);
}

void FrameDriver::StepFrames(int count) {
    for (int i = 0; i < count; ++i) target->Step(frameSeconds);
}

void FrameDriver::StepFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) target->Step(seconds);
}

void FrameDriver::StepFor(double seconds) {
    // The margin keeps rounding noise from adding a frame: a quotient of 6.0000000001 gives 6
    // frames, while a real 6.6 gives 7. Zero seconds gives none.
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6));
    StepFrames(frames);
}

void FrameDriver::SetTimeZone(const std::string& zone) {
    // Only the first call saves, or a second zone would make the first one look like the original.
    if (!savedZone) {
        const char* old = std::getenv("TZ");
        savedZone = old ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

void FrameDriver::SetScreenSize(int width, int height) {
    target->screen().width = width;
    target->screen().height = height;
}

engine::Input& FrameDriver::input() { return target->AddService<engine::Input>(); }

namespace {
std::optional<engine::KeyCode> KeyOrFail(std::string_view key) {
    const auto code = engine::KeyCodeFromName(key);
    if (!code) ADD_FAILURE() << "FrameDriver: no key named '" << key << "'";
    return code;
}
}  // namespace

void FrameDriver::KeyDown(std::string_view key) {
    // An unknown name queues nothing, and the test runs on with its failure recorded.
    if (const auto code = KeyOrFail(key)) input().QueueKeyDown(*code);
}
void FrameDriver::KeyUp(std::string_view key) {
    if (const auto code = KeyOrFail(key)) input().QueueKeyUp(*code);
}
void FrameDriver::PointerDown(int pointerId, glm::vec2 screenPosition) { input().QueuePointerDown(pointerId, screenPosition); }
void FrameDriver::PointerMove(int pointerId, glm::vec2 screenPosition) { input().QueuePointerMove(pointerId, screenPosition); }
void FrameDriver::PointerUp(int pointerId, glm::vec2 screenPosition) { input().QueuePointerUp(pointerId, screenPosition); }
void FrameDriver::TypeText(std::string_view text) { input().QueueText(text); }

void FrameDriver::Tap(glm::vec2 screenPosition) {
    PointerDown(0, screenPosition);
    StepFrame();
    PointerUp(0, screenPosition);
    StepFrame();
}

void FrameDriver::Drag(glm::vec2 from, glm::vec2 to, int moveFrames) {
    PointerDown(0, from);
    StepFrame();
    for (int i = 1; i <= moveFrames; ++i) {
        // From x = 0 to 100 in 4 frames the pointer stands at 25, 50, 75 and 100, so it reaches
        // the end before the release. With 0 frames the loop, and its division, is skipped.
        PointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)));
        StepFrame();
    }
    PointerUp(0, to);
    StepFrame();
}

}  // namespace qv::test
