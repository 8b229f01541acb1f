/*
 * Builds the record for one copy of a mesh and describes its byte layout to GL. The attribute
 * offsets, the struct's fields and the vertex shader's locations have to change together.
 */
#include "engine/render/gl/MeshInstance.h"

#include <epoxy/gl.h>
#include <glm/matrix.hpp>

namespace engine::gl {

MeshInstance MeshInstance::At(const glm::mat4& model, const glm::vec4& tint, const glm::vec4& lightmapScaleOffset) {
    // The upper 3 x 3 must be invertible. A scale of (2, 1, 1) gives normals a factor of (0.5, 1,
    // 1).
    return {model, glm::transpose(glm::inverse(glm::mat3(model))), tint, lightmapScaleOffset};
}

void MeshInstance::AttachAttributes(std::size_t firstByte) {
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const auto attach = [&](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(firstByte + offset));
        // Divisor 1 steps the attribute once per instance, not once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    GLuint location = kFirstLocation;
    // A matrix takes one location per column: 4 to 7 here, then 8 to 10 for the normal matrix.
    for (int column = 0; column < 4; ++column) {
        attach(location++, 4, offsetof(MeshInstance, model) + static_cast<std::size_t>(column) * sizeof(glm::vec4));
    }
    for (int column = 0; column < 3; ++column) {
        attach(location++, 3, offsetof(MeshInstance, normalMatrix) + static_cast<std::size_t>(column) * sizeof(glm::vec3));
    }
    attach(location++, 4, offsetof(MeshInstance, tint));
    attach(location++, 4, offsetof(MeshInstance, lightmapScaleOffset));
}

}  // namespace engine::gl
