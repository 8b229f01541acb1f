#pragma once
// A camera: what it sees (its object's position and rotation, looking along its forward, +z),
// how (perspective with a vertical field of view, or orthographic), which layers it draws, and
// where on the screen. Several cameras draw at once in depth order (lower first), as the 3D models
// shown inside UI pages do over the main view. The main camera is the first active, enabled camera
// on an object tagged "MainCamera".
//
// Points: screen points are pixels with (0, 0) at the bottom left of the screen (the world's
// Screen), y up; viewport points are 0..1 across this camera's own rectangle. In both, z is the
// distance in world units in front of the camera, along its forward. The camera's own scale
// plays no part.

#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/ui/CameraView.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

// A part of the screen, as fractions of its width and height from the bottom left.
struct ViewportRect final {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

// A part of the screen in pixels.
struct PixelRect final {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Camera final : public ComponentOf<Camera>, public ViewSource {
public:
    // The view a canvas bound to this camera projects through.
    CameraView DescribeView() const override;
    std::optional<float> DrawDepth() const override;

    static constexpr const char* kMainCameraTag = "MainCamera";

    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    LayerMask cullingMask = LayerMask::Everything();
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    ViewportRect rect;

    static Camera* Main(const World& world);
    // Every active, enabled camera, by depth; equal depths in scene order.
    static std::vector<Camera*> AllInDrawOrder(const World& world);

    bool DrawsLayer(int layer) const { return cullingMask.Contains(layer); }

    // This camera's rectangle on the world's screen, clamped to it.
    PixelRect pixelRect() const;
    // Width over height of pixelRect (1 for an empty one).
    float aspect() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;

    // For the back end, in OpenGL's conventions: the view matrix maps the world into a right-handed
    // eye space looking along -z (the world's z flipped), the projection into clip space -1..1.
    // Together they put a point where WorldToViewportPoint says.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    // The same projection for a view of another shape (a canvas's models span the whole screen,
    // whatever this camera's own rectangle).
    glm::mat4 ProjectionMatrixFor(float aspect) const;

private:
    // Half the view's width and height at one unit of distance (perspective) or in all (orthographic).
    glm::vec2 HalfExtent() const;
};

}  // namespace engine
