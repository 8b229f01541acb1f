// Particles as the renderer shows them: a pure function of the system's settings and time.
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlSceneRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace qv::test {
namespace {

class ParticleBillboards : public ::testing::Test {
protected:
    ParticleSystem& System() {
        GameObject& object = world.CreateObject("sparks");
        object.transform().SetPosition({1.0f, 2.0f, 3.0f});
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        system.looping = false;
        system.duration = 1.0f;
        system.emission.rateOverTime = 0.0f;
        system.emission.bursts = {{0.0f, 10}};
        system.emission.startLifetime = 1.0f;
        system.emission.startSpeed = 2.0f;
        system.emission.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
        return system;
    }
    // Frames of 0.1 s, the longest the world takes in one frame.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) world.Step(0.1);
    }
    World world;
};

TEST_F(ParticleBillboards, ABurstFliesOutAndFadesWithinItsLifetime) {
    ParticleSystem& system = System();
    system.Play();
    Run(0.5f);
    const auto halfway = gl::GlSceneRenderer::Billboards(system);
    ASSERT_EQ(halfway.size(), 10u);
    for (const gl::ParticleBillboard& p : halfway) {
        // 2 units per second for 0.5 s, from a cone base of radius 1: at most 1 + 1 units away.
        EXPECT_LE(glm::length(p.position - glm::vec3(1.0f, 2.0f, 3.0f)), 2.0f + 1e-3f);
        // Fading over the last third of the lifetime: at 0.5 of 1 s it is still whole.
        EXPECT_FLOAT_EQ(p.colour.a, 1.0f);
        EXPECT_FLOAT_EQ(p.colour.g, 0.5f);
    }
    // The same time gives the same particles.
    const auto again = gl::GlSceneRenderer::Billboards(system);
    EXPECT_EQ(again.front().position, halfway.front().position);
    Run(0.6f);
    EXPECT_TRUE(gl::GlSceneRenderer::Billboards(system).empty());
}

TEST_F(ParticleBillboards, ASteadyStreamIsCappedByItsMaximum) {
    ParticleSystem& system = System();
    system.looping = true;
    system.emission.bursts.clear();
    system.emission.rateOverTime = 100.0f;
    system.emission.maxParticles = 30;
    system.Play();
    Run(1.0f);
    // 100 a second living 1 s would be 100; the system keeps at most 30.
    EXPECT_EQ(gl::GlSceneRenderer::Billboards(system).size(), 30u);
}

}  // namespace
}  // namespace qv::test
