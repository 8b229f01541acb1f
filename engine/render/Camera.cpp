/*
 * Maps points between the world, a camera's viewport and the screen, and builds matrices for
 * drawing. A world point is taken into camera space, scaled by HalfExtent to viewport fractions
 * and placed in pixels by pixelRect; the inverse methods retrace those steps. HalfExtent takes its
 * aspect from pixelRect, so these mappings follow the current screen size and rect.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A point on the camera's plane would divide by zero; it is taken as this close in front instead.
constexpr float kMinDepth = 1e-6f;

float SafeDepth(float z) {
    if (std::abs(z) >= kMinDepth) return z;
    // The sign is kept, so a point just behind the plane still counts as behind.
    return z < 0.0f ? -kMinDepth : kMinDepth;
}
}  // namespace

Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllInDrawOrder(const World& world) {
    std::vector<Camera*> cameras = world.FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->enabled(); });
    // A stable sort is needed to leave cameras of equal depth in the order the world listed them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

PixelRect Camera::pixelRect() const {
    const Screen& screen = world().screen();
    const float w = static_cast<float>(std::max(screen.width, 0));
    const float h = static_cast<float>(std::max(screen.height, 0));
    // The edges are clamped, not the width, so an overhanging part is cut off: x -0.25 with width
    // 1 leaves 0 to 0.75, or 600 of 800 pixels. A negative width ends as 0.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

float Camera::aspect() const {
    const PixelRect r = pixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::vec2 Camera::HalfExtent() const {
    // In perspective this is the half height at distance 1, about 0.577 for 60 degrees; the
    // callers multiply it by depth.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& point) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (point - t.position());
    const glm::vec2 half = HalfExtent();
    // With a 90 degree view and aspect 1, local (1, 0, 2) gives ndc x 1 / 2 = 0.5 and viewport x
    // 0.75.
    const float scale = orthographic ? 1.0f : SafeDepth(local.z);
    const glm::vec2 ndc(local.x / (scale * half.x), local.y / (scale * half.y));
    // z is the unadjusted depth. Callers should check its sign, since in perspective a point
    // behind the camera comes out mirrored in x and y.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 half = HalfExtent();
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    // In perspective z also sets the spread, so a z of 0 gives the camera's own position whatever
    // x and y are.
    const float scale = orthographic ? 1.0f : viewport.z;
    const glm::vec3 local(ndc.x * half.x * scale, ndc.y * half.y * scale, viewport.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const PixelRect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const PixelRect r = pixelRect();
    // An empty rectangle divides by 1, which keeps the result free of infinities.
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The flip stands on the left so that it acts last, on camera space, turning forward from +z
    // to -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const { return ProjectionMatrixFor(aspect()); }

glm::mat4 Camera::ProjectionMatrixFor(float viewAspect) const {
    if (orthographic) {
        const float half = orthographicSize;
        return glm::ortho(-half * viewAspect, half * viewAspect, -half, half, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), viewAspect, nearClipPlane, farClipPlane);
}


// No value, rather than some number, marks a camera that is not drawing, as every depth is a valid
// one.
std::optional<float> Camera::DrawDepth() const {
    if (!isActiveAndEnabled()) return std::nullopt;
    return depth;
}

CameraView Camera::DescribeView() const {
    CameraView view;
    view.position = transform().position();
    view.rotation = transform().rotation();
    view.fieldOfView = fieldOfView;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    return view;
}

}  // namespace engine
