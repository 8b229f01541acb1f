#include "engine/render/gl/QuadPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine::gl {

namespace {

// Per vertex: screen position, texture coordinate, and the place inside the quad (0..1 from its
// bottom-left corner) that fill amounts are measured in.
struct QuadVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec2 local;
};

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
uniform vec2 uViewportSize;
out vec2 vUv;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    gl_Position = vec4(aPosition / uViewportSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform vec4 uColourTop;
uniform vec4 uColourBottom;
uniform int uFill;          // 0 none, 1 horizontal, 2 vertical, 3 radial
uniform float uFillAmount;
uniform int uFillOrigin;
uniform int uFillClockwise;
layout(location = 0) out vec4 fragColour;
const float kTurn = 6.28318530718;
bool Filled() {
    if (uFill == 1) return uFillOrigin == 0 ? vLocal.x <= uFillAmount : vLocal.x >= 1.0 - uFillAmount;
    if (uFill == 2) return uFillOrigin == 0 ? vLocal.y <= uFillAmount : vLocal.y >= 1.0 - uFillAmount;
    if (uFill == 3) {
        if (uFillAmount >= 1.0) return true;
        vec2 d = vLocal - vec2(0.5);
        // The sweep starts pointing down (origin 0), right (1), up (2) or left (3); angle is how
        // far d lies from that start along the sweep, 0 to one turn.
        float start = float(uFillOrigin - 1) * 0.25 * kTurn;
        float at = atan(d.y, d.x);
        float angle = uFillClockwise != 0 ? mod(start - at, kTurn) : mod(at - start, kTurn);
        return angle <= uFillAmount * kTurn;
    }
    return true;
}
void main() {
#ifdef FILLED
    if (!Filled()) discard;
#endif
    vec4 tint = mix(uColourBottom, uColourTop, clamp(vLocal.y, 0.0, 1.0));
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
#ifdef ALPHA_ONLY
    fragColour = vec4(tint.rgb, tint.a * texel.a);
#else
    fragColour = texel * tint;
#endif
}
)";

std::size_t VariantOf(const QuadDraw& quad) {
    return (quad.texture ? 1u : 0u) | (quad.fill != FillMethod::None ? 2u : 0u) | (quad.alphaOnly ? 4u : 0u);
}

// Nothing of what is below shows through it, so blending would change no pixel.
bool CoversWhatIsBelow(const QuadDraw& quad) {
    return !quad.alphaOnly && quad.colourTop.a >= 1.0f && quad.colourBottom.a >= 1.0f && (!quad.texture || quad.texture->opaque());
}

std::string VariantDefines(std::size_t variant) {
    std::string defines;
    if (variant & 1u) defines += "#define TEXTURED\n";
    if (variant & 2u) defines += "#define FILLED\n";
    if (variant & 4u) defines += "#define ALPHA_ONLY\n";
    return defines;
}

}  // namespace

std::unique_ptr<QuadPass> QuadPass::Create(std::string& error) {
    std::array<std::unique_ptr<ShaderProgram>, kVariants> programs;
    for (std::size_t variant = 0; variant < kVariants; ++variant) {
        programs[variant] = ShaderProgram::Build("quad pass", kVertex, VariantDefines(variant) + kFragment, error);
        if (!programs[variant]) return nullptr;
    }
    return std::unique_ptr<QuadPass>(new QuadPass(std::move(programs)));
}

QuadPass::QuadPass(std::array<std::unique_ptr<ShaderProgram>, kVariants> shaders) : programs(std::move(shaders)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(QuadVertex) * 4, nullptr, GL_DYNAMIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(sizeof(glm::vec2) * attribute));
    }
    glBindVertexArray(0);
}

QuadPass::~QuadPass() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void QuadPass::Begin(const Viewport& viewport) {
    target = viewport;
    target.Apply();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    blending = true;
    framed.fill(false);
    current = kVariants;
    glBindVertexArray(vertexArray);
}

void QuadPass::SetBlending(bool on) {
    if (on == blending) return;
    blending = on;
    if (on) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
}

ShaderProgram& QuadPass::UseVariant(std::size_t variant) {
    ShaderProgram& program = *programs[variant];
    if (variant == current) return program;
    current = variant;
    program.Use();
    if (!framed[variant]) {
        framed[variant] = true;
        program.Set("uViewportSize", glm::vec2(static_cast<float>(target.width), static_cast<float>(target.height)));
        program.Set("uTexture", 0);
    }
    return program;
}

void QuadPass::ApplyClip(const QuadDraw& quad) const {
    int x = target.x, y = target.y, w = target.width, h = target.height;
    if (quad.clip) {
        // The clip is in viewport pixels; the scissor in window pixels, never outside the viewport.
        const int left = target.x + static_cast<int>(std::lround(quad.clip->x));
        const int bottom = target.y + static_cast<int>(std::lround(quad.clip->y));
        const int right = left + static_cast<int>(std::lround(quad.clip->width));
        const int top = bottom + static_cast<int>(std::lround(quad.clip->height));
        x = std::clamp(left, target.x, target.x + target.width);
        y = std::clamp(bottom, target.y, target.y + target.height);
        w = std::clamp(right, target.x, target.x + target.width) - x;
        h = std::clamp(top, target.y, target.y + target.height) - y;
    }
    glScissor(x, y, std::max(w, 0), std::max(h, 0));
}

void QuadPass::Draw(const QuadDraw& given) {
    QuadDraw quad = given;
    quad.Turn(turnPivot, turn);
    const glm::vec2 uvBottomLeft(quad.uvMin.x, quad.uvMax.y);
    const glm::vec2 uvTopLeft(quad.uvMin.x, quad.uvMin.y);
    const glm::vec2 uvTopRight(quad.uvMax.x, quad.uvMin.y);
    const glm::vec2 uvBottomRight(quad.uvMax.x, quad.uvMax.y);
    // Drawn as a strip: bottom-left, bottom-right, top-left, top-right.
    const std::array<QuadVertex, 4> vertices{{
        {quad.corners[0], uvBottomLeft, {0.0f, 0.0f}},
        {quad.corners[3], uvBottomRight, {1.0f, 0.0f}},
        {quad.corners[1], uvTopLeft, {0.0f, 1.0f}},
        {quad.corners[2], uvTopRight, {1.0f, 1.0f}},
    }};
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // A fresh store for every quad: writing into the one the previous quad still reads would make
    // the driver finish that draw first (a software renderer finishes the whole frame so far).
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices.data(), GL_STREAM_DRAW);
    if (quad.texture) quad.texture->Bind(0);
    ShaderProgram& program = UseVariant(VariantOf(quad));
    SetBlending(!CoversWhatIsBelow(quad));
    program.Set("uColourTop", quad.colourTop);
    program.Set("uColourBottom", quad.colourBottom);
    if (quad.fill != FillMethod::None) {
        program.Set("uFill", static_cast<int>(quad.fill));
        program.Set("uFillAmount", std::clamp(quad.fillAmount, 0.0f, 1.0f));
        program.Set("uFillOrigin", quad.fillOrigin);
        program.Set("uFillClockwise", quad.fillClockwise ? 1 : 0);
    }
    ApplyClip(quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void QuadPass::End() {
    turn = 0.0f;
    SetBlending(true);
    glBindVertexArray(0);
    target.Apply();
}

}  // namespace engine::gl
