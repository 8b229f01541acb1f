#pragma once
// Canvas: the root of a UI tree. Its rectangle fills the screen; its units are chosen so that the
// reference resolution (720 x 1280, portrait) maps onto the screen, matched between width and
// height by `matchWidthOrHeight` (0 width, 1 height, in between blended in log space). The game's
// canvases match the height: on 1080 x 2340 one canvas unit is 2340 / 1280 = 1.828 pixels and the
// canvas is 1080 / 1.828 = 590.8 units wide, where matching the width would give 1.5 pixels per
// unit and 1560 units of height. The screen is read on every call, so a resize rescales at once.
//
// A canvas is bound to a camera through a Ref<ViewSource> (the render layer's Camera implements
// it): the canvas is a plane `planeDistance` in front of that camera, so UI points convert to and
// from world points. With no camera, world conversions use screen pixels as world units.
//
// Root canvases draw camera by camera: each right after the camera it is bound to (cameras in depth
// order), then the canvases bound to no camera (or to one that draws nothing now) over all of them;
// among the canvases of one camera, in `sortingOrder` (higher on top; equal orders in tree order).
// So a page's model camera draws its hero over the page's backdrop and under a later canvas's
// texts. A canvas below another canvas is part of its parent's tree.
//
// A 3D model (a mesh renderer) below a canvas is part of the page: it is drawn at its place in the
// tree's order, through the canvas's camera, placed by PlacementOf (it moves with its rectangle),
// and cut by the masks above it.

#include "engine/core/World.h"
#include "engine/ui/CameraView.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class Canvas final : public ComponentOf<Canvas> {
public:
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float matchWidthOrHeight = 1.0f;
    int sortingOrder = 0;
    float planeDistance = 100.0f;
    Ref<ViewSource> camera;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units: the screen divided by the scale factor.
    glm::vec2 size() const;
    glm::vec2 screenSize() const;
    bool isRootCanvas() const;

    glm::vec2 ScreenToCanvasPoint(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }
    glm::vec2 CanvasToScreenPoint(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }
    // Through the camera; see CameraView for the screen point's z.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    // A world point to the canvas point it shows at (the world behind the UI, seen by the camera).
    glm::vec2 WorldToCanvasPoint(const glm::vec3& world) const;
    // A canvas point to the world point on the canvas plane.
    glm::vec3 CanvasToWorldPoint(glm::vec2 canvasPoint) const;
    // The world frame of the canvas plane with its origin at `originCanvasPoint`: x and y one
    // canvas unit right and up on the plane, z as long, pointing away from the camera. The root
    // canvas's Transform stands for it, so its UI objects have world positions on the plane.
    glm::mat4 WorldFrame(glm::vec2 originCanvasPoint) const;

    // The camera this canvas is drawn after: the bound one while it draws; null when the canvas
    // is drawn after every camera.
    const ViewSource* drawingCamera() const;
    // Root canvases into draw order (see above).
    static void SortForDrawing(std::vector<Canvas*>& roots, const World& world);

    // The world matrix of an object below this canvas: its nearest rectangle's pivot on the canvas
    // plane, turned as the camera is, one canvas unit (times the rectangles' scale) as wide as the
    // world there, then the local position, rotation and scale of the objects from that rectangle
    // down. With no camera the canvas plane is the screen, in pixels, at z 0.
    glm::mat4 PlacementOf(const Transform& object) const;

    void DeclareRefs(RefVisitor& v) override { v(camera); }

protected:
    // Makes sure the world routes pointers to UI (adds the UiSystem service).
    void Awake() override;
    // Listed with the UiSystem while on, so it is drawn and takes pointers.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
