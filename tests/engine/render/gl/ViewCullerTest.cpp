// Which meshes the view culler leaves out: only what cannot show, with the curved-world bend and
// the fog taken into account. Pure arithmetic, no window.
#include "engine/render/gl/ViewCuller.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace engine::gl;

namespace qv::test {
namespace {

struct CullCase {
    const char* name;
    glm::vec3 at;  // the centre of an 8-unit cube; the camera stands at the origin looking down -z
    CurveParams curve;
    bool clearedToFog;
    bool mayShow;
};

TEST(ViewCulling, OnlyWhatCannotShowIsLeftOut) {
    MeshPassFrame frame;
    frame.view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    frame.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 1000.0f);
    frame.fog = {true, 100.0f, 300.0f, {0.5f, 0.5f, 0.5f}};
    // 600 ahead the view is 600 * tan 30° = 346 units to either side; bend X -1 carries that
    // distance 0.001 * 600^2 = 360 units to the left. 300 ahead the bend is 90 units.
    const std::vector<CullCase> cases = {
        {"straight ahead", {0, 0, -50}, {}, false, true},
        {"behind the camera", {0, 0, 50}, {}, false, false},
        {"straddling the near plane", {0, 0, 3}, {}, false, true},
        {"beyond the far plane", {0, 0, -1010}, {}, false, false},
        {"straddling the far plane", {0, 0, -998}, {}, false, true},
        {"off to the right", {400, 0, -600}, {}, false, false},
        {"off to the right, bent back into view", {360, 0, -600}, {-1, 0, 0, 0}, false, true},
        {"ahead, bent out of view to the left", {0, 0, -600}, {-1, 0, 0, 0}, false, false},
        {"ahead, bias keeps it straight", {0, 0, -600}, {-1, 0, 500, 0}, false, true},
        {"off the top, dropped into view", {0, 360, -600}, {0, -1, 0, 0}, false, true},
        {"past the fog, cleared to fog colour", {0, 0, -400}, {}, true, false},
        {"past the fog, another background", {0, 0, -400}, {}, false, true},
        {"reaching into the fog's end", {0, 0, -302}, {}, true, true},
        {"bent away past the fog still fogged", {300, 0, -400}, {-1, 0, 0, 0}, true, false},
    };
    const glm::vec3 low(-4.0f), high(4.0f);
    for (const CullCase& c : cases) {
        frame.curve = c.curve;
        const ViewCuller culler(frame, c.clearedToFog);
        EXPECT_EQ(culler.MayShow(glm::translate(glm::mat4(1.0f), c.at), low, high), c.mayShow) << c.name;
    }
}

TEST(ViewCulling, FogIsNoReasonWhileItIsOff) {
    MeshPassFrame frame;
    frame.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 1000.0f);
    frame.fog = {false, 0.0f, 10.0f, {0, 0, 0}};
    EXPECT_TRUE(ViewCuller(frame, true).MayShow(glm::translate(glm::mat4(1.0f), {0, 0, -500}), glm::vec3(-1), glm::vec3(1)));
}

TEST(ViewCulling, ARotatedOrScaledMeshIsJudgedByItsWholeBox) {
    MeshPassFrame frame;
    frame.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 1000.0f);
    const ViewCuller culler(frame, false);
    // A rod 40 units long centred 30 units to the right, beyond the view's edge 20 units ahead
    // (11.5), turned 80° so that its near end reaches in to 10.3 units.
    const glm::mat4 rod = glm::rotate(glm::translate(glm::mat4(1.0f), {30, 0, -20}), glm::radians(80.0f), {0, 1, 0});
    EXPECT_TRUE(culler.MayShow(rod, {-0.5f, -0.5f, -20.0f}, {0.5f, 0.5f, 20.0f}));
    // Scaled tenfold, a unit cube centred 4 units behind the camera reaches 1 unit in front of it.
    const glm::mat4 big = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 4}), glm::vec3(10.0f));
    EXPECT_TRUE(culler.MayShow(big, glm::vec3(-0.5f), glm::vec3(0.5f)));
    EXPECT_FALSE(culler.MayShow(glm::translate(glm::mat4(1.0f), {0, 0, 10}), glm::vec3(-0.5f), glm::vec3(0.5f)));
}

}  // namespace
}  // namespace qv::test
