#pragma once
// A font as a Text refers to it: the name of an entry of the game's font list (assets), which the
// renderer resolves to its fallback chain. The language lists hand these out per language.

#include <string>

namespace engine {

struct Font final {
    std::string name;
    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace engine
