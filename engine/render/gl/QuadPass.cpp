/*
 * Draws 2D quads in the order given, joining neighbours that need the same GL state into one call.
 * Draw turns a quad, derives its state, drops it if nothing of it can show, flushes the pending
 * batch when the state differs, and appends six vertices per piece; Flush uploads and draws them.
 * Begin has to come first: it binds the vertex array and brings GL and the remembered blending,
 * sampler and program into step. Until End, other code must leave that state alone, because the
 * setters skip calls that seem to change nothing.
 */
#include "engine/render/gl/QuadPass.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine::gl {

namespace {

// Maps viewport pixels to clip space: x = 480 in a viewport 1920 wide gives 480 / 1920 * 2 - 1 =
// -0.5. The conditional outputs must match the fragment shader's inputs under the same defines.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColour;
uniform vec2 uViewportSize;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef FILLED
out vec2 vLocal;
#endif
out vec4 vColour;
void main() {
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef FILLED
    vLocal = aLocal;
#endif
    vColour = aColour;
    gl_Position = vec4(aPosition / uViewportSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fills are tested in the quad's own 0 to 1 coordinates, so they turn and stretch with it. For a
// clockwise radial fill from the top (origin 2), the start is a quarter turn; a point straight
// right of the centre has `at` 0, so its angle is a quarter turn and it shows from an amount of
// 0.25 on. A full amount returns early, so rounding at the seam can't drop a pixel.
constexpr const char* kFragment = R"(
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
in vec4 vColour;
layout(location = 0) out vec4 fragColour;
#ifdef FILLED
in vec2 vLocal;
uniform int uFill;          // 1 horizontal, 2 vertical, 3 radial
uniform float uFillAmount;
uniform int uFillOrigin;
uniform int uFillClockwise;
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
#endif
void main() {
#ifdef FILLED
    if (!Filled()) discard;
#endif
#ifdef TEXTURED
#ifdef ALPHA_ONLY
    fragColour = vec4(vColour.rgb, vColour.a * texture(uTexture, vUv).a);
#else
    fragColour = texture(uTexture, vUv) * vColour;
#endif
#else
    fragColour = vColour;
#endif
}
)";

// Drawn, it would change no pixel: no alpha anywhere (blending keeps what is below), an empty
// fill, or a texture without one visible texel.
bool ShowsNothing(const QuadDraw& quad) {
    // Both ends must be without alpha: a gradient from 0 to 1 still shows.
    const bool noAlpha = quad.colourTop.a <= 0.0f && quad.colourBottom.a <= 0.0f;
    const bool emptyFill = quad.fill != FillMethod::None && quad.fillAmount <= 0.0f;
    return noAlpha || emptyFill || (quad.texture && quad.texture->transparent());
}

std::size_t VariantOf(const QuadDraw& quad) {
    // VariantDefines reads the same bits. The shader looks at ALPHA_ONLY inside its TEXTURED part
    // alone, so without a texture that bit doesn't change the picture.
    return (quad.texture ? 1u : 0u) | (quad.fill != FillMethod::None ? 2u : 0u) | (quad.alphaOnly ? 4u : 0u);
}

// Nothing of what is below shows through it, so blending would change no pixel.
bool CoversWhatIsBelow(const QuadDraw& quad) {
    // A partial fill needs no test here: the pixels it leaves out are discarded, which keeps what
    // is below with or without blending.
    return !quad.alphaOnly && quad.colourTop.a >= 1.0f && quad.colourBottom.a >= 1.0f && (!quad.texture || quad.texelsOpaque || quad.texture->opaque());
}

// There is no tolerance: 3.0 is whole, 3.001 is not.
bool IsWhole(float v) { return v == std::round(v); }

// The quad shows its texels one to one on whole pixels: every pixel's centre falls on a texel's
// centre, where filtering between texels gives the texel itself, so the cheaper nearest lookup
// draws the same pixels.
bool TexelsMeetPixels(const QuadDraw& quad) {
    if (!quad.texture) return false;
    const glm::vec2 low = quad.corners[0], high = quad.corners[2];
    // Corners 0 and 2 are opposite each other; the other two must complete an upright rectangle,
    // which rules out turned and skewed quads.
    const bool upright = quad.corners[1] == glm::vec2(low.x, high.y) && quad.corners[3] == glm::vec2(high.x, low.y);
    if (!upright || !IsWhole(low.x) || !IsWhole(low.y) || !IsWhole(high.x) || !IsWhole(high.y)) return false;
    // For a texture 256 wide, u from 0.25 to 0.5 is 64 texels starting at texel 64, which suits a
    // quad exactly 64 pixels wide. A mirrored range gives a negative size and fails the
    // comparison, as does a rounding error; the quad then keeps linear filtering.
    const glm::vec2 texels = (quad.uvMax - quad.uvMin) * glm::vec2(static_cast<float>(quad.texture->width()),
                                                                   static_cast<float>(quad.texture->height()));
    const glm::vec2 firstTexel = quad.uvMin * glm::vec2(static_cast<float>(quad.texture->width()),
                                                        static_cast<float>(quad.texture->height()));
    return texels == high - low && IsWhole(firstTexel.x) && IsWhole(firstTexel.y);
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
        // Both stages get the same defines, so the outputs of one are the inputs of the other.
        programs[variant] = ShaderProgram::Build("quad pass", VariantDefines(variant) + kVertex, VariantDefines(variant) + kFragment, error);
        if (!programs[variant]) return nullptr;
    }
    return std::unique_ptr<QuadPass>(new QuadPass(std::move(programs)));
}

QuadPass::QuadPass(std::array<std::unique_ptr<ShaderProgram>, kVariants> shaders) : programs(std::move(shaders)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Flush replaces this store, but the attribute pointers set below stay valid because they
    // refer to the buffer object, not to its storage.
    glBufferData(GL_ARRAY_BUFFER, sizeof(QuadVertex) * 4, nullptr, GL_DYNAMIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    // The offsets are 0, 1, 2 and 3 times the size of a vec2. That holds while the vertex starts
    // with position, uv and local, with the four-float colour straight after them.
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, attribute == 3 ? 4 : 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(sizeof(glm::vec2) * attribute));
    }
    glBindVertexArray(0);
    // A bound sampler overrides the texture's own filter, so one texture can be drawn either way
    // without changing its parameters.
    glGenSamplers(1, &nearestSampler);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

QuadPass::~QuadPass() {
    glDeleteSamplers(1, &nearestSampler);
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
    // These two must say what GL was just told, or the setters would skip a call that is needed.
    blending = true;
    nearest = false;
    glBindSampler(0, 0);
    vertices.clear();
    batch.reset();
    // The viewport may differ from the last pass's, so its size has to be sent again.
    framed.fill(false);
    // One past the last index matches no variant, so the first UseVariant does make its program
    // current.
    current = kVariants;
    glBindVertexArray(vertexArray);
}

void QuadPass::SetNearest(bool on) {
    if (on == nearest) return;
    nearest = on;
    // Sampler 0 hands filtering back to the texture's own linear setting.
    glBindSampler(0, on ? nearestSampler : 0);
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
        // The sampler uniform is declared in the textured variants alone.
        if (variant & 1u) program.Set("uTexture", 0);
    }
    return program;
}

