#pragma once
// A portrait canvas (720 x 1280 reference, matched to the height) in a fresh world, and helpers to
// hang widgets on it. Screen pixels equal canvas units until a test changes the screen.

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {

// A camera component as the render layer's Camera is: it describes its view from its transform.
class FixtureCamera final : public engine::ComponentOf<FixtureCamera>, public engine::ViewSource {
public:
    float fov = 60.0f;
    engine::CameraView DescribeView() const override {
        engine::CameraView v;
        v.position = transform().position();
        v.rotation = transform().rotation();
        v.fieldOfView = fov;
        return v;
    }
};

struct UiFixture : ::testing::Test {
    FrameDriver driver;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        engine::GameObject& root = driver.world().CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        canvas = &root.AddComponent<engine::Canvas>();
    }
    engine::World& world() { return driver.world(); }
    engine::UiSystem& ui() { return *world().GetService<engine::UiSystem>(); }

    // A rectangle anchored at its parent's centre, its pivot at `center` (canvas units from the
    // parent's centre), of `size`.
    engine::RectTransform& Box(const std::string& name, glm::vec2 center, glm::vec2 size,
                               engine::Transform* parent = nullptr) {
        engine::GameObject& o = world().CreateObject(name, parent ? parent : &canvas->transform());
        auto& r = o.AddComponent<engine::RectTransform>();
        r.anchoredPosition = center;
        r.sizeDelta = size;
        return r;
    }
    // A Box with a raycast-target Image.
    engine::RectTransform& Panel(const std::string& name, glm::vec2 center, glm::vec2 size,
                                 engine::Transform* parent = nullptr) {
        engine::RectTransform& r = Box(name, center, size, parent);
        r.gameObject().AddComponent<engine::Image>();
        return r;
    }
    // The screen point at canvas offset `p` from the centre (for the reference screen).
    static glm::vec2 At(glm::vec2 p) { return glm::vec2(360, 640) + p; }
};

}  // namespace qv::test
