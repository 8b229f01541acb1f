#pragma once
// Draws meshes flat-shaded under one directional light, with distance fog and the curved-world
// bend, into the viewport that is current. Depth-tested; opaque meshes first, then see-through
// ones (tint alpha below 1) from far to near, which is the caller's order to keep.
//
//     pass.Begin(frame);
//     pass.Draw(mesh, modelMatrix, tint);
//     pass.End();
//
// Draws are gathered and made in End, in the order they were asked for: each run of consecutive
// draws of one mesh with one surface (the same textures, texture scale-offset and lighting; tint
// and lightmap scale-offset may differ) is one instanced call. GL draws the instances of a call
// one after the other, so the picture is the one separate calls would give. Whoever wants fewer
// calls hands over draws that may be reordered grouped by mesh and surface. Meshes and textures
// must live until End.

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/MeshInstance.h"
#include "engine/render/gl/MeshPassFrame.h"
#include "engine/render/gl/ShaderProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Off: every draw is a call of its own (the plain path to compare the merged one with).
    void SetMerging(bool on) { merging = on; }
    // GL draw calls the last End made.
    int lastDrawCalls() const { return drawCalls; }

private:
    // Consecutive draws that share a mesh and everything of their surface but the per-instance values.
    struct Run {
        const GpuMesh* mesh = nullptr;
        MeshSurface surface;
        std::size_t first = 0;
        int count = 0;
    };

    // One program per combination of textured, lightmapped and unlit.
    static constexpr std::size_t kVariants = 8;

    explicit MeshPass(std::array<std::unique_ptr<ShaderProgram>, kVariants> programs);
    void DrawRuns();
    void ApplySurface(const MeshSurface& surface);
    // Makes a variant current, giving it this pass's frame values the first time.
    void UseVariant(std::size_t variant);

    std::array<std::unique_ptr<ShaderProgram>, kVariants> programs;
    MeshPassFrame current;
    std::array<bool, kVariants> framed{};
    unsigned instanceBuffer = 0;
    std::vector<MeshInstance> instances;
    std::vector<Run> runs;
    int drawCalls = 0;
    bool merging = true;
};

}  // namespace engine::gl
