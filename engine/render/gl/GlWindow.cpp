/*
 * Opens an SDL window with its OpenGL context, checks both, and wraps the few SDL calls needed
 * afterwards. Open builds up in order: subsystem, attributes, window, context, then the version
 * check. A failure before the GlWindow object exists undoes by hand what was made so far; after
 * that the destructor does it. Present and the swap interval act on the context that is current,
 * so MakeCurrent comes first.
 */
#include "engine/render/gl/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string_view>

namespace engine::gl {

namespace {
// SDL falls back to a driver that shows nothing when there is no display; a player would see no
// window, so that counts as no display unless SDL_VIDEODRIVER asked for it by name.
bool ShowsNothingUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The variable may hold a comma-separated list of drivers, so the name is searched for within
    // it: "x11,dummy" counts as asking for dummy.
    return !asked || std::string_view(asked).find(name) == std::string_view::npos;
}
}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const GlWindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (ShowsNothingUnasked()) {
        // The message is put together before the subsystem is let go, because the driver's name is
        // gone once video has shut down.
        error = "no display to open a window on (SDL found only its invisible '" +
                std::string(SDL_GetCurrentVideoDriver()) + "' driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads these attributes when it makes the window and the context, so setting them any
    // later would have no effect on this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("the window cannot be made (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto result = std::unique_ptr<GlWindow>(new GlWindow(window, context));
    result->MakeCurrent();
    // epoxy reports the version as major times ten plus minor, and asks the current context for
    // it. Desktop GL needs 33; an OpenGL ES context passes from 30, so ES 3.0 is accepted while
    // desktop 3.2 is refused.
    if (epoxy_gl_version() < 33 && (epoxy_is_desktop_gl() || epoxy_gl_version() < 30)) {
        error = "the OpenGL context is older than 3.3";
        return nullptr;
    }
    return result;
}

GlWindow::~GlWindow() {
    // The context goes before the window it was made for, and the subsystem both depend on goes
    // last.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::WindowSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void GlWindow::SetSwapInterval(int interval) {
    // A refused interval, such as 2 on a driver without it, falls back to every blank; a refused 0
    // is left as it is.
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval != 0) SDL_GL_SetSwapInterval(1);
}

void GlWindow::MakeCurrent() const { SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)); }

void GlWindow::Present() const { SDL_GL_SwapWindow(window); }

unsigned GlWindow::windowId() const { return SDL_GetWindowID(window); }

}  // namespace engine::gl
