// A sound source's is-playing and position on the unscaled clock: pitch, time scale, pause, loop,
// restarts, and what disabling or copying does.
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// Drives one sound source through simulated frames and checks the playing state and position it
// reports. The fixture builds a world holding a single speaker with a silent one-second clip and
// runs one frame; each test then alternates calls on the source with stretches of frame time.
// Expected positions follow from elapsed time multiplied by pitch. Where the sound's settings or
// the number of plays matter, the tests read them from the recording mixer, reached through the
// world's audio service.
constexpr float kTolerance = 1e-3f;  // seconds; frame times are whole microseconds

struct SoundSource : ::testing::Test {
    FrameDriver driver;  // 60 frames per second
    // Both pointers are set by SetUp and refer to objects of the driver's world, which the fixture
    // does not own directly.
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
    // Made from just a name and a length, so no sound file is needed.
    std::shared_ptr<const AudioClip> oneSecond = AudioClip::Silent("Whoosh", 1.0f);

    void SetUp() override {
        driver.BuildScene([this](World& w) {
            speaker = &w.CreateObject("Speaker");
            source = &speaker->AddComponent<AudioSource>();
            source->SetClip(oneSecond);
        });
        driver.StepFrame();
    }
};

// One row of the end-time table. endsAfter is the clip's one second divided by pitch; timeScale
// has no part in it.
struct EndCase {
    const char* label;
    float pitch;
    float timeScale;
    double endsAfter;  // seconds of frames
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in EndCase's namespace;
// failures then show the label instead of raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.label; }

// SoundSource already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SoundSourceEnds : public SoundSource, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SoundSourceEnds, PlaysForLengthOverPitchOnTheUnscaledClock) {
    const EndCase c = GetParam();
    driver.world().SetTimeScale(c.timeScale);
    source->SetPitch(c.pitch);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Frames are 1/60 s, so 0.02 s short of the end is still inside it and 0.02 s past is beyond.
    driver.StepFor(c.endsAfter - 0.02);
    EXPECT_TRUE(source->isPlaying()) << c.label;
    // Moves from 0.02 s before the end to 0.02 s after it: for the 0.5 s case, from 0.48 s to 0.52
    // s.
    driver.StepFor(0.04);
    EXPECT_FALSE(source->isPlaying()) << c.label;
    // A sound that has run out reports position 0, not the clip's length.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

// Cases are named by index because the labels contain spaces and punctuation, which test names may
// not have.
INSTANTIATE_TEST_SUITE_P(
    PitchAndScale, SoundSourceEnds,
    ::testing::Values(EndCase{"pitch 1: 1 s clip lasts 1 s", 1.0f, 1.0f, 1.0},
                      EndCase{"pitch 2: 1 s / 2 = 0.5 s", 2.0f, 1.0f, 0.5},
                      EndCase{"pitch 0.5: 1 s / 0.5 = 2 s", 0.5f, 1.0f, 2.0},
                      EndCase{"time scale 0 does not hold sounds", 1.0f, 0.0f, 1.0},
                      EndCase{"pitch 2 at time scale 0", 2.0f, 0.0f, 0.5}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(SoundSource, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    source->Play();
    driver.StepFor(0.4);  // 24 frames = 0.4 s
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 0.4f, kTolerance);

    // Five times the clip's length: had the position kept moving while paused, the sound would
    // have ended.
    driver.StepFor(5.0);
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 0.4f, kTolerance);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    driver.StepFor(0.5);  // 0.4 + 0.5 = 0.9 s of a 1 s clip
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.9f, kTolerance);
    driver.StepFor(0.15);  // 1.05 s played
    EXPECT_FALSE(source->isPlaying());
    // A sound that ran to its end is neither playing nor paused.
    EXPECT_FALSE(source->isPaused());
}