// Gives x, y, width and height in window pixels, as glScissor takes them; without a clip this is
// the whole viewport.
std::array<int, 4> QuadPass::ScissorFor(const QuadDraw& quad) const {
    int x = target.x, y = target.y, w = target.width, h = target.height;
    if (quad.clip) {
        // The clip is in viewport pixels; the scissor in window pixels, never outside the viewport.
        const int left = target.x + static_cast<int>(std::lround(quad.clip->x));
        const int bottom = target.y + static_cast<int>(std::lround(quad.clip->y));
        const int right = left + static_cast<int>(std::lround(quad.clip->width));
        const int top = bottom + static_cast<int>(std::lround(quad.clip->height));
        // Both edges are clamped before the size is taken, so what is cut off on the left also
        // comes off the width. In a viewport at x 100 and 800 wide, a clip at -20 with width 50
        // runs from 80 to 130 and becomes x 100, width 30.
        x = std::clamp(left, target.x, target.x + target.width);
        y = std::clamp(bottom, target.y, target.y + target.height);
        w = std::clamp(right, target.x, target.x + target.width) - x;
        h = std::clamp(top, target.y, target.y + target.height) - y;
    }
    // A clip with a negative size would give a negative width or height, which glScissor rejects.
    return {x, y, std::max(w, 0), std::max(h, 0)};
}

QuadPass::BatchState QuadPass::StateOf(const QuadDraw& quad) const {
    BatchState state;
    state.variant = VariantOf(quad);
    state.texture = quad.texture;
    state.nearest = TexelsMeetPixels(quad);
    state.blending = !CoversWhatIsBelow(quad);
    state.scissor = ScissorFor(quad);
    // Without a fill these fields keep their defaults; copying them would split batches over
    // values that no shader reads.
    if (quad.fill != FillMethod::None) {
        state.fill = quad.fill;
        state.fillAmount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
        state.fillOrigin = quad.fillOrigin;
        state.fillClockwise = quad.fillClockwise;
    }
    return state;
}

// Measures the overlap of the scissor with the box around the corners. For a turned quad that box
// is larger than the quad, so 0 means nothing can show, while a positive result may be too high.
float QuadPass::CoveredArea(std::span<const glm::vec2, 4> corners, const std::array<int, 4>& scissor) const {
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const glm::vec2 offset(static_cast<float>(target.x), static_cast<float>(target.y));
    // Corners are in viewport pixels and the scissor in window pixels, hence the offset.
    const glm::vec2 from = glm::max(low + offset, glm::vec2(static_cast<float>(scissor[0]), static_cast<float>(scissor[1])));
    const glm::vec2 to = glm::min(high + offset, glm::vec2(static_cast<float>(scissor[0] + scissor[2]),
                                                            static_cast<float>(scissor[1] + scissor[3])));
    return to.x > from.x && to.y > from.y ? (to.x - from.x) * (to.y - from.y) : 0.0f;
}

