#pragma once
// The keys the game reads: the arrows (lane changes, jump, roll), the back key, space, return and
// backspace (text entry), and the letters. Names are the ones the frame driver and the window
// front end use: "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "Escape", "Space", "Return",
// "Backspace", "A" to "Z" (a single lower-case letter is accepted too).
//
// The back key is one key whatever sends it: Escape on a keyboard and the phone's back button
// (named "Back") are both KeyCode::Escape, also spelt KeyCode::Back, so a page that closes on
// the back key reads one key.

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    LeftArrow, RightArrow, UpArrow, DownArrow, Escape, Space, Return, Backspace,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count,
    Back = Escape
};

// Null for a name that is not a key above.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

}  // namespace engine
