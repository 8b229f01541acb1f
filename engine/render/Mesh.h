#pragma once
// A simple mesh made in code: the world is drawn from boxes, cylinders, spheres, quads and planes
// with flat colours. A mesh is plain data (positions, normals, texture coordinates, optional
// vertex colours, triangles) that the back end uploads and keeps a handle for; meshes are shared
// between renderers through std::shared_ptr<const Mesh>.
//
// Conventions: the world is left-handed (x right, y up, z forward). Every shape is centred on its
// object's origin. A triangle's front is the side toward which cross(b - a, c - a) points, which
// is its vertices turning clockwise as seen from the front; normals point out of the shape.
// Without vertex colours the renderer's material colour paints the whole mesh (a flat colour).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class MeshShape { Box, Cylinder, Sphere, Quad, Plane, Custom };

class Mesh final {
public:
    // A box of `size` (1 x 1 x 1 by default), 4 vertices per face so that each face is flat.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // An upright cylinder (along y) with caps; 0.5 radius and 2 high by default.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // A sphere of latitude rings and longitude segments; 0.5 radius by default.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // A quad in the x-y plane whose front faces -z (toward a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(const glm::vec2& size = glm::vec2(1.0f));
    // A ground plane in the x-z plane facing +y, 10 x 10 split into `subdivisions` squares a side.
    static std::shared_ptr<Mesh> Plane(const glm::vec2& size = glm::vec2(10.0f), int subdivisions = 10);

    std::string name;
    MeshShape shape = MeshShape::Custom;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    // Empty, or one colour (RGBA, 0..1) per vertex.
    std::vector<glm::vec4> colors;
    // Three vertex indices per triangle.
    std::vector<std::uint32_t> indices;

    // Paints every vertex `color`.
    void SetVertexColor(const glm::vec4& color);
    bool hasVertexColors() const { return !colors.empty() && colors.size() == positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // The smallest axis-aligned box around the positions, in the mesh's own space.
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

private:
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    // Adds the triangle a, b, c turned so that its front faces along `facing`; a triangle with no
    // area (at a sphere's poles) is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& facing);
    // A flat rectangle centred on `center`, spanning `halfU` and `halfV`, facing `normal`.
    void AddRectangle(const glm::vec3& center, const glm::vec3& halfU, const glm::vec3& halfV, const glm::vec3& normal);
};

}  // namespace engine
