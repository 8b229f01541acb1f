#include "engine/core/CommandLine.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace engine {

namespace {
std::optional<std::int64_t> ParseCount(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}
}  // namespace

std::variant<LaunchOptions, std::string> CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        if (name == "--headless" || name == "--help" || name == "-h") {
            if (inlineValue) return "option " + std::string(name) + " takes no value";
            (name == "--headless" ? options.headless : options.help) = true;
        } else if (name == "--screenshot") {
            const auto file = value();
            if (!file || file->empty()) return "option --screenshot needs a file name";
            options.screenshot = std::filesystem::path(std::string(*file));
        } else if (name == "--data-dir" || name == "--assets-dir") {
            const auto dir = value();
            if (!dir || dir->empty()) return "option " + std::string(name) + " needs a folder";
            (name == "--data-dir" ? options.dataDir : options.assetsDir) = std::filesystem::path(std::string(*dir));
        } else if (name == "--frames") {
            const auto text = value();
            const auto count = text ? ParseCount(*text) : std::nullopt;
            if (!count) return "option --frames needs a whole number of at least 1";
            options.frames = count;
        } else {
            return "unknown argument '" + std::string(args[i]) + "'";
        }
    }
    if (options.headless && !options.frames && !options.help) return "--headless needs --frames N";
    if (options.headless && options.screenshot) return "--screenshot needs the window (leave out --headless)";
    return options;
}

std::string CommandLine::Usage() {
    return "usage: quil-vantor [--data-dir DIR] [--assets-dir DIR] [--frames N] [--screenshot FILE] [--headless]\n"
           "  --data-dir DIR    profile, settings and log (default $XDG_DATA_HOME/quil-vantor)\n"
           "  --assets-dir DIR  the game's data (default: found beside the executable)\n"
           "  --headless        no window and no sound: N frames of 1/60 s, as fast as possible\n"
           "  --frames N        quit after N frames\n"
           "  --screenshot FILE write the window's last frame as a PNG when the game ends\n"
           "without --headless the game opens a window (720 x 1280), which needs a display\n";
}

}  // namespace engine