void QuadPass::AddPiece(const QuadDraw& quad, const QuadPiece& piece) {
    const auto at = [&](glm::vec2 local) {
        // Bilinear between the corners: exact for the rectangles and turned rectangles drawn here.
        const glm::vec2 bottom = glm::mix(quad.corners[0], quad.corners[3], local.x);
        const glm::vec2 top = glm::mix(quad.corners[1], quad.corners[2], local.x);
        // v runs the other way from local y, because texture coordinates start at the top: with v
        // from 0.2 to 0.6, the quad's bottom edge gets 0.6 and its top edge 0.2.
        const glm::vec2 uv(glm::mix(quad.uvMin.x, quad.uvMax.x, local.x), glm::mix(quad.uvMax.y, quad.uvMin.y, local.y));
        return QuadVertex{glm::mix(bottom, top, local.y), uv, local, glm::mix(quad.colourBottom, quad.colourTop, local.y)};
    };
    const QuadVertex bottomLeft = at(piece.min), topRight = at(piece.max);
    const QuadVertex bottomRight = at({piece.max.x, piece.min.y}), topLeft = at({piece.min.x, piece.max.y});
    // Two triangles sharing the diagonal. Draw reads the four corners back from places 0, 1, 2 and
    // 5, so this order must not change alone.
    vertices.insert(vertices.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

void QuadPass::Draw(const QuadDraw& quad) {
    // A default piece spans 0 to 1 both ways, which is the whole quad.
    constexpr std::array<QuadPiece, 1> kWhole{};
    Draw(quad, kWhole);
}

void QuadPass::Draw(const QuadDraw& given, std::span<const QuadPiece> pieces) {
    QuadDraw quad = given;
    // As a plain quad it can also join a batch with unfilled neighbours.
    if (quad.fill != FillMethod::None && quad.fillAmount >= 1.0f) quad.fill = FillMethod::None;  // the same pixels
    if (ShowsNothing(quad) || pieces.empty()) return;
    // The turn comes before the state, since the whole-pixel test and the area need the final
    // corners.
    quad.Turn(turnPivot, turn);
    const BatchState state = StateOf(quad);
    // Wholly outside its mask or the screen (a list's rows scrolled away): nothing to draw.
    if (CoveredArea(quad.corners, state.scissor) <= 0.0f) return;
    // Drawing what is pending before the state changes keeps later quads on top of earlier ones.
    if (batch && !(*batch == state)) Flush();
    batch = state;
    for (const QuadPiece& piece : pieces) {
        AddPiece(quad, piece);
        const std::size_t first = vertices.size() - 6;
        const std::array<glm::vec2, 4> corners{vertices[first].position, vertices[first + 1].position,
                                               vertices[first + 2].position, vertices[first + 5].position};
        // Each piece counts on its own, so pixels that several pieces or quads share are counted
        // more than once.
        covered += std::llround(CoveredArea(corners, state.scissor));
    }
}

void QuadPass::Flush() {
    if (!batch || vertices.empty()) return;
    const BatchState& state = *batch;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // A fresh store for every call: writing into the one the previous call still reads would make
    // the driver finish that draw first (a software renderer finishes the whole frame so far).
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(), GL_STREAM_DRAW);
    if (state.texture) {
        // A batch without a texture leaves texture and sampler as they were, since its shader
        // samples nothing.
        state.texture->Bind(0);
        SetNearest(state.nearest);
    }
    ShaderProgram& program = UseVariant(state.variant);
    SetBlending(state.blending);
    if (state.fill != FillMethod::None) {
        // The shader compares against 1, 2 and 3, so the order of FillMethod's values matters.
        program.Set("uFill", static_cast<int>(state.fill));
        program.Set("uFillAmount", state.fillAmount);
        program.Set("uFillOrigin", state.fillOrigin);
        program.Set("uFillClockwise", state.fillClockwise ? 1 : 0);
    }
    glScissor(state.scissor[0], state.scissor[1], state.scissor[2], state.scissor[3]);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls;
    vertices.clear();
    // `state` refers into the batch, so the reset has to follow its last use.
    batch.reset();
}

void QuadPass::End() {
    // The pending draw needs the vertex array that is unbound below.
    Flush();
    // Keeps a turn from carrying over into the next pass; quads already drawn have it in their
    // corners.
    turn = 0.0f;
    // A sampler left on unit 0 would override the filters of textures that other passes bind
    // there.
    SetNearest(false);
    SetBlending(true);
    glBindVertexArray(0);
    // Flush leaves the last batch's scissor box set.
    target.Apply();
}

}  // namespace engine::gl
