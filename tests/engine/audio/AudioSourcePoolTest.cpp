// The one-shot pool: first free source in order, the first one reused when all are busy.
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSourcePool.h"
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

namespace {

struct OneShotPool : ::testing::Test {
    FrameDriver driver;
    AudioSourcePool* pool = nullptr;
    std::shared_ptr<const AudioClip> click = AudioClip::Silent("Click", 0.5f);
    std::shared_ptr<const AudioClip> coin = AudioClip::Silent("EatCoin", 0.3f);

    void SetUp() override {
        driver.BuildScene([this](World& w) {
            pool = &w.CreateObject("Sounds").AddComponent<AudioSourcePool>();
            pool->Fill(3);
        });
        driver.StepFrame();
    }
    AudioSource& Source(int i) const { return *pool->sources[static_cast<std::size_t>(i)]; }
};

TEST_F(OneShotPool, TakesTheFirstFreeSourceAndReusesTheFirstWhenAllAreBusy) {
    EXPECT_EQ(pool->PlayOneShot(click, 1.0f), &Source(0));
    EXPECT_EQ(pool->PlayOneShot(click, 1.0f), &Source(1));
    driver.StepFor(0.2);
    EXPECT_EQ(pool->PlayOneShot(coin, 0.7f, 0.79f), &Source(2));

    // Every source busy: the first is cut off and starts the new sound from its beginning.
    EXPECT_EQ(pool->PlayOneShot(coin, 1.0f), &Source(0));
    EXPECT_EQ(Source(0).clip(), coin);
    EXPECT_NEAR(Source(0).time(), 0.0f, 1e-4f);

    // Source 1's click (0.5 s) ends 0.5 s after it started; source 0's coin still runs (0.3 s).
    driver.StepFor(0.32);
    EXPECT_FALSE(Source(1).isPlaying());
    EXPECT_FALSE(Source(0).isPlaying());
    EXPECT_EQ(pool->NextSource(), &Source(0));

    const auto& plays = AudioService::Of(driver.world()).recording()->plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_FLOAT_EQ(plays[2].settings.volume, 0.7f);
    EXPECT_FLOAT_EQ(plays[2].settings.pitch, 0.79f);
    EXPECT_FALSE(plays[3].settings.loop);
}

TEST_F(OneShotPool, NothingPlaysWithoutAClipOrWithoutSources) {
    EXPECT_EQ(pool->PlayOneShot(nullptr, 1.0f), nullptr);
    pool->sources.clear();
    EXPECT_EQ(pool->PlayOneShot(click, 1.0f), nullptr);
    EXPECT_TRUE(AudioService::Of(driver.world()).recording()->plays().empty());
}

}  // namespace
