#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace qv::test {

FrameDriver::FrameDriver() : owned(std::make_unique<engine::World>()), target(owned.get()) {}

FrameDriver::FrameDriver(engine::World& world) : target(&world) {}

FrameDriver::~FrameDriver() {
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
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6));
    StepFrames(frames);
}

void FrameDriver::SetTimeZone(const std::string& zone) {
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

namespace {
void InputNotBuilt(const char* what) {
    ADD_FAILURE() << "FrameDriver::" << what << ": input injection needs the input service, not built yet";
}
}  // namespace

void FrameDriver::KeyDown(std::string_view) { InputNotBuilt("KeyDown"); }
void FrameDriver::KeyUp(std::string_view) { InputNotBuilt("KeyUp"); }
void FrameDriver::PointerDown(int, glm::vec2) { InputNotBuilt("PointerDown"); }
void FrameDriver::PointerMove(int, glm::vec2) { InputNotBuilt("PointerMove"); }
void FrameDriver::PointerUp(int, glm::vec2) { InputNotBuilt("PointerUp"); }
void FrameDriver::TypeText(std::string_view) { InputNotBuilt("TypeText"); }

}  // namespace qv::test
