#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec2 Canvas::screenSize() const {
    const Screen& s = world().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Canvas::scaleFactor() const {
    const glm::vec2 screen = screenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        log::WarnOnce("canvas '" + name() + "': screen or reference size is not positive; using scale 1");
        return 1.0f;
    }
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || parent->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

glm::vec3 Canvas::WorldToScreenPoint(const glm::vec3& world) const {
    if (const ViewSource* view = camera.Get()) return view->DescribeView().WorldToScreenPoint(world, screenSize());
    return world;
}

glm::vec3 Canvas::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    if (const ViewSource* view = camera.Get()) return view->DescribeView().ScreenToWorldPoint(screenPoint, screenSize());
    return screenPoint;
}

glm::vec2 Canvas::WorldToCanvasPoint(const glm::vec3& world) const {
    return ScreenToCanvasPoint(glm::vec2(WorldToScreenPoint(world)));
}

glm::vec3 Canvas::CanvasToWorldPoint(glm::vec2 canvasPoint) const {
    const glm::vec2 screen = CanvasToScreenPoint(canvasPoint);
    return camera ? ScreenToWorldPoint({screen, planeDistance}) : glm::vec3(screen, 0.0f);
}

glm::mat4 Canvas::WorldFrame(glm::vec2 originCanvasPoint) const {
    // The canvas plane's map from canvas points to world points is affine, so three points fix it.
    const glm::vec3 origin = CanvasToWorldPoint(originCanvasPoint);
    const glm::vec3 right = CanvasToWorldPoint(originCanvasPoint + glm::vec2(1.0f, 0.0f)) - origin;
    const glm::vec3 up = CanvasToWorldPoint(originCanvasPoint + glm::vec2(0.0f, 1.0f)) - origin;
    const ViewSource* view = camera.Get();
    const glm::vec3 away = view ? view->DescribeView().rotation * glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::mat4 frame(1.0f);
    frame[0] = glm::vec4(right, 0.0f);
    frame[1] = glm::vec4(up, 0.0f);
    frame[2] = glm::vec4(away * glm::length(right), 0.0f);
    frame[3] = glm::vec4(origin, 1.0f);
    return frame;
}

void Canvas::Awake() { world().AddService<UiSystem>(); }

void Canvas::OnEnable() { world().AddService<UiSystem>().AddCanvas(*this); }

void Canvas::OnDisable() {
    if (UiSystem* ui = world().GetService<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