TEST_F(SoundSource, PitchChangedWhilePlayingAppliesToTheRestOfTheClip) {
    source->Play();
    driver.StepFor(0.5);
    source->SetPitch(2.0f);
    // 0.5 clip seconds are left; at pitch 2 they take 0.25 s.
    driver.StepFor(0.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.9f, kTolerance);  // 0.5 + 0.2 * 2
    // 0.27 s after the pitch change, past the 0.25 s that the rest of the clip takes.
    driver.StepFor(0.07);
    EXPECT_FALSE(source->isPlaying());
}

// Length over pitch has no finite value at pitch 0, so the sound cannot reach its end; 30 s is far
// beyond the clip's one second.
TEST_F(SoundSource, PitchZeroPlaysOnUntilStopped) {
    source->SetPitch(0.0f);
    source->Play();
    driver.StepFor(30.0);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundSource, LoopWrapsAndPlayRestartsFromTheBeginning) {
    source->SetLoop(true);
    source->Play();
    driver.StepFor(2.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, kTolerance);  // 2.5 s of a 1 s loop

    source->SetLoop(false);  // the current pass ends the sound
    source->Play();          // from 0 again
    EXPECT_NEAR(source->time(), 0.0f, kTolerance);
    driver.StepFor(0.8);
    source->Play();
    driver.StepFor(0.8);  // 1.6 s since the first Play, 0.8 s since the restart
    // Without the restart, 1.6 s would have outrun the one-second clip.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundSource, SettingsAreClampedAndReachTheMixer) {
    // Both values are out of range on purpose: volume is cut to 1 and a negative pitch is raised
    // to 0.
    source->SetVolume(1.7f);
    source->SetPitch(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 0.0f);
    source->SetPitch(1.5f);
    source->SetVolume(0.7f);
    source->Play();

    RecordingMixer* mixer = AudioService::Of(driver.world()).recording();
    ASSERT_NE(mixer, nullptr);
    // Exactly one entry: changing settings does not count as a play.
    ASSERT_EQ(mixer->plays().size(), 1u);
    EXPECT_EQ(mixer->plays()[0].clip, "Whoosh");
    EXPECT_FLOAT_EQ(mixer->plays()[0].settings.volume, 0.7f);
    EXPECT_FLOAT_EQ(mixer->plays()[0].settings.pitch, 1.5f);
    source->SetVolume(0.2f);  // a playing sound takes the change
    // Looks the sound up by the voice noted when it started, so this reads its present settings
    // rather than those it began with.
    EXPECT_FLOAT_EQ(mixer->Settings(mixer->plays()[0].voice).volume, 0.2f);
}

TEST_F(SoundSource, DeactivatingStopsAndAnInactiveSourceRefusesToPlay) {
    source->Play();
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    // The capture has to exist before the refused Play, whose log message must name the object.
    log::Capture capture;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(capture.Contains("Speaker"));

    // Set while the object is inactive, so it is the activation that starts the sound, with no
    // call to Play.
    source->playOnAwake = true;
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundSource, ACopyHasTheSettingsButNotThePlayingSound) {
    source->SetVolume(0.3f);
    source->SetLoop(true);
    source->Play();
    // Copied in mid-play, so a playing state carried over would show below.
    GameObject& copy = driver.world().Instantiate(*speaker);
    auto* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    // Compares pointers: the copy shares the clip object itself.
    EXPECT_EQ(copied->clip(), oneSecond);
    EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
    EXPECT_TRUE(copied->loop());
    EXPECT_FALSE(copied->isPlaying());

    copied->Play();
    source->Stop();  // separate voices
    EXPECT_TRUE(copied->isPlaying());
}

TEST_F(SoundSource, ANewClipStopsTheOldSoundAndAReplacedMixerStartsClean) {
    source->Play();
    // No Stop is called; changing the clip alone ends the sound.
    source->SetClip(AudioClip::Silent("Other", 2.0f));
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    AudioService::Of(driver.world()).SetMixer(std::make_unique<RecordingMixer>());
    EXPECT_FALSE(source->isPlaying());  // the old voice went with the old mixer
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // The new mixer has recorded just the last Play; the earlier ones went to the mixer it
    // replaced.
    EXPECT_EQ(AudioService::Of(driver.world()).recording()->plays().size(), 1u);
}

}  // namespace
