// The mesh pass: cameras in their own viewports, flat light, distance fog and the curved-world bend.
#include "engine/render/gl/ShaderProgram.h"
#include "tests/engine/render/gl/GlTestWindow.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace engine::gl;

namespace qv::test {
namespace {

constexpr float kFov = glm::radians(60.0f);

MeshPassFrame CameraAt(const glm::vec3& position, float aspect) {
    MeshPassFrame frame;
    frame.view = glm::lookAt(position, position + glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    frame.projection = glm::perspective(kFov, aspect, 0.3f, 1000.0f);
    return frame;
}

bool Reddish(glm::u8vec4 p) { return p.r > 120 && p.g < 40 && p.b < 40; }
bool Yellowish(glm::u8vec4 p) { return p.r > 120 && p.g > 120 && p.b < 40; }

using MeshPassDrawing = GlTestWindow;

TEST_F(MeshPassDrawing, EachCameraDrawsItsBoxIntoItsOwnViewport) {
    const auto red = GpuMesh::Box(glm::vec3(2.0f), {1, 0, 0, 1});
    const auto yellow = GpuMesh::Box(glm::vec3(2.0f), {1, 1, 0, 1});
    const Viewport left{0, 0, kSize / 2, kSize};
    const Viewport right{kSize / 2, 0, kSize / 2, kSize};

    left.ClearColourAndDepth({0, 0, 1, 1});
    meshPass->Begin(CameraAt({0, 0, 0}, left.aspect()));
    meshPass->Draw(*red, glm::translate(glm::mat4(1.0f), {0, 0, -10}));
    meshPass->End();
    // The second camera stands 20 units to the right, in front of its own box.
    right.ClearColourAndDepth({0, 1, 0, 1});
    meshPass->Begin(CameraAt({20, 0, 0}, right.aspect()));
    meshPass->Draw(*yellow, glm::translate(glm::mat4(1.0f), {20, 0, -10}));
    meshPass->End();

    const PixelImage image = Read();
    EXPECT_TRUE(Reddish(image.At(64, 128)));
    EXPECT_TRUE(Yellowish(image.At(192, 128)));
    EXPECT_TRUE(Near(image.At(4, 4), {0, 0, 255, 255}, 2));
    EXPECT_TRUE(Near(image.At(251, 4), {0, 255, 0, 255}, 2));
    const InkBox redInk = FindInk(image, Reddish);
    const InkBox yellowInk = FindInk(image, Yellowish);
    EXPECT_LT(redInk.right, kSize / 2);
    EXPECT_GE(yellowInk.left, kSize / 2);
}

struct BendCase {
    const char* name;
    CurveParams curve;
    glm::vec2 minShift;  // screen pixels, y up
    glm::vec2 maxShift;
};

TEST_F(MeshPassDrawing, TheBendCarriesFarThingsToTheDocumentedSide) {
    // A box 120 units ahead. Bend 1 moves it by 0.001 * 120^2 = 14.4 units; seen through a 60°
    // lens that is 14.4 / (120 * tan 30°) = 0.208 of the half-width, 26.6 of 128 pixels.
    // With bias 60 the bend counts from 60 units ahead: 0.001 * 60^2 = 3.6 units, 6.6 pixels.
    const std::vector<BendCase> cases = {
        {"no bend", {}, {-1, -1}, {1, 1}},
        {"bend X -1 goes left", {-1, 0, 0, 0}, {-30, -1}, {-20, 1}},
        {"bend X +1 goes right", {1, 0, 0, 0}, {20, -1}, {30, 1}},
        {"bend Y -1 drops", {0, -1, 0, 0}, {-1, -30}, {1, -20}},
        {"bias X beyond the box", {-1, 0, 200, 0}, {-1, -1}, {1, 1}},
        {"bias X 60", {-1, 0, 60, 0}, {-9, -1}, {-4, 1}},
    };
    const auto box = GpuMesh::Box(glm::vec3(8.0f), {1, 1, 1, 1});
    const auto centreOf = [&](const CurveParams& curve) {
        Whole().ClearColourAndDepth({0, 0, 0, 1});
        MeshPassFrame frame = CameraAt({0, 0, 0}, 1.0f);
        frame.curve = curve;
        meshPass->Begin(frame);
        meshPass->Draw(*box, glm::translate(glm::mat4(1.0f), {0, 0, -120}));
        meshPass->End();
        const InkBox ink = FindInkOn(Read(), {0, 0, 0, 255}, 20);
        EXPECT_FALSE(ink.empty());
        return glm::vec2(ink.centreX(), -(static_cast<float>(ink.top) + static_cast<float>(ink.bottom)) * 0.5f);
    };
    const glm::vec2 straight = centreOf({});
    for (const BendCase& c : cases) {
        const glm::vec2 shift = centreOf(c.curve) - straight;
        EXPECT_GE(shift.x, c.minShift.x) << c.name;
        EXPECT_LE(shift.x, c.maxShift.x) << c.name;
        EXPECT_GE(shift.y, c.minShift.y) << c.name;
        EXPECT_LE(shift.y, c.maxShift.y) << c.name;
    }
}

TEST_F(MeshPassDrawing, FogTakesOverPastItsEnd) {
    const auto box = GpuMesh::Box(glm::vec3(8.0f), {1, 0, 0, 1});
    const glm::vec3 fogColour(0.2f, 0.8f, 0.4f);
    const auto drawWithFog = [&](float start, float end) {
        Whole().ClearColourAndDepth({0, 0, 0, 1});
        MeshPassFrame frame = CameraAt({0, 0, 0}, 1.0f);
        frame.fog = {true, start, end, fogColour};
        meshPass->Begin(frame);
        meshPass->Draw(*box, glm::translate(glm::mat4(1.0f), {0, 0, -60}));
        meshPass->End();
        return Read().At(128, 128);
    };
    // The box's front face is 56 units ahead.
    EXPECT_TRUE(Near(drawWithFog(10, 50), glm::u8vec4(glm::vec4(fogColour, 1) * 255.0f), 2));
    EXPECT_TRUE(Reddish(drawWithFog(400, 500)));
    // Halfway into the fog (start 0, end 112): half the fog colour over half the lit red.
    const glm::u8vec4 half = drawWithFog(0, 112);
    EXPECT_NEAR(half.g, 0.5 * 0.8 * 255, 4);
}

TEST_F(MeshPassDrawing, DrawsOfOneMeshShareACallAndKeepTheirOrderAndTints) {
    const auto quad = GpuMesh::Box(glm::vec3(4.0f, 4.0f, 0.01f), {1, 1, 1, 1});
    Whole().ClearColourAndDepth({0, 0, 0, 1});
    MeshPassFrame frame = CameraAt({0, 0, 0}, 1.0f);
    MeshSurface red, green;
    red.unlit = green.unlit = true;
    red.tint = {1, 0, 0, 1};
    green.tint = {0, 1, 0, 0.5f};
    meshPass->Begin(frame);
    // A red square, a half-see-through green one in front of its right half, and a red one to the left.
    meshPass->Draw(*quad, glm::translate(glm::mat4(1.0f), {0, 0, -10}), red);
    meshPass->Draw(*quad, glm::translate(glm::mat4(1.0f), {2, 0, -9}), green);
    meshPass->Draw(*quad, glm::translate(glm::mat4(1.0f), {-4, 0, -10}), red);
    meshPass->End();
    EXPECT_EQ(meshPass->lastDrawCalls(), 1);

    const PixelImage image = Read();
    // 10 ahead, 2 units are 2 / (10 * tan 30°) of the 128-pixel half-width: 44 pixels.
    EXPECT_TRUE(Near(image.At(128 - 22, 128), {255, 0, 0, 255}, 2));
    // Green drawn after red blends over it; the green square alone over the black background.
    EXPECT_TRUE(Near(image.At(128 + 22, 128), {128, 128, 0, 255}, 3));
    EXPECT_TRUE(Near(image.At(128 + 66, 128), {0, 128, 0, 255}, 3));
    EXPECT_TRUE(Near(image.At(128 - 88, 128), {255, 0, 0, 255}, 2));
}

TEST_F(MeshPassDrawing, ShaderErrorsNameTheProgramAndTheStage) {
    std::string error;
    EXPECT_FALSE(ShaderProgram::Build("broken", "void main() { gl_Position = vec4(0.0); }",
                                      "out vec4 c; void main() { c = undefinedThing; }", error));
    EXPECT_NE(error.find("broken: the fragment shader does not compile"), std::string::npos) << error;
}

}  // namespace
}  // namespace qv::test
