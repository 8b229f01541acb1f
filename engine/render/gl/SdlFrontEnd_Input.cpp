// The SDL input events the window records for the engine (see WindowEvent).
#include "engine/render/gl/SdlFrontEnd.h"

#include <SDL.h>

namespace engine::gl {

glm::vec2 SdlFrontEnd::ToDrawable(float windowX, float windowY) const {
    const glm::ivec2 drawable = glWindow->DrawableSize();
    const glm::ivec2 window = glWindow->WindowSize();
    const float sx = window.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(window.x) : 1.0f;
    const float sy = window.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(window.y) : 1.0f;
    return {windowX * sx, static_cast<float>(drawable.y) - windowY * sy};
}

void SdlFrontEnd::RecordInput(const SDL_Event& event) {
    WindowEvent out;
    out.seconds = event.common.timestamp / 1000.0;
    const glm::vec2 drawable(glWindow->DrawableSize());
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.kind = event.type == SDL_KEYDOWN ? WindowEventKind::KeyDown : WindowEventKind::KeyUp;
            out.key = SDL_GetKeyName(event.key.keysym.sym);
            out.scancode = static_cast<int>(event.key.keysym.scancode);
            out.repeat = event.key.repeat != 0;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; the touch events below are the real ones.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            out.kind = event.type == SDL_MOUSEBUTTONDOWN ? WindowEventKind::MouseDown : WindowEventKind::MouseUp;
            out.position = ToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            out.button = event.button.button;
            break;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            out.kind = WindowEventKind::MouseMove;
            out.position = ToDrawable(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            const glm::vec2 before = ToDrawable(static_cast<float>(event.motion.x - event.motion.xrel),
                                                static_cast<float>(event.motion.y - event.motion.yrel));
            out.delta = out.position - before;
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            out.kind = WindowEventKind::MouseWheel;
            out.delta = {event.wheel.preciseX, event.wheel.preciseY};
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) out.delta = -out.delta;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            out.kind = event.type == SDL_FINGERDOWN ? WindowEventKind::TouchDown
                       : event.type == SDL_FINGERUP ? WindowEventKind::TouchUp
                                                    : WindowEventKind::TouchMove;
            // Touch coordinates are fractions of the window, top-left origin.
            out.position = {event.tfinger.x * drawable.x, (1.0f - event.tfinger.y) * drawable.y};
            out.delta = {event.tfinger.dx * drawable.x, -event.tfinger.dy * drawable.y};
            out.finger = static_cast<std::int64_t>(event.tfinger.fingerId);
            break;
        case SDL_TEXTINPUT:
            out.kind = WindowEventKind::TextInput;
            out.text = event.text.text;
            break;
        case SDL_TEXTEDITING:
            out.kind = WindowEventKind::TextEditing;
            out.text = event.edit.text;
            out.editStart = event.edit.start;
            out.editLength = event.edit.length;
            break;
        default:
            return;
    }
    frameEvents.Push(std::move(out));
}

}  // namespace engine::gl
