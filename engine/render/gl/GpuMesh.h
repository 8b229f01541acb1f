#pragma once
// Triangles on the GPU for the mesh pass: each vertex has a position, a normal, a colour and a
// texture coordinate. Flat shading comes from the data: every face has its own vertices with the
// face's normal.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::gl {

struct MeshVertex final {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 colour{1.0f};
    glm::vec2 uv{0.0f};  // from the bottom-left of a texture, as the render description's meshes have them
};

class GpuMesh final {
public:
    // Needs a current GL context; indices count triangles three by three.
    GpuMesh(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // An axis-aligned box centred on the origin, `size` units along each axis, one colour.
    static std::unique_ptr<GpuMesh> Box(const glm::vec3& size, const glm::vec4& colour);
    // A render-description mesh: its vertex colours when it has them, else white (the material's
    // colour tints it). The world's left-handed coordinates are kept; the camera's view flips them.
    static std::unique_ptr<GpuMesh> FromMesh(const Mesh& mesh);

    // Draws `instances` copies, their MeshInstance records read from `instanceBuffer` starting
    // `firstByte` into it.
    void DrawInstanced(int instances, unsigned instanceBuffer, std::size_t firstByte) const;
    int indexCount() const { return count; }

    // The smallest axis-aligned box around the vertices, in the mesh's own space (all zero for an
    // empty mesh).
    const glm::vec3& boundsMin() const { return low; }
    const glm::vec3& boundsMax() const { return high; }
    // Every vertex colour has alpha 1 (or more): the mesh alone never lets anything show through.
    bool opaqueColours() const { return opaque; }

private:
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int count = 0;
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
    bool opaque = true;
};

}  // namespace engine::gl
