#pragma once
// Draws 2D quads (images, flat colours, text textures) over what is in the viewport, blended, in
// the order given, with per-quad clip rectangles and fill amounts.
//
//     pass.Begin(viewport);
//     pass.Draw(QuadDraw::Rect(10, 10, 100, 40, colour));
//     pass.End();

#include "engine/render/gl/QuadDraw.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Viewport.h"

#include <memory>
#include <string>

namespace engine::gl {

class QuadPass final {
public:
    // Null (with `error`) when the shaders do not build. Needs a current GL context.
    static std::unique_ptr<QuadPass> Create(std::string& error);
    ~QuadPass();
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    void Begin(const Viewport& viewport);
    void Draw(const QuadDraw& quad);
    void End();
    // Every quad drawn until the next call is turned by `radians` about `pivot` (a turned UI
    // object's image and text quads); 0 draws them as given.
    void SetTurn(glm::vec2 pivot, float radians) {
        turnPivot = pivot;
        turn = radians;
    }

private:
    explicit QuadPass(std::unique_ptr<ShaderProgram> program);
    void ApplyClip(const QuadDraw& quad) const;

    std::unique_ptr<ShaderProgram> program;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    Viewport target;
    glm::vec2 turnPivot{0.0f};
    float turn = 0.0f;
};

}  // namespace engine::gl
