// The OpenAL mixer on OpenAL Soft's silent "null" output (CI has no sound card), and the window's
// clean fall-back to the recording mixer when no device opens.
#include "engine/audio/AudioService.h"
#include "engine/audio/openal/OpenAlMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/gl/SdlFrontEnd.h"
#include "tests/engine/render/gl/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace qv::test {
namespace {

constexpr const char* kMissingDevice = "no such sound device";

// OpenAL Soft reads its drivers once, when it starts in the process: every test here asks for the
// silent output before its first OpenAL call, whichever test runs first.
void UseSilentOutput() { setenv("ALSOFT_DRIVERS", "null", 0); }

std::unique_ptr<OpenAlMixer> OpenNullOutput(std::string& error) {
    UseSilentOutput();
    return OpenAlMixer::Open(std::nullopt, error);
}

TEST(OpenAlMixer, ADeviceThatDoesNotOpenIsAnError) {
    UseSilentOutput();
    std::string error;
    EXPECT_EQ(OpenAlMixer::Open(std::string(kMissingDevice), error), nullptr);
    EXPECT_NE(error.find(kMissingDevice), std::string::npos) << error;
}

TEST(OpenAlMixer, VoicesFollowTheMixerContract) {
    std::string error;
    auto mixer = OpenNullOutput(error);
    ASSERT_TRUE(mixer) << error;
    // A clip known by its length only plays a silent stand-in of that length.
    const auto clip = AudioClip::Silent("Long", 30.0f);
    const Mixer::VoiceId voice = mixer->CreateVoice();
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Stopped);

    mixer->Start(voice, clip, {0.5f, 1.0f, false});
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Playing);
    // Pitch 0 holds the sound where it is, and it still reads as playing.
    mixer->Apply(voice, {0.5f, 0.0f, false});
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Playing);
    const float held = mixer->Position(voice);
    EXPECT_EQ(mixer->Position(voice), held);
    mixer->Apply(voice, {0.5f, 1.0f, false});
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Playing);

    mixer->Pause(voice);
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Paused);
    mixer->Resume(voice);
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Playing);
    // A freeze holds every voice; the game still reads them as playing, and they go on after.
    mixer->HoldAll(true);
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Playing);
    mixer->HoldAll(false);
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Playing);

    mixer->Stop(voice);
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Stopped);
    EXPECT_EQ(mixer->Position(voice), 0.0f);
    // A null clip stops; an unknown or destroyed voice is stopped and takes calls quietly.
    mixer->Start(voice, clip, {});
    mixer->Start(voice, nullptr, {});
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Stopped);
    mixer->DestroyVoice(voice);
    mixer->Start(voice, clip, {});
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Stopped);
    EXPECT_EQ(mixer->State(9999), Mixer::VoiceState::Stopped);
}

TEST(OpenAlMixer, AClipWithSamplesPlaysFromItsStart) {
    std::string error;
    auto mixer = OpenNullOutput(error);
    ASSERT_TRUE(mixer) << error;
    const auto tone = AudioClip::FromSamples("Tone", std::vector<std::int16_t>(44100 * 20, 1000), 1, 44100);
    const Mixer::VoiceId voice = mixer->CreateVoice();
    mixer->Start(voice, tone, {1.0f, 0.0f, true});
    EXPECT_EQ(mixer->State(voice), Mixer::VoiceState::Playing);
    EXPECT_NEAR(mixer->Position(voice), 0.0f, 1e-3f);
}

TEST(OpenAlMixer, TheWindowPlaysOnWithTheRecordingMixerWhenNoDeviceOpens) {
    UseSilentOutput();
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(error)) << error;
    gl::SdlFrontEndOptions options;
    options.paceFrames = false;
    options.audioDevice = kMissingDevice;
    gl::SdlFrontEnd frontEnd(options);
    World world;
    log::Capture capture;
    ASSERT_TRUE(frontEnd.Open(world));
    EXPECT_FALSE(frontEnd.soundOpen());
    EXPECT_NE(AudioService::Of(world).recording(), nullptr);
    EXPECT_TRUE(capture.Contains("sound is off"));
    double seconds = 0.0;
    EXPECT_TRUE(frontEnd.BeginFrame(world, seconds));
    world.Step(seconds);
    frontEnd.EndFrame(world);
    frontEnd.Close(world);
}

}  // namespace
}  // namespace qv::test
