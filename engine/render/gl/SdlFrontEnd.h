#pragma once
// The window front end: an SDL2 window with an OpenGL 3.3 core context, portrait 720 x 1280 by
// default, resizable and high-DPI aware. Each frame (see FrontEnd):
//   BeginFrame  empties last frame's events, polls SDL (window state, input into events()), ends
//               the loop on a close or after --frames N, applies the world's frame rate and
//               vertical sync, sleeps to the target rate, keeps world.screen() at the drawable's
//               size, clears the drawable, and hands the input over (HandOffInput);
//   the world steps (its renderer draws in OnDraw);
//   EndFrame    writes the screenshot after the last frame when one was asked for, then presents.
// Focus lost or minimised raises application pause; focus regained or restored raises resume;
// closing the window raises pause, then ends the loop. Screen sleep is left to the system.
//
// The game's requests to the application (ApplicationService, when the world has one) are acted
// on after each frame: links go to the desktop's opener (LinkOpener: http and https only), and a
// quit ends the loop as closing the window does, pause first, so the game's pause hooks save and
// send what is pending before the loop ends.
//
// Open installs the window's back ends in the world: the GL scene renderer (RenderService), reading
// the font list from the world's assets folder and the sprites from its generated folder, and the
// OpenAL mixer (AudioService); when no sound device opens, that is logged once and the game plays
// on with the recording mixer, silent. While the world is frozen (a FreezeOverlay showing), the
// front end draws the frozen frame again with the overlay on top each frame, and the frame's
// pointer releases and the back key go to the overlay; the game's input service gets nothing.
// Escape and the phone's back key are one key for the game: KeyCode::Back.

#include "engine/core/FrontEnd.h"
#include "engine/device/LinkOpener.h"
#include "engine/render/gl/FramePacer.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/PixelImage.h"
#include "engine/render/gl/WindowEventQueue.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine {
class OpenAlMixer;
}

namespace engine::gl {

struct SdlFrontEndOptions final {
    GlWindowOptions window;
    // Run this many frames, then end the loop.
    std::optional<std::int64_t> frames;
    // Write the last frame shown here as a PNG.
    std::optional<std::filesystem::path> screenshot;
    // Sleep to the world's target frame rate. Tests and benchmarks turn it off to run flat out.
    bool paceFrames = true;
    // What the drawable shows where nothing is drawn.
    glm::vec4 clearColour{0.08f, 0.09f, 0.11f, 1.0f};
    // Install the GL scene renderer in the world's RenderService.
    bool installRenderer = true;
    // Open a sound device and install the OpenAL mixer in the world's AudioService.
    bool openAudio = true;
    // The OpenAL device to open; none: the system's default.
    std::optional<std::string> audioDevice;
};

class SdlFrontEnd final : public FrontEnd {
public:
    explicit SdlFrontEnd(SdlFrontEndOptions options);
    ~SdlFrontEnd() override;

    bool Open(World& world) override;
    bool BeginFrame(World& world, double& frameSeconds) override;
    void EndFrame(World& world) override;
    void Close(World& world) override;

    // This frame's input and resize events, from BeginFrame to the next BeginFrame.
    WindowEventQueue& events() { return frameEvents; }
    // Null before Open and after Close.
    GlWindow* window() const { return glWindow.get(); }
    std::int64_t framesRun() const { return frameCount; }
    // The last frame read back for the screenshot (empty until then).
    const PixelImage& lastScreenshot() const { return shot; }
    // Null before Open, or when it was not installed or could not be made.
    GlSceneRenderer* sceneRenderer() const { return renderer; }
    // Whether Open installed the OpenAL mixer (false: no device, the game is silent).
    bool soundOpen() const { return audioOpen; }
    // Where the game's links went (a test waits here for the opener to have run).
    LinkOpener& links() { return linkOpener; }

private:
    void PollEvents(World& world);
    void HandleWindowEvent(World& world, const SDL_Event& event);
    void RecordInput(const SDL_Event& event);
    glm::vec2 ToDrawable(float windowX, float windowY) const;
    void ApplySettings(World& world);
    void UpdateScreen(World& world);
    void Pause(World& world);
    void Resume(World& world);
    // Where this frame's events go to the input service (engine::Input, when the world has one):
    // the one place the window's input enters the engine. Keys the game knows (repeats left out),
    // the left mouse button as pointer 0, finger n as pointer n + 1, committed text. The events
    // also stay in events() for the frame (the input method's composition is only there).
    void HandOffInput(World& world);
    // While frozen: the overlay takes the frame's input instead of the game.
    void HandInputToOverlay(World& world);
    // Hands this frame's links to the opener and turns a quit request into the window's close.
    void ActOnApplicationRequests(World& world);
    void InstallRenderer(World& world);
    void InstallMixer(World& world);
    bool IsLastFrame() const { return options.frames && frameCount >= *options.frames; }

    SdlFrontEndOptions options;
    std::unique_ptr<GlWindow> glWindow;
    WindowEventQueue frameEvents;
    FramePacer pacer;
    PixelImage shot;
    LinkOpener linkOpener;
    GlSceneRenderer* renderer = nullptr;  // owned by the world's RenderService
    OpenAlMixer* mixer = nullptr;         // owned by the world's AudioService
    bool audioOpen = false;
    std::int64_t frameCount = 0;
    std::uint64_t lastFrameTicks = 0;  // SDL performance counter at the previous BeginFrame
    int appliedSwapInterval = -1;
    bool closing = false;
    bool pausedByWindow = false;
    bool screenshotWritten = false;
};

}  // namespace engine::gl
