// The SDL input events the window records for the engine (see WindowEvent), and their hand-off
// to the input service.
#include "engine/render/gl/SdlFrontEnd.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/FreezeOverlay.h"

#include <SDL.h>

#include <optional>
#include <string_view>

namespace engine::gl {

namespace {

// SDL's keys to the game's; the game reads only the keys KeyCode lists. The phone's back button
// is the back key, as Escape is.
std::optional<KeyCode> GameKey(const WindowEvent& e) {
    // This key is matched by its scancode, before any name is compared. The other keys are matched
    // by the SDL key name that RecordInput stored, so both fields have to be filled for a key
    // event.
    if (e.scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Back;
    const std::string_view sdlName = e.key;
    // The arrows need their own lines because SDL's names differ from the game's: "Left" becomes
    // LeftArrow. An empty result means a key the game does not read, and the callers below drop
    // it.
    if (sdlName == "Left") return KeyCode::LeftArrow;
    if (sdlName == "Right") return KeyCode::RightArrow;
    if (sdlName == "Up") return KeyCode::UpArrow;
    if (sdlName == "Down") return KeyCode::DownArrow;
    return KeyCodeFromName(sdlName);  // Escape, Space, Return, Backspace, letters
}

// The input service's pointer ids: 0 is the mouse, so finger n (SDL counts from 0) is n + 1.
int FingerPointerId(std::int64_t finger) { return static_cast<int>(finger & 0x3FFFFFFF) + 1; }

}  // namespace

// Walks the same pending events as HandOffInput and leaves them in place. While the overlay shows,
// it acts on releases and on the first press of a back key; without an overlay service, or with
// the overlay hidden, it does nothing.
void SdlFrontEnd::HandInputToOverlay(World& world) {
    FreezeOverlay* overlay = world.GetService<FreezeOverlay>();
    if (!overlay || !overlay->showing()) return;
    for (const WindowEvent& e : frameEvents.pending()) {
        // A lifted finger counts as much as a released left button. One tap does not count twice,
        // because RecordInput drops the mouse events SDL makes out of touches.
        const bool released = (e.kind == WindowEventKind::MouseUp && e.button == SDL_BUTTON_LEFT) || e.kind == WindowEventKind::TouchUp;
        // GameKey may return no key, and an empty optional never equals KeyCode::Back, so unmapped
        // keys fall through. Repeats are left out so that holding the key down counts as one
        // press.
        const bool back = e.kind == WindowEventKind::KeyDown && !e.repeat && GameKey(e) == KeyCode::Back;
        if (released) overlay->PressAt(e.position);
        if (back) overlay->Close();
        // Either call above may have hidden the overlay; the frame's remaining events must then
        // not reach it.
        if (!overlay->showing()) return;
    }
}

// Queues the pending events on the input service in the order they were recorded, so a press and
// its release within one frame both arrive, in that order.
void SdlFrontEnd::HandOffInput(World& world) {
    Input* input = world.GetService<Input>();
    if (!input) return;
    for (const WindowEvent& e : frameEvents.pending()) {
        switch (e.kind) {
            case WindowEventKind::KeyDown:
                // A held key makes SDL send repeated key-downs; skipping them gives the service
                // one down for each up.
                if (const auto key = GameKey(e); key && !e.repeat) input->QueueKeyDown(*key);
                break;
            case WindowEventKind::KeyUp:
                if (const auto key = GameKey(e)) input->QueueKeyUp(*key);
                break;
            case WindowEventKind::MouseDown:
                // Pointer 0 goes down and up with the left button alone, while its moves are
                // passed on whatever buttons are held.
                if (e.button == SDL_BUTTON_LEFT) input->QueuePointerDown(0, e.position);
                break;
            case WindowEventKind::MouseUp:
                if (e.button == SDL_BUTTON_LEFT) input->QueuePointerUp(0, e.position);
                break;
            case WindowEventKind::MouseMove:
                input->QueuePointerMove(0, e.position);
                break;
            case WindowEventKind::TouchDown:
                // The id is the finger's low 30 bits plus one: finger 0 becomes pointer 1, and the
                // largest result, 0x40000000, still fits an int. No finger can therefore take the
                // mouse's 0.
                input->QueuePointerDown(FingerPointerId(e.finger), e.position);
                break;
            case WindowEventKind::TouchMove:
                input->QueuePointerMove(FingerPointerId(e.finger), e.position);
                break;
            case WindowEventKind::TouchUp:
                input->QueuePointerUp(FingerPointerId(e.finger), e.position);
                break;
            case WindowEventKind::TextInput:
                input->QueueText(e.text);
                break;
            // The composition in progress stays in events() for a text field to show; the wheel
            // and resizes have no input-service call (the screen size is kept in world.screen()).
            case WindowEventKind::TextEditing:
            case WindowEventKind::MouseWheel:
            case WindowEventKind::Resize:
                break;
        }
    }
}

// Converts window coordinates (y down from the top) to drawable pixels (y up from the bottom).
// With an 800x600 window and a 1600x1200 drawable, (100, 50) becomes (200, 1200 - 100) = (200,
// 1100).
glm::vec2 SdlFrontEnd::ToDrawable(float windowX, float windowY) const {
    const glm::ivec2 drawable = glWindow->DrawableSize();
    const glm::ivec2 window = glWindow->WindowSize();
    // The two sizes differ on high-density screens. A window of zero size scales by 1 instead of
    // dividing by zero.
    const float sx = window.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(window.x) : 1.0f;
    const float sy = window.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(window.y) : 1.0f;
    return {windowX * sx, static_cast<float>(drawable.y) - windowY * sy};
}

// Translates one SDL event and pushes it to frameEvents, with pointer positions in drawable
// pixels, y up. Events of other types, and mouse events that stand for touches, return before the
// push and leave no trace.
void SdlFrontEnd::RecordInput(const SDL_Event& event) {
    WindowEvent out;
    // SDL counts in milliseconds, so 5250 becomes 5.25 seconds.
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
            // The previous position goes through the same conversion, so the delta gets the scale
            // and the flipped y too. At a scale of 2, a motion of (3, 4) in the window gives (6,
            // -8).
            const glm::vec2 before = ToDrawable(static_cast<float>(event.motion.x - event.motion.xrel),
                                                static_cast<float>(event.motion.y - event.motion.yrel));
            out.delta = out.position - before;
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            out.kind = WindowEventKind::MouseWheel;
            out.delta = {event.wheel.preciseX, event.wheel.preciseY};
            // SDL reports a flipped wheel with its signs reversed; negating gives one meaning to
            // the sign on every system.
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
            // Fractions scale straight by the drawable size, without ToDrawable. The y part
            // changes sign because SDL's grows downwards: dy 0.1 on a drawable 2000 high is -200.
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
