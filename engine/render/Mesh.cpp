/*
 * Builds the stock shapes as vertex and index lists. Each factory starts from an empty mesh,
 * appends vertices through AddVertex, which keeps positions, normals and texture coordinates the
 * same length, and then joins them by index. The winding is settled in AddTriangle, which turns
 * each triangle toward a given direction, so the factories need not list corners in a particular
 * turn. Bounds are worked out from the positions on each call and are not stored.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
std::shared_ptr<Mesh> NewMesh(const char* name, MeshShape shape) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->shape = shape;
    return mesh;
}
}  // namespace

std::uint32_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

// The three vertices must have been added already, since their positions decide both whether the
// triangle is kept and which way it turns.
void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& facing) {
    const glm::vec3 cross = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // The cross product is twice the triangle's area long, and this is its square. A small limit
    // is used instead of zero because the sine of a float pi is not exactly 0, so the corners at a
    // sphere's lower pole do not quite meet. The limit does not scale with the mesh: a right
    // triangle with legs of 0.001 gives 1e-12 and stays, one with legs of 0.0001 gives 1e-16 and
    // is dropped.
    if (glm::dot(cross, cross) < 1e-14f) return;
    // Swapping two corners reverses the cross product and so the front side.
    if (glm::dot(cross, facing) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddRectangle(const glm::vec3& center, const glm::vec3& halfU, const glm::vec3& halfV,
                        const glm::vec3& normal) {
    // The corners go round the rectangle, so both triangles share the diagonal p0 to p2. The four
    // vertices are new on each call, which lets faces that meet at an edge keep different normals.
    const std::uint32_t p0 = AddVertex(center - halfU - halfV, normal, {0, 0});
    const std::uint32_t p1 = AddVertex(center + halfU - halfV, normal, {1, 0});
    const std::uint32_t p2 = AddVertex(center + halfU + halfV, normal, {1, 1});
    const std::uint32_t p3 = AddVertex(center - halfU + halfV, normal, {0, 1});
    AddTriangle(p0, p1, p2, normal);
    AddTriangle(p0, p2, p3, normal);
}

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
    auto mesh = NewMesh("Box", MeshShape::Box);
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    // Each face: its centre, two half edges (u, v), its outward normal.
    mesh->AddRectangle(z, x, y, {0, 0, 1});
    mesh->AddRectangle(-z, -x, y, {0, 0, -1});
    mesh->AddRectangle(x, -z, y, {1, 0, 0});
    mesh->AddRectangle(-x, z, y, {-1, 0, 0});
    mesh->AddRectangle(y, x, -z, {0, 1, 0});
    mesh->AddRectangle(-y, x, z, {0, -1, 0});
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto mesh = NewMesh("Cylinder", MeshShape::Cylinder);
    // Fewer than three sides would enclose no space.
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    // The side: a seam of duplicated vertices at angle 0 so texture coordinates wrap cleanly.
    for (int i = 0; i <= segments; ++i) {
        // The loop runs to `segments` inclusive: 24 segments make 25 columns, the last at the
        // place of the first but with u = 1 instead of 0.
        const float angle = step * static_cast<float>(i);
        const glm::vec3 out(std::sin(angle), 0, std::cos(angle));
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        // Bottom then top, so column i owns vertices 2i and 2i + 1; the index arithmetic of the
        // side triangles relies on this order.
        mesh->AddVertex(out * radius + glm::vec3(0, -half, 0), out, {u, 0});
        mesh->AddVertex(out * radius + glm::vec3(0, half, 0), out, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        const auto b0 = static_cast<std::uint32_t>(2 * i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // The sum of the two columns' normals points outward through the middle of the strip
        // between them.
        const glm::vec3 facing = mesh->normals[b0] + mesh->normals[b1];
        mesh->AddTriangle(b0, b1, t1, facing);
        mesh->AddTriangle(b0, t1, t0, facing);
    }
    // The caps: a fan around a centre vertex each.
    for (const float side : {1.0f, -1.0f}) {
        const glm::vec3 normal(0, side, 0);
        // The caps cannot reuse the side's vertices, whose normals point outward and not along y.
        const std::uint32_t center = mesh->AddVertex({0, side * half, 0}, normal, {0.5f, 0.5f});
        // Read after the centre is added, so it is the index of the first rim vertex.
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (int i = 0; i < segments; ++i) {
            const float angle = step * static_cast<float>(i);
            const glm::vec2 ring(std::sin(angle), std::cos(angle));
            mesh->AddVertex({ring.x * radius, side * half, ring.y * radius}, normal, ring * 0.5f + 0.5f);
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = first + static_cast<std::uint32_t>(i);
            // The remainder closes the fan: with 24 segments, the last triangle joins rim vertex
            // 23 to rim vertex 0.
            const auto b = first + static_cast<std::uint32_t>((i + 1) % segments);
            mesh->AddTriangle(center, a, b, normal);
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    auto mesh = NewMesh("Sphere", MeshShape::Sphere);
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r) {
        // Runs from 0 at the top (+y) to pi at the bottom; with 16 rings, r = 8 is the equator.
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 out(std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth));
            const glm::vec2 uv(static_cast<float>(s) / static_cast<float>(segments),
                               1.0f - static_cast<float>(r) / static_cast<float>(rings));
            mesh->AddVertex(out * radius, out, uv);
        }
    }
    // A row holds one vertex more than there are segments because of the seam, so vertex (r, s) is
    // at r * row + s. The default 24 by 16 sphere has 25 * 17 = 425 vertices.
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            const auto b = a + 1, c = a + row, d = c + 1;
            const glm::vec3 facing = mesh->normals[a] + mesh->normals[b] + mesh->normals[c] + mesh->normals[d];
            // In the top row a and b meet at the pole and the second triangle is dropped; in the
            // bottom row c and d meet and the first is. The default sphere keeps 768 - 48 = 720
            // triangles.
            mesh->AddTriangle(a, c, d, facing);
            mesh->AddTriangle(a, d, b, facing);
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(const glm::vec2& size) {
    auto mesh = NewMesh("Quad", MeshShape::Quad);
    // The half edges cross toward +z while the normal is -z, so for a positive size AddTriangle
    // swaps corners in both triangles.
    mesh->AddRectangle(glm::vec3(0), {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, {0, 0, -1});
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(const glm::vec2& size, int subdivisions) {
    auto mesh = NewMesh("Plane", MeshShape::Plane);
    const int n = std::max(subdivisions, 1);
    const glm::vec3 up(0, 1, 0);
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const glm::vec2 uv(static_cast<float>(i) / static_cast<float>(n), static_cast<float>(j) / static_cast<float>(n));
            // Subtracting 0.5 centres the grid: with size 10 and 10 subdivisions, i = 3 gives x =
            // (0.3 - 0.5) * 10 = -2.
            mesh->AddVertex({(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, up, uv);
        }
    }
    const auto row = static_cast<std::uint32_t>(n + 1);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const auto a = static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            mesh->AddTriangle(a, a + 1, a + row + 1, up);
            mesh->AddTriangle(a, a + row + 1, a + row, up);
        }
    }
    return mesh;
}

// Sized by the positions present now; if vertices are added later, the counts differ and
// hasVertexColors turns false until this is called again.
void Mesh::SetVertexColor(const glm::vec4& color) { colors.assign(positions.size(), color); }

glm::vec3 Mesh::boundsMin() const {
    // Without this an empty mesh would return the starting extreme, the largest float.
    if (positions.empty()) return glm::vec3(0);
    glm::vec3 low(std::numeric_limits<float>::max());
    for (const auto& p : positions) low = glm::min(low, p);
    return low;
}

glm::vec3 Mesh::boundsMax() const {
    if (positions.empty()) return glm::vec3(0);
    // lowest() and not min(), which is the smallest positive float and would be wrong for a mesh
    // lying wholly below zero.
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const auto& p : positions) high = glm::max(high, p);
    return high;
}

}  // namespace engine
