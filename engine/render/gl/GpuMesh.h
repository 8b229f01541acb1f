#pragma once
// Triangles on the GPU for the mesh pass: each vertex has a position, a normal, a colour and a
// texture coordinate. Flat shading comes from the data: every face has its own vertices with the
// face's normal.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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

    void Draw() const;
    int indexCount() const { return count; }

private:
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int count = 0;
};

}  // namespace engine::gl
