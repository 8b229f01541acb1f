/*
 * Gathers mesh draws between Begin and End, then issues them as instanced calls. Draw appends a
 * record to one shared array and either lengthens the last run or opens a new one; End uploads the
 * array and walks the runs, changing program and textures where the surface changes. The camera,
 * light and fog values are copied in Begin and reach a shader variant when it is first used in
 * that pass.
 */
#include "engine/render/gl/MeshPass.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

#include <array>
#include <string>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine::gl {

namespace {

// The bend is added in view space, before projection. With bend Y -2 and bias Y 10, a vertex 110
// units ahead moves by -2 * 0.001 * 100 * 100 = -20 units. vDepth is taken from the distance
// ahead, which the bend leaves alone, so bending doesn't change the fog. The locations from 4 on
// must match MeshInstance::AttachAttributes.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aTint;
layout(location = 12) in vec4 aLightmapST;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uCurve;      // bend X, bend Y, bias X, bias Y
uniform float uBendScale;
out vec3 vNormal;
out vec4 vColour;
out float vDepth;
out vec2 vUv;
flat out vec4 vTint;
flat out vec4 vLightmapST;
void main() {
    vec4 viewPos = uView * aModel * vec4(aPosition, 1.0);
    float ahead = -viewPos.z;
    float dx = max(ahead - uCurve.z, 0.0);
    float dy = max(ahead - uCurve.w, 0.0);
    viewPos.x += uCurve.x * uBendScale * dx * dx;
    viewPos.y += uCurve.y * uBendScale * dy * dy;
    vNormal = normalize(aNormalMatrix * aNormal);
    vColour = aColour;
    vDepth = ahead;
    vUv = aUv;
    vTint = aTint;
    vLightmapST = aLightmapST;
    gl_Position = uProjection * viewPos;
}
)";

// UNLIT wins when LIGHTMAPPED is defined too. `clear` is the share of the mesh's own colour that
// survives the fog: with a range of 100 to 300, depth 150 gives 150 / 200 = 0.75. The floor of
// 0.0001 keeps the division finite when start equals end. Fog leaves alpha as it is.
constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec4 vColour;
in float vDepth;
in vec2 vUv;
flat in vec4 vTint;
flat in vec4 vLightmapST;
uniform sampler2D uTexture;
uniform vec4 uTextureST;
uniform sampler2D uLightmap;
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform int uFogOn;
uniform vec2 uFogRange;
uniform vec3 uFogColour;
layout(location = 0) out vec4 fragColour;
void main() {
    vec4 base = vColour * vTint;
    // Meshes count texture rows from the bottom; textures are stored top row first.
#ifdef TEXTURED
    vec2 at = vUv * uTextureST.xy + uTextureST.zw;
    base *= texture(uTexture, vec2(at.x, 1.0 - at.y));
#endif
    vec3 light;
#if defined(UNLIT)
    light = vec3(1.0);
#elif defined(LIGHTMAPPED)
    vec2 lightAt = vUv * vLightmapST.xy + vLightmapST.zw;
    light = texture(uLightmap, vec2(lightAt.x, 1.0 - lightAt.y)).rgb;
#else
    float lit = max(dot(normalize(vNormal), -uLightDir), 0.0);
    light = uAmbient + uLightColour * lit;
#endif
    vec3 colour = base.rgb * light;
    if (uFogOn != 0) {
        float clear = clamp((uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
        colour = mix(uFogColour, colour, clear);
    }
    fragColour = vec4(colour, base.a);
}
)";

// The draws that may share one call: the same textures at the same place and the same lighting.
bool SameBatch(const MeshSurface& a, const MeshSurface& b) {
    // Tint and lightmap scale-offset are left out because they travel with each instance. The
    // texture's scale-offset is a uniform, so it must match, but without a texture nothing reads
    // it.
    return a.texture == b.texture && a.lightmap == b.lightmap && a.unlit == b.unlit &&
           (a.texture == nullptr || a.textureScaleOffset == b.textureScaleOffset);
}

// Which of the fragment shader's variants paints `surface`: a software renderer runs every branch
// of a shader for every pixel, so each kind of surface gets a shader with only its own steps.
std::size_t VariantOf(const MeshSurface& surface) {
    // The result indexes `programs`, and VariantDefines reads the same bits: textured and unlit is
    // 1 + 4 = 5.
    return (surface.texture ? 1u : 0u) | (surface.lightmap ? 2u : 0u) | (surface.unlit ? 4u : 0u);
}

std::string VariantDefines(std::size_t variant) {
    std::string defines;
    if (variant & 1u) defines += "#define TEXTURED\n";
    if (variant & 2u) defines += "#define LIGHTMAPPED\n";
    if (variant & 4u) defines += "#define UNLIT\n";
    return defines;
}

}  // namespace

