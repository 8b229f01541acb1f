#include "engine/render/gl/MeshPass.h"

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine::gl {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uCurve;      // bend X, bend Y, bias X, bias Y
uniform float uBendScale;
out vec3 vNormal;
out vec4 vColour;
out float vDepth;
void main() {
    vec4 viewPos = uView * uModel * vec4(aPosition, 1.0);
    float ahead = -viewPos.z;
    float dx = max(ahead - uCurve.z, 0.0);
    float dy = max(ahead - uCurve.w, 0.0);
    viewPos.x += uCurve.x * uBendScale * dx * dx;
    viewPos.y += uCurve.y * uBendScale * dy * dy;
    vNormal = normalize(uNormalMatrix * aNormal);
    vColour = aColour;
    vDepth = ahead;
    gl_Position = uProjection * viewPos;
}
)";

constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec4 vColour;
in float vDepth;
uniform vec4 uTint;
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform int uFogOn;
uniform vec2 uFogRange;
uniform vec3 uFogColour;
layout(location = 0) out vec4 fragColour;
void main() {
    vec4 base = vColour * uTint;
    float lit = max(dot(normalize(vNormal), -uLightDir), 0.0);
    vec3 colour = base.rgb * (uAmbient + uLightColour * lit);
    if (uFogOn != 0) {
        float clear = clamp((uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
        colour = mix(uFogColour, colour, clear);
    }
    fragColour = vec4(colour, base.a);
}
)";

}  // namespace

std::unique_ptr<MeshPass> MeshPass::Create(std::string& error) {
    auto program = ShaderProgram::Build("mesh pass", kVertex, kFragment, error);
    if (!program) return nullptr;
    return std::unique_ptr<MeshPass>(new MeshPass(std::move(program)));
}

void MeshPass::Begin(const MeshPassFrame& frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program->Use();
    program->Set("uView", frame.view);
    program->Set("uProjection", frame.projection);
    program->Set("uCurve", glm::vec4(frame.curve.bendX, frame.curve.bendY, frame.curve.biasX, frame.curve.biasY));
    program->Set("uBendScale", CurveParams::kBendScale);
    program->Set("uLightDir", glm::normalize(frame.light.direction));
    program->Set("uLightColour", frame.light.colour);
    program->Set("uAmbient", frame.light.ambient);
    program->Set("uFogOn", frame.fog.enabled ? 1 : 0);
    program->Set("uFogRange", glm::vec2(frame.fog.start, frame.fog.end));
    program->Set("uFogColour", frame.fog.colour);
}

void MeshPass::Draw(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& tint) {
    program->Set("uModel", model);
    program->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    program->Set("uTint", tint);
    mesh.Draw();
}

void MeshPass::End() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine::gl
