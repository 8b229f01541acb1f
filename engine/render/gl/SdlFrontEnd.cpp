/*
 * Runs the window's side of the game loop: Open creates the window and hands a renderer and a
 * mixer to the world's services, BeginFrame and EndFrame bracket each world step, and Close takes
 * the renderer out before the window goes. The renderer and mixer pointers are borrowed from those
 * services. A window close and a quit request both set the closing flag, which the next BeginFrame
 * turns into a pause and the end of the loop.
 */
#include "engine/render/gl/SdlFrontEnd.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/openal/OpenAlMixer.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/NullSceneRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/ui/FreezeOverlay.h"
#include "engine/render/gl/Viewport.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine::gl {

SdlFrontEnd::SdlFrontEnd(SdlFrontEndOptions options) : options(std::move(options)) {}

SdlFrontEnd::~SdlFrontEnd() = default;

// Only a missing window makes this fail. A renderer or mixer that cannot start is logged and the
// front end still opens.
bool SdlFrontEnd::Open(World& world) {
    std::string error;
    glWindow = GlWindow::Open(options.window, error);
    if (!glWindow) {
        log::Error("the window cannot open: {}. Is there a display (DISPLAY or WAYLAND_DISPLAY)? "
                   "Without one, run with --headless --frames N",
                   error);
        return false;
    }
    // SDL keeps the screen awake while a window is open; the player's system decides instead.
    SDL_EnableScreenSaver();
    log::Info("window open ({}): OpenGL {} on {}", SDL_GetCurrentVideoDriver(), reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    lastFrameTicks = SDL_GetPerformanceCounter();
    // The screen size and swap interval are set before the first frame, and both need glWindow to
    // exist.
    UpdateScreen(world);
    ApplySettings(world);
    if (options.installRenderer) InstallRenderer(world);
    if (options.openAudio) InstallMixer(world);
    return true;
}

void SdlFrontEnd::InstallRenderer(World& world) {
    GlSceneRendererOptions rendererOptions;
    rendererOptions.fontsJson = world.paths().assetsDir / "lang" / "fonts.json";
    rendererOptions.spritesFolder = world.paths().generatedDir / "sprites";
    std::string error;
    auto created = GlSceneRenderer::Create(rendererOptions, error);
    if (!created) {
        log::Error("the scene renderer cannot start: {}; the window shows nothing but its clear colour", error);
        return;
    }
    // The raw pointer is taken before the move, because created is empty afterwards. On failure
    // renderer stays null, and the code that uses it tests for that.
    renderer = created.get();
    RenderService::Of(world).SetRenderer(std::move(created));
}

void SdlFrontEnd::InstallMixer(World& world) {
    std::string error;
    auto opened = OpenAlMixer::Open(options.audioDevice, error);
    if (!opened) {
        log::Warn("sound is off: {}; the game plays on silent", error);
        return;
    }
    // Clips are loaded while this function still owns the mixer, before ownership passes to the
    // audio service.
    opened->LoadClipsFrom(world.paths().generatedDir / "sounds");
    mixer = opened.get();
    AudioService::Of(world).SetMixer(std::move(opened));
    audioOpen = true;
}

// Returns false when the loop should end, in which case frameSeconds is left unwritten and nothing
// is cleared. Events are polled first so that a close seen now stops this frame.
bool SdlFrontEnd::BeginFrame(World& world, double& frameSeconds) {
    frameEvents.Clear();
    PollEvents(world);
    if (closing) {
        Pause(world);
        return false;
    }
    // With frames = 3, the third call raises frameCount to 3 and still runs; the fourth stops
    // here. This way out does not raise pause.
    if (IsLastFrame()) return false;
    ApplySettings(world);
    if (options.paceFrames) pacer.Wait(world.settings().targetFrameRate, world.settings().vSyncCount);
    // The clock is read after the pacer's wait, so the sleep counts as part of the frame's time.
    // The first frame has no earlier frame to measure from and gets one default frame period
    // instead.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    frameSeconds = frameCount == 0 ? 1.0 / FramePacer::kDefaultFrameRate
                                   : static_cast<double>(now - lastFrameTicks) /
                                         static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrameTicks = now;
    ++frameCount;
    UpdateScreen(world);
    glWindow->MakeCurrent();
    const glm::ivec2 size = glWindow->DrawableSize();
    Viewport{0, 0, size.x, size.y}.ClearColourAndDepth(options.clearColour);
    // The world's clocks stand still while it is frozen, and so do its sounds.
    if (mixer) mixer->HoldAll(world.frozen());
    if (world.frozen()) {
        HandInputToOverlay(world);
    } else {
        HandOffInput(world);
    }
    return true;
}

void SdlFrontEnd::EndFrame(World& world) {
    // This comes before the screenshot test because it may set closing, and then the current frame
    // is the last one to capture.
    ActOnApplicationRequests(world);
    // A frozen world draws nothing itself; its last frame is drawn again (nothing in it moves)
    // with the overlay on top.
    if (world.frozen() && renderer) renderer->Draw(world);
    // IsLastFrame is already true during the final frame, since BeginFrame has counted it. A
    // failed write leaves screenshotWritten false, so Close warns about it.
    if (options.screenshot && !screenshotWritten && (IsLastFrame() || world.quitRequested() || closing)) {
        const glm::ivec2 size = glWindow->DrawableSize();
        glDisable(GL_SCISSOR_TEST);
        // The pixels are read before Present, as the back buffer's contents are undefined after a
        // swap.
        shot = PixelImage::ReadFramebuffer(0, 0, size.x, size.y);
        screenshotWritten = shot.WritePng(*options.screenshot);
        if (screenshotWritten) log::Info("screenshot written to {}", options.screenshot->string());
    }
    glWindow->Present();
}

void SdlFrontEnd::ActOnApplicationRequests(World& world) {
    // Runs even when the world has no ApplicationService, so it stays above the early return.
    linkOpener.ReapEnded();
    ApplicationService* service = world.GetService<ApplicationService>();
    if (!service) return;
    for (const std::string& url : service->App().TakeOpenedUrls()) linkOpener.Open(url);
    // The next BeginFrame raises pause and ends the loop, as a close of the window does.
    if (service->App().QuitRequested()) closing = true;
}

void SdlFrontEnd::Close(World& world) {
    if (options.screenshot && !screenshotWritten) {
        log::Warn("no screenshot: the window closed before the last frame was drawn");
    }
    // The renderer's GL objects go with the context: the world's renderer becomes a null one.
    if (renderer) RenderService::Of(world).SetRenderer(std::make_unique<NullSceneRenderer>());
    // Both pointers are only borrowed, so clearing them frees nothing. The window is released
    // last, after the GL renderer has been replaced.
    renderer = nullptr;
    mixer = nullptr;
    glWindow.reset();
}

void SdlFrontEnd::PollEvents(World& world) {
    SDL_Event event;
    // Drains the whole SDL queue, so a close does not stop later events from being recorded.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            closing = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(world, event);
        } else {
            RecordInput(event);
        }
    }
}

