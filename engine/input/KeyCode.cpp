/*
 * Converts between key names and KeyCode values by position: both tables follow the enum's order,
 * so an index converts to a key by a cast or an offset from A.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>

namespace engine {

namespace {
constexpr std::array<std::string_view, 8> kNamedKeys = {"LeftArrow", "RightArrow", "UpArrow", "DownArrow",
                                                        "Escape",    "Space",      "Return",  "Backspace"};
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name == "Back") return KeyCode::Back;
    for (std::size_t i = 0; i < kNamedKeys.size(); ++i) {
        if (kNamedKeys[i] == name) return static_cast<KeyCode>(i);
    }
    if (name.size() == 1) {
        // Only ASCII letters are folded: "c" becomes 'C', found at 2, giving A + 2.
        const char upper = (name[0] >= 'a' && name[0] <= 'z') ? static_cast<char>(name[0] - 'a' + 'A') : name[0];
        const auto at = kLetters.find(upper);
        if (at != std::string_view::npos) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(at));
    }
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    if (index < kNamedKeys.size()) return kNamedKeys[index];
    // Cannot wrap for a key in the enum, as indices below A returned above. Count gives 26, past
    // the last letter, hence "?".
    const auto letter = index - static_cast<std::size_t>(KeyCode::A);
    if (letter < kLetters.size()) return kLetters.substr(letter, 1);
    return "?";
}

}  // namespace engine
