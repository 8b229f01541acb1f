#pragma once
// Draws meshes flat-shaded under one directional light, with distance fog and the curved-world
// bend, into the viewport that is current. Depth-tested; opaque meshes first, then see-through
// ones (tint alpha below 1) from far to near, which is the caller's order to keep.
//
//     pass.Begin(frame);
//     pass.Draw(mesh, modelMatrix, tint);
//     pass.End();

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/MeshPassFrame.h"
#include "engine/render/gl/ShaderProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine::gl {

// How one mesh is painted beyond its vertex colours.
struct MeshSurface final {
    // Multiplies the vertex colours; alpha below 1 is see-through.
    glm::vec4 tint{1.0f};
    // A colour texture (null: none), at uv * scale + offset.
    const GpuTexture* texture = nullptr;
    glm::vec4 textureScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    // Baked light (null: none): its colour replaces the directional light and the ambient, read at
    // uv * scale + offset (the renderer's part of the lightmap).
    const GpuTexture* lightmap = nullptr;
    glm::vec4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    // No light at all: the colour as it is (particles, shadows).
    bool unlit = false;
};

class MeshPass final {
public:
    // Null (with `error`) when the shaders do not build. Needs a current GL context.
    static std::unique_ptr<MeshPass> Create(std::string& error);

    void Begin(const MeshPassFrame& frame);
    // `tint` multiplies the vertex colours.
    void Draw(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& tint = glm::vec4(1.0f));
    void Draw(const GpuMesh& mesh, const glm::mat4& model, const MeshSurface& surface);
    void End();

private:
    explicit MeshPass(std::unique_ptr<ShaderProgram> program) : program(std::move(program)) {}

    std::unique_ptr<ShaderProgram> program;
};

}  // namespace engine::gl
