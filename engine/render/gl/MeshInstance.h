#pragma once
// One copy of a mesh as the mesh pass draws it: where it stands and what varies between copies
// that share a mesh and a surface. The pass packs these into one buffer and draws every run of
// copies with one instanced call; the vertex shader reads them as per-instance attributes from
// location kFirstLocation on (the mesh's own vertex attributes take the locations below it).

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstddef>

namespace engine::gl {

struct MeshInstance final {
    static constexpr unsigned kFirstLocation = 4;
    // model (4 columns), normal matrix (3 columns), tint, lightmap scale-offset.
    static constexpr unsigned kLocationCount = 9;

    glm::mat4 model{1.0f};
    // The inverse transpose of the model's upper 3 x 3, so that normals stay at right angles to a
    // scaled surface; worked out once per copy here rather than per vertex.
    glm::mat3 normalMatrix{1.0f};
    glm::vec4 tint{1.0f};
    glm::vec4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    static MeshInstance At(const glm::mat4& model, const glm::vec4& tint, const glm::vec4& lightmapScaleOffset);

    // Points the per-instance attributes of the vertex array that is bound at the instance buffer
    // that is bound, starting `firstByte` into it.
    static void AttachAttributes(std::size_t firstByte);
};

}  // namespace engine::gl
