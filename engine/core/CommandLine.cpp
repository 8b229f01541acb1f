/*
 * Turns the argument words into a LaunchOptions value, or into the text of the first error met.
 * One pass splits --name=value, matches the name and, for options that need one, fetches the value
 * through a shared lambda that may also consume the following word. Number text goes through small
 * helpers that return nothing unless the whole text is acceptable. Rules that join several options
 * wait until the pass is over, so they hold in whatever order the options were given. A repeated
 * option overwrites its earlier value. Paths are stored as given, without looking at the disk.
 */
#include "engine/core/CommandLine.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace engine {

namespace {
// Gives a number only when it fills the whole text and fits the type: "12" gives 12, while "12x",
// " 12", "+12" and "" give nothing. A minus sign is accepted for signed types only, so "-1" parses
// as a count but not as a seed.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character without an error, so "60fps" yields 60 with
    // end before "fps"; comparing end catches that.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
    const auto value = ParseWhole<std::int64_t>(text);
    if (!value || *value < 1) return std::nullopt;
    return value;
}

// A word after an option that starts with "-" is the next option, not the first one's value (a
// value of that shape is given as --name=value).
bool LooksLikeOption(std::string_view word) { return word.size() > 1 && word.front() == '-'; }
}  // namespace

std::variant<LaunchOptions, std::string> CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    // Skips the program name. With argc 0 both ends are argv itself, so the list is empty rather
    // than starting past its end.
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=' only, so --data-dir=/a=b keeps the value /a=b.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        std::optional<std::string> refused;
        // The option's value: inline, or the next word unless that is an option itself.
        const auto value = [&](std::string_view needs) -> std::optional<std::string_view> {
            // An inline value is taken whatever it looks like, even empty or starting with "-".
            if (inlineValue) return inlineValue;
            // Moving i on consumes the word, so the loop does not read it again as an option. A
            // lone "-" counts as a value.
            if (i + 1 < args.size() && !LooksLikeOption(args[i + 1])) return args[++i];
            refused = "option " + std::string(name) + " needs " + std::string(needs);
            // A next word still present here was turned down for looking like an option, as in
            // --data-dir --headless, so the message names it.
            if (i + 1 < args.size()) *refused += ", not the option '" + std::string(args[i + 1]) + "'";
            return std::nullopt;
        };
        if (name == "--headless" || name == "--help" || name == "-h") {
            if (inlineValue) return "option " + std::string(name) + " takes no value";
            (name == "--headless" ? options.headless : options.help) = true;
        } else if (name == "--screenshot" || name == "--ui-rects") {
            const auto file = value("a file name");
            if (!file) return *refused;
            // --screenshot= gets through the lambda as an empty value, so emptiness is tested
            // separately.
            if (file->empty()) return "option " + std::string(name) + " needs a file name";
            (name == "--screenshot" ? options.screenshot : options.uiRects) = std::filesystem::path(std::string(*file));
        } else if (name == "--data-dir" || name == "--assets-dir") {
            const auto dir = value("a folder");
            if (!dir) return *refused;
            if (dir->empty()) return "option " + std::string(name) + " needs a folder";
            (name == "--data-dir" ? options.dataDir : options.assetsDir) = std::filesystem::path(std::string(*dir));
        } else if (name == "--frames") {
            constexpr std::string_view kNeeds = "a whole number of at least 1";
            const auto text = value(kNeeds);
            if (!text) return *refused;
            options.frames = ParseCount(*text);
            if (!options.frames) return "option --frames needs " + std::string(kNeeds);
        } else if (name == "--seed") {
            constexpr std::string_view kNeeds = "a whole number from 0 to 18446744073709551615";
            const auto text = value(kNeeds);
            if (!text) return *refused;
            options.seed = ParseWhole<std::uint64_t>(*text);
            if (!options.seed) return "option --seed needs " + std::string(kNeeds);
        } else {
            // Quotes args[i] rather than name, which has already lost any =value part.
            return "unknown argument '" + std::string(args[i]) + "'";
        }
    }
    // Asking for help lifts the need for a frame count.
    if (options.headless && !options.frames && !options.help) return "--headless needs --frames N";
    if (options.headless && options.screenshot) return "--screenshot needs the window (leave out --headless)";
    return options;
}

std::string CommandLine::Usage() {
    return "usage: quil-vantor [--data-dir DIR] [--assets-dir DIR] [--frames N] [--screenshot FILE] [--headless]\n"
           "                   [--seed N] [--ui-rects FILE]\n"
           "  --data-dir DIR    profile, settings and log (default $XDG_DATA_HOME/quil-vantor)\n"
           "  --assets-dir DIR  the game's data (default: found beside the executable)\n"
           "  --headless        no window and no sound: N frames of 1/60 s, as fast as possible\n"
           "  --frames N        quit after N frames\n"
           "  --screenshot FILE write the window's last frame as a PNG when the game ends\n"
           "  --seed N          draw the launch's random numbers from seed N (to repeat a launch;\n"
           "                    the log's start line names the seed of every launch)\n"
           "  --ui-rects FILE   diagnostic: keep the screen rectangle of every active interactable\n"
           "                    widget, by object path, in FILE (JSON, rewritten when they change)\n"
           "a value that starts with '-' is written --name=value\n"
           "without --headless the game opens a window (720 x 1280), which needs a display\n";
}

}  // namespace engine