std::unique_ptr<MeshPass> MeshPass::Create(std::string& error) {
    std::array<std::unique_ptr<ShaderProgram>, kVariants> programs;
    for (std::size_t variant = 0; variant < kVariants; ++variant) {
        // The defines go before the fragment source alone, since the vertex source has no
        // conditional parts.
        programs[variant] = ShaderProgram::Build("mesh pass", kVertex, VariantDefines(variant) + kFragment, error);
        // One failed build gives up the whole pass; the programs built so far are freed with the
        // array.
        if (!programs[variant]) return nullptr;
    }
    return std::unique_ptr<MeshPass>(new MeshPass(std::move(programs)));
}

MeshPass::MeshPass(std::array<std::unique_ptr<ShaderProgram>, kVariants> programs) : programs(std::move(programs)) {
    glGenBuffers(1, &instanceBuffer);
}

MeshPass::~MeshPass() { glDeleteBuffers(1, &instanceBuffer); }

void MeshPass::Begin(const MeshPassFrame& frame) {
    instances.clear();
    runs.clear();
    current = frame;
    // Forces each variant to take the new frame's values on its next use.
    framed.fill(false);
    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, a later draw at the same depth still paints over an earlier one.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(frame.clockwiseFront ? GL_CW : GL_CCW);
    glEnable(GL_BLEND);
    // Alpha has a source factor of one so that the target's alpha adds up as coverage: 0.5 drawn
    // over 0 gives 0.5, where the colour's factor would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void MeshPass::UseVariant(std::size_t variant) {
    ShaderProgram& program = *programs[variant];
    program.Use();
    // Uniform values stay with their program while others are in use, so setting them once per
    // pass is enough.
    if (framed[variant]) return;
    framed[variant] = true;
    const MeshPassFrame& frame = current;
    program.Set("uView", frame.view);
    program.Set("uProjection", frame.projection);
    program.Set("uCurve", glm::vec4(frame.curve.bendX, frame.curve.bendY, frame.curve.biasX, frame.curve.biasY));
    program.Set("uBendScale", CurveParams::kBendScale);
    // The shader's dot product needs a unit vector; the direction must not have zero length.
    program.Set("uLightDir", glm::normalize(frame.light.direction));
    program.Set("uLightColour", frame.light.colour);
    program.Set("uAmbient", frame.light.ambient);
    program.Set("uFogOn", frame.fog.enabled ? 1 : 0);
    program.Set("uFogRange", glm::vec2(frame.fog.start, frame.fog.end));
    program.Set("uFogColour", frame.fog.colour);
    // These are the units ApplySurface binds the texture and the lightmap to.
    program.Set("uTexture", 0);
    program.Set("uLightmap", 1);
}

void MeshPass::Draw(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& tint) {
    MeshSurface surface;
    surface.tint = tint;
    Draw(mesh, model, surface);
}

void MeshPass::Draw(const GpuMesh& mesh, const glm::mat4& model, const MeshSurface& surface) {
    if (mesh.indexCount() == 0) return;
    // Looking at the last run alone keeps the order of the draws: meshes A, A, B, A with one
    // surface make three runs, of 2, 1 and 1 copies.
    if (!merging || runs.empty() || runs.back().mesh != &mesh || !SameBatch(runs.back().surface, surface)) {
        // `first` is the index the record pushed below will get, so the run has to be opened
        // before that push.
        runs.push_back({&mesh, surface, instances.size(), 0});
    }
    ++runs.back().count;
    instances.push_back(MeshInstance::At(model, surface.tint, surface.lightmapScaleOffset));
}

void MeshPass::End() {
    DrawRuns();
    glUseProgram(0);
    // Winding, culling and depth test go back to GL's defaults; blending stays on.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void MeshPass::DrawRuns() {
    // Reset ahead of the early return, so that a pass without draws reports 0.
    drawCalls = 0;
    if (runs.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A fresh store each time, so the driver need not wait for the previous pass's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(),
                 GL_STREAM_DRAW);
    const MeshSurface* previous = nullptr;
    for (const Run& run : runs) {
        // Neighbouring runs may differ in mesh alone, and then the program and textures already
        // set still hold.
        if (!previous || !SameBatch(*previous, run.surface)) ApplySurface(run.surface);
        previous = &run.surface;
        run.mesh->DrawInstanced(run.count, instanceBuffer, run.first * sizeof(MeshInstance));
        ++drawCalls;
    }
    // Binding a lightmap leaves unit 1 active.
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    instances.clear();
    runs.clear();
}

void MeshPass::ApplySurface(const MeshSurface& surface) {
    const std::size_t variant = VariantOf(surface);
    UseVariant(variant);
    if (surface.texture) {
        // This can change from surface to surface within a pass, so it isn't among the values
        // UseVariant sets once.
        programs[variant]->Set("uTextureST", surface.textureScaleOffset);
        surface.texture->Bind(0);
    }
    if (surface.lightmap) surface.lightmap->Bind(1);
}

}  // namespace engine::gl
