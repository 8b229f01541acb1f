#pragma once
// An SDL2 window with an OpenGL 3.3 core context (functions through libepoxy; the drawing code
// keeps to what OpenGL ES 3.0 also has). High-DPI aware: the drawable may be larger than the
// window's size in screen coordinates, and all drawing and pointer positions use drawable pixels.
// Owns the SDL video subsystem while it lives (SDL counts subsystem users, so windows may nest).

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::gl {

struct GlWindowOptions final {
    std::string title = "Quil Vantor";
    int width = 720;   // screen coordinates
    int height = 1280;
    bool resizable = true;
};

class GlWindow final {
public:
    // Null with `error` when there is no display or no usable GL 3.3 context.
    static std::unique_ptr<GlWindow> Open(const GlWindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    // 0 no vertical sync, 1 every blank, 2 every second one (where the driver allows).
    void SetSwapInterval(int interval);
    void MakeCurrent() const;
    void Present() const;
    unsigned windowId() const;
    SDL_Window* sdlWindow() const { return window; }

private:
    GlWindow(SDL_Window* window, void* context) : window(window), context(context) {}

    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
};

}  // namespace engine::gl
