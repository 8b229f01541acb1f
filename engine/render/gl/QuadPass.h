#pragma once
// Draws 2D quads (images, flat colours, text textures) over what is in the viewport, blended, in
// the order given, with per-quad clip rectangles and fill amounts. Consecutive quads that need the
// same state (shader, texture, blending, scissor, fill) go to the GPU as one call, in order, so
// the pixels are those of one call per quad; textures must live until End.
//
//     pass.Begin(viewport);
//     pass.Draw(QuadDraw::Rect(10, 10, 100, 40, colour));
//     pass.End();

#include "engine/render/gl/QuadDraw.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Viewport.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::gl {

// Per vertex: screen position, texture coordinate, the place inside the quad (0..1 from its
// bottom-left corner) that fill amounts are measured in, and the colour (top or bottom, or between
// them for a piece).
struct QuadVertex final {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec2 local;
    glm::vec4 colour;
};

class QuadPass final {
public:
    // Null (with `error`) when the shaders do not build. Needs a current GL context.
    static std::unique_ptr<QuadPass> Create(std::string& error);
    ~QuadPass();
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    void Begin(const Viewport& viewport);
    void Draw(const QuadDraw& quad);
    // Only the given pieces of the quad, in one call; what lies outside them is not drawn.
    void Draw(const QuadDraw& quad, std::span<const QuadPiece> pieces);
    void End();
    // Every quad drawn until the next call is turned by `radians` about `pivot` (a turned UI
    // object's image and text quads); 0 draws them as given.
    void SetTurn(glm::vec2 pivot, float radians) {
        turnPivot = pivot;
        turn = radians;
    }
    // Pixels the quads drawn so far cover inside their scissor (each quad's bounding box), the
    // work a software renderer shades; counted from the last ResetCounts.
    std::int64_t pixelsCovered() const { return covered; }
    // GL draw calls made since the last reset.
    std::int64_t calls() const { return drawCalls; }
    void ResetCounts() {
        covered = 0;
        drawCalls = 0;
    }

private:
    // One program per combination of textured, filled and alpha-only: a software renderer runs
    // every branch of a shader for every pixel, so a plain quad must not pay for the fill's sweep.
    static constexpr std::size_t kVariants = 8;

    explicit QuadPass(std::array<std::unique_ptr<ShaderProgram>, kVariants> programs);
    // What a draw call needs to be set for a quad; quads that need the same share a call.
    struct BatchState final {
        std::size_t variant = 0;
        const GpuTexture* texture = nullptr;
        bool nearest = false;
        bool blending = true;
        std::array<int, 4> scissor{};  // window pixels: x, y, width, height
        FillMethod fill = FillMethod::None;
        float fillAmount = 1.0f;
        int fillOrigin = 0;
        bool fillClockwise = true;
        bool operator==(const BatchState&) const = default;
    };

    // The quad's clip in window pixels, within the viewport.
    std::array<int, 4> ScissorFor(const QuadDraw& quad) const;
    BatchState StateOf(const QuadDraw& quad) const;
    // Draws the quads gathered so far in one call.
    void Flush();
    // Pixels of the corners' bounding box inside the scissor.
    float CoveredArea(std::span<const glm::vec2, 4> corners, const std::array<int, 4>& scissor) const;
    // Two triangles of the piece, bottom-left, bottom-right, top-left and top-left, bottom-right, top-right.
    void AddPiece(const QuadDraw& quad, const QuadPiece& piece);
    // Makes a variant current, giving it the pass's viewport the first time in a pass.
    ShaderProgram& UseVariant(std::size_t variant);
    // A quad that covers what is below it is drawn without blending: the same pixels, less work.
    void SetBlending(bool on);
    // Texture unit 0 samples through the nearest-texel sampler (on) or the texture's own filter.
    void SetNearest(bool on);

    std::array<std::unique_ptr<ShaderProgram>, kVariants> programs;
    std::array<bool, kVariants> framed{};
    std::size_t current = kVariants;
    bool blending = true;
    bool nearest = false;
    unsigned nearestSampler = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    Viewport target;
    glm::vec2 turnPivot{0.0f};
    float turn = 0.0f;
    std::int64_t covered = 0;
    std::optional<BatchState> batch;
    std::vector<QuadVertex> vertices;  // of the quads gathered for the next call
    std::int64_t drawCalls = 0;
};

}  // namespace engine::gl
