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

#include <array>
#include <cstddef>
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
    // One program per combination of textured, filled and alpha-only: a software renderer runs
    // every branch of a shader for every pixel, so a plain quad must not pay for the fill's sweep.
    static constexpr std::size_t kVariants = 8;

    explicit QuadPass(std::array<std::unique_ptr<ShaderProgram>, kVariants> programs);
    void ApplyClip(const QuadDraw& quad) const;
    // Makes a variant current, giving it the pass's viewport the first time in a pass.
    ShaderProgram& UseVariant(std::size_t variant);
    // A quad that covers what is below it is drawn without blending: the same pixels, less work.
    void SetBlending(bool on);

    std::array<std::unique_ptr<ShaderProgram>, kVariants> programs;
    std::array<bool, kVariants> framed{};
    std::size_t current = kVariants;
    bool blending = true;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    Viewport target;
    glm::vec2 turnPivot{0.0f};
    float turn = 0.0f;
};

}  // namespace engine::gl
