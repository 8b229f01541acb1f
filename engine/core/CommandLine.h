#pragma once
// Parses the game executable's command line:
//   --data-dir DIR      where the profile, settings and log live (created if missing)
//   --assets-dir DIR    where the shipped data is
//   --headless          no window, no sound; needs --frames
//   --frames N          run N frames (N >= 1), then quit
//   --screenshot FILE   in the window: write the last frame as a PNG
//   --seed N            the world's random source starts from N (0 .. 2^64-1) instead of entropy
//   --ui-rects FILE     diagnostic: the interactable widgets' screen rectangles kept in FILE
//   --help              print the usage
// Options also take the form --name=value, the only form for a value that starts with "-": a
// separate word after an option that starts with "-" is the next option, and the first one is
// refused for lacking its value. Anything else is an error, with a message saying what.

#include "engine/core/LaunchOptions.h"

#include <string>
#include <variant>

namespace engine {

class CommandLine final {
public:
    // The options, or the text of the error.
    static std::variant<LaunchOptions, std::string> Parse(int argc, const char* const* argv);
    static std::string Usage();
};

}  // namespace engine
