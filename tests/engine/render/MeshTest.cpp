// The meshes made in code: closed shapes have outward normals, every triangle faces along its
// vertices' normals (so a back end culling back faces shows the outside), and the sizes hold.
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>

using namespace engine;

namespace {

// Each case pairs a function that makes a mesh with the bounds it must have, and one parameterised
// test checks them all for sound arrays, winding, unit normals and size. The meshes are made
// inside the test, so a failure there is reported against its case. A separate test pins the exact
// directions of the flat shapes and the vertex colour flag.
struct ShapeCase {
    const char* label;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 boundsMin, boundsMax;
    bool closed;  // every normal points away from the centre
};

// GoogleTest finds this overload by argument type and prints the label for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.label; }

class MadeMesh : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MadeMesh, FacesOutwardAndHasItsSize) {
    const ShapeCase c = GetParam();
    const std::shared_ptr<Mesh> mesh = c.make();
    // An empty mesh would pass the loops below without a single check.
    ASSERT_GT(mesh->triangleCount(), 0u);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);

    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const auto a = mesh->indices[t], b = mesh->indices[t + 1], cc = mesh->indices[t + 2];
        // The largest of the three indices covers all of them, and the assertion stops the test
        // before the positions are read out of range.
        ASSERT_LT(std::max({a, b, cc}), mesh->positions.size()) << c.label;
        // The cross product points to the side from which the winding counts as the front. Its
        // length is twice the area, so a triangle without area gives 0 and fails the strict
        // comparison below as well.
        const glm::vec3 face = glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[cc] - mesh->positions[a]);
        const glm::vec3 normals = mesh->normals[a] + mesh->normals[b] + mesh->normals[cc];
        EXPECT_GT(glm::dot(face, normals), 0.0f) << c.label << ", triangle " << t / 3;
        if (c.closed) {
            // The closed shapes are convex and centred on the origin, so the centroid itself
            // points outward. On the box's +x side it has x = 1, and the face must point that way
            // too. A flat sheet through the origin would give 0, which is why open shapes skip
            // this.
            const glm::vec3 centroid = (mesh->positions[a] + mesh->positions[b] + mesh->positions[cc]) / 3.0f;
            EXPECT_GT(glm::dot(face, centroid), 0.0f) << c.label << ", triangle " << t / 3 << " faces inward";
        }
    }
    for (const glm::vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << c.label;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->boundsMin()[axis], c.boundsMin[axis], 1e-4f) << c.label;
        EXPECT_NEAR(mesh->boundsMax()[axis], c.boundsMax[axis], 1e-4f) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MadeMesh,
    ::testing::Values(
        ShapeCase{"box 2x4x6", [] { return Mesh::Box({2, 4, 6}); }, {-1, -2, -3}, {1, 2, 3}, true},
        // 24 segments put vertices at angle 0 and 90 degrees, so the ring reaches the full radius on x and z
        ShapeCase{"cylinder r 0.5 h 2", [] { return Mesh::Cylinder(); }, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        ShapeCase{"sphere r 3", [] { return Mesh::Sphere(3.0f); }, {-3, -3, -3}, {3, 3, 3}, true},
        ShapeCase{"quad 2x1", [] { return Mesh::Quad({2, 1}); }, {-1, -0.5f, 0}, {1, 0.5f, 0}, false},
        ShapeCase{"plane 10x20", [] { return Mesh::Plane({10, 20}, 4); }, {-5, 0, -10}, {5, 0, 10}, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(MadeMeshFacing, AQuadFacesACameraLookingAlongZAndAPlaneFacesUp) {
    const auto quad = Mesh::Quad();
    const auto plane = Mesh::Plane();
    // The normal points along -z, back at a camera that looks along +z.
    for (const glm::vec3& n : quad->normals) EXPECT_EQ(n, glm::vec3(0, 0, -1));
    for (const glm::vec3& n : plane->normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));

    auto box = Mesh::Box();
    EXPECT_FALSE(box->hasVertexColors());
    box->SetVertexColor({1, 0, 0, 1});
    EXPECT_TRUE(box->hasVertexColors());
}

}  // namespace
