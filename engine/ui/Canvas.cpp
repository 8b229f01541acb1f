/*
 * Sizes a canvas from the world's screen, converts points between canvas, screen and world, and
 * orders root canvases for drawing. The conversions are built on each other: canvas points scale
 * to pixels, and pixels go through the bound camera's view when there is one. WorldFrame and
 * PlacementOf turn the same conversions into matrices. Scale and view are read anew on every call,
 * so nothing here has to be refreshed after a resize or a camera move.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

glm::vec2 Canvas::screenSize() const {
    const Screen& s = world().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Canvas::scaleFactor() const {
    const glm::vec2 screen = screenSize();
    // Both logarithms below need positive ratios, and size() divides by the result, so an empty
    // screen or reference falls back to 1.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        log::WarnOnce("canvas '" + name() + "': screen or reference size is not positive; using scale 1");
        return 1.0f;
    }
    // Blending logarithms blends the ratios geometrically. With a width ratio of 2, a height ratio
    // of 1 and a match of 0.5, the exponent is 0.5 and the scale 1.414, where a plain average
    // would give 1.5.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent because starting at this object would find this canvas
    // itself.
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
    // The plane distance becomes the screen point's z, its depth in front of the camera.
    return camera ? ScreenToWorldPoint({screen, planeDistance}) : glm::vec3(screen, 0.0f);
}

glm::mat4 Canvas::WorldFrame(glm::vec2 originCanvasPoint) const {
    // The canvas plane's map from canvas points to world points is affine, so three points fix it.
    const glm::vec3 origin = CanvasToWorldPoint(originCanvasPoint);
    // One-unit steps from the origin give the axes in world units, so scale and camera rotation
    // are already in them.
    const glm::vec3 right = CanvasToWorldPoint(originCanvasPoint + glm::vec2(1.0f, 0.0f)) - origin;
    const glm::vec3 up = CanvasToWorldPoint(originCanvasPoint + glm::vec2(0.0f, 1.0f)) - origin;
    const ViewSource* view = camera.Get();
    const glm::vec3 away = view ? view->DescribeView().rotation * glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::mat4 frame(1.0f);
    frame[0] = glm::vec4(right, 0.0f);
    frame[1] = glm::vec4(up, 0.0f);
    // Given the length of the x axis so that depth is scaled like width; the direction alone would
    // have length 1.
    frame[2] = glm::vec4(away * glm::length(right), 0.0f);
    frame[3] = glm::vec4(origin, 1.0f);
    return frame;
}

const ViewSource* Canvas::drawingCamera() const {
    const ViewSource* view = camera.Get();
    // Only whether a depth is present counts here, so a camera of depth 0 still counts as drawing.
    return view && view->DrawDepth() ? view : nullptr;
}

void Canvas::SortForDrawing(std::vector<Canvas*>& roots, const World& world) {
    // With no canvas drawn after a camera the order by sortingOrder stands; the camera search below
    // walks the scene, which a frame of plain pages should not pay for.
    if (std::none_of(roots.begin(), roots.end(), [](const Canvas* c) { return c->drawingCamera() != nullptr; })) {
        // Stable, so canvases of equal order keep the sequence they had in the incoming list.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        return;
    }
    // The cameras' own order: by depth, equal depths in scene order.
    std::vector<ViewSource*> views = world.FindObjectsOfType<ViewSource>();
    // Has to come before the sort, whose comparison dereferences the depth without checking it.
    std::erase_if(views, [](const ViewSource* v) { return !v->DrawDepth(); });
    std::stable_sort(views.begin(), views.end(),
                     [](const ViewSource* a, const ViewSource* b) { return *a->DrawDepth() < *b->DrawDepth(); });
    const auto cameraRank = [&](const Canvas* canvas) {
        // A null drawing camera is not in the list, so the search ends at views.end() and the rank
        // is the camera count, one past the last camera. With two cameras the ranks are 0 and 1,
        // and 2 for canvases drawn over both.
        const auto found = std::find(views.begin(), views.end(), canvas->drawingCamera());
        return found - views.begin();  // past the last camera when drawn after all of them
    };
    std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
        // The camera's rank decides first; sortingOrder only separates canvases of equal rank, so
        // a high order cannot lift a canvas over one of a later camera.
        return std::tuple(cameraRank(a), a->sortingOrder) < std::tuple(cameraRank(b), b->sortingOrder);
    });
}

glm::mat4 Canvas::PlacementOf(const Transform& object) const {
    // The objects between the rectangle and the model keep their own local placement.
    glm::mat4 below(1.0f);
    // The walk starts at the object itself, so an object with its own RectTransform adds no local
    // placement and is placed by its rectangle alone.
    const Transform* t = &object;
    for (; t && !t->gameObject().GetComponent<RectTransform>() && t != &transform(); t = t->parent()) {
        // The walk goes upwards, so each parent's matrix is multiplied on the left of what has
        // been gathered below it.
        below = glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                glm::scale(glm::mat4(1.0f), t->localScale()) * below;
    }
    const RectTransform* rect = t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
    RectTransform::Frame frame;
    // Used when the walk meets no rectangle: the object then hangs from the middle of the canvas,
    // (360, 640) on one of 720 x 1280.
    frame.pivotInCanvas = size() * 0.5f;
    if (rect) frame = rect->ComputeFrame();
    // The rectangles' depth scale, which their frame does not carry.
    float depthScale = 1.0f;
    // Starts at the rectangle and stops before the canvas, whose own scale is left out.
    for (const Transform* up = t; up && up != &transform(); up = up->parent()) depthScale *= up->localScale().z;

    glm::vec3 origin(CanvasToScreenPoint(frame.pivotInCanvas), 0.0f);
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    float unit = scaleFactor();
    if (const ViewSource* view = camera.Get()) {
        origin = CanvasToWorldPoint(frame.pivotInCanvas);
        // The world length of one canvas unit on the plane, measured as a distance so that the
        // camera's rotation does not affect it.
        unit = glm::length(CanvasToWorldPoint(frame.pivotInCanvas + glm::vec2(0.0f, 1.0f)) - origin);
        turn = view->DescribeView().rotation;
    }
    const glm::vec3 scale(unit * frame.scale.x, unit * frame.scale.y, unit * depthScale);
    // Read from the right: the local placement first, then scale, rotation and the move to the
    // pivot. The translation comes last so that it is neither scaled nor turned.
    return glm::translate(glm::mat4(1.0f), origin) * glm::mat4_cast(turn) * glm::scale(glm::mat4(1.0f), scale) * below;
}

void Canvas::Awake() { world().AddService<UiSystem>(); }

void Canvas::OnEnable() { world().AddService<UiSystem>().AddCanvas(*this); }

void Canvas::OnDisable() {
    // Looks the service up without adding it, so disabling a canvas in a world that has no
    // UiSystem does nothing.
    if (UiSystem* ui = world().GetService<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
