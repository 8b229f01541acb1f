/*
 * Puts a mesh's vertices and triangle indices into GL buffers and draws them as instances.
 * FromMesh and Box only prepare vertex lists; the constructor does the upload and works out the
 * bounds and the opaque flag in the same pass. The vertex array remembers the buffers and
 * attribute layout, so a draw adds only the instance data. Construction, drawing and destruction
 * all need the GL context current.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/MeshInstance.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <cstddef>

namespace engine::gl {

GpuMesh::GpuMesh(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices)
    : count(static_cast<int>(indices.size())) {
    // Starting from the first vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    if (!vertices.empty()) low = high = vertices.front().position;
    for (const MeshVertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        // A single vertex with alpha below 1 clears the flag for the whole mesh.
        opaque = opaque && v.colour.a >= 1.0f;
    }
    glGenVertexArrays(1, &vertexArray);
    // Bound before the buffers because the index buffer binding and the attribute pointers below
    // are recorded in whichever vertex array is bound.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // Unbound so that a later index buffer binding elsewhere cannot replace the one recorded here.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

std::unique_ptr<GpuMesh> GpuMesh::Box(const glm::vec3& size, const glm::vec4& colour) {
    const glm::vec3 h = size * 0.5f;
    // Each face: its outward normal and two axes spanning it, chosen so that the corners below
    // wind counter-clockwise seen from outside.
    struct Face {
        glm::vec3 normal, u, v;
    };
    // In each row the cross product of u and v is the normal, which gives the winding; a new or
    // changed row must keep that.
    const std::array<Face, 6> faces{{
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    }};
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Face& f : faces) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const std::array<glm::vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (const glm::vec2& c : corners) {
            // With size (2, 4, 6), h is (1, 2, 3), and the first corner of the +x face is (1, -1,
            // 1) * h = (1, -2, 3). Faces share no vertices, so each keeps its own flat normal.
            vertices.push_back({(f.normal + f.u * c.x + f.v * c.y) * h, f.normal, colour});
        }
        // Two triangles meeting along the diagonal from corner 0 to corner 2; the second face,
        // with base 4, gets 4, 5, 6 and 4, 6, 7.
        for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    return std::make_unique<GpuMesh>(vertices, indices);
}

std::unique_ptr<GpuMesh> GpuMesh::FromMesh(const Mesh& mesh) {
    std::vector<MeshVertex> vertices(mesh.positions.size());
    const bool coloured = mesh.hasVertexColors();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& v = vertices[i];
        v.position = mesh.positions[i];
        // Normals and uvs may be fewer than the positions; vertices beyond their end keep
        // MeshVertex's defaults. Colours are taken for every vertex or for none.
        if (i < mesh.normals.size()) v.normal = mesh.normals[i];
        if (coloured) v.colour = mesh.colors[i];
        if (i < mesh.uvs.size()) v.uv = mesh.uvs[i];
    }
    // An index past the vertices would read outside the buffer; such a mesh draws nothing.
    for (const std::uint32_t index : mesh.indices) {
        // With 3 vertices, an index of 3 already empties the whole mesh. Its count is then 0,
        // which DrawInstanced turns away.
        if (index >= vertices.size()) return std::make_unique<GpuMesh>(std::vector<MeshVertex>{}, std::vector<std::uint32_t>{});
    }
    return std::make_unique<GpuMesh>(vertices, mesh.indices);
}

void GpuMesh::DrawInstanced(int instances, unsigned instanceBuffer, std::size_t firstByte) const {
    if (count == 0 || instances <= 0) return;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The instance attributes are set again at each draw, since the buffer and firstByte can
    // differ from one call to the next. The instance buffer has to be bound by then, as attribute
    // pointers take the buffer bound at that moment.
    MeshInstance::AttachAttributes(firstByte);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, instances);
    glBindVertexArray(0);
}

}  // namespace engine::gl