void SdlFrontEnd::HandleWindowEvent(World& world, const SDL_Event& event) {
    if (event.window.windowID != glWindow->windowId()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            Pause(world);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            Resume(world);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closing = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            WindowEvent resized;
            resized.kind = WindowEventKind::Resize;
            // SDL timestamps are in milliseconds: 1500 becomes 1.5 seconds.
            resized.seconds = event.window.timestamp / 1000.0;
            resized.size = glWindow->DrawableSize();
            frameEvents.Push(resized);
            UpdateScreen(world);
            break;
        }
        default:
            break;
    }
}

void SdlFrontEnd::Pause(World& world) {
    // A pause raised elsewhere leaves pausedByWindow false, so regaining focus will not lift it.
    // Losing focus and then minimising pauses once, as the second call returns here.
    if (world.applicationPaused()) return;
    pausedByWindow = true;
    world.SetApplicationPaused(true);
}

void SdlFrontEnd::Resume(World& world) {
    // Only a pause the window raised is the window's to lift (a frozen overlay keeps its own).
    if (!pausedByWindow) return;
    // The flag is dropped even when the world is frozen and stays paused, so a later focus gain
    // does nothing.
    pausedByWindow = false;
    if (world.applicationPaused() && !world.frozen()) world.SetApplicationPaused(false);
}

void SdlFrontEnd::ApplySettings(World& world) {
    // Zero and negative counts both mean no vertical sync. appliedSwapInterval starts at -1, which
    // no interval can equal, so the first call sets it and later calls act only on a change.
    const int interval = world.settings().vSyncCount > 0 ? world.settings().vSyncCount : 0;
    if (interval != appliedSwapInterval) {
        glWindow->SetSwapInterval(interval);
        appliedSwapInterval = interval;
    }
}

void SdlFrontEnd::UpdateScreen(World& world) {
    const glm::ivec2 size = glWindow->DrawableSize();
    world.screen().width = size.x;
    world.screen().height = size.y;
    const int display = SDL_GetWindowDisplayIndex(glWindow->sdlWindow());
    float dpi = 0.0f;
    // When the display or its DPI cannot be read, the world keeps the dpi it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        // SDL reports the display's DPI in screen coordinates; the game measures in drawable pixels.
        const glm::ivec2 windowSize = glWindow->WindowSize();
        // A 720-wide window with a 1440-pixel drawable on a 96 DPI display gives 192. A zero
        // window width skips the scaling to avoid dividing by zero.
        world.screen().dpi = windowSize.x > 0 ? dpi * static_cast<float>(size.x) / static_cast<float>(windowSize.x) : dpi;
    }
}

}  // namespace engine::gl
