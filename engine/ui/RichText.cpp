#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>
#include <utility>

namespace engine {

namespace {

struct NamedColour {
    std::string_view name;
    glm::vec4 value;
};
constexpr NamedColour kNamedColours[] = {
    {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},   {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},     {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.647f, 0, 1}},
    {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
};

std::optional<int> HexByte(std::string_view two) {
    int v = 0;
    const auto [end, err] = std::from_chars(two.data(), two.data() + 2, v, 16);
    if (err != std::errc() || end != two.data() + 2) return std::nullopt;
    return v;
}

std::optional<glm::vec4> ParseColour(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& named : kNamedColours) {
        if (named.name == value) return named.value;
    }
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const auto byte = HexByte(value.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        c[static_cast<int>(i)] = static_cast<float>(*byte) / 255.0f;
    }
    return c;
}

std::optional<int> ParseSize(std::string_view value) {
    int v = 0;
    const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (err != std::errc() || end != value.data() + value.size() || v <= 0) return std::nullopt;
    return v;
}

// Walks the string, keeping a stack per style; calls `emit` for each stretch of plain text.
template <class Emit>
void Walk(std::string_view text, glm::vec4 baseColor, int baseSize, Emit&& emit) {
    std::vector<glm::vec4> colours{baseColor};
    std::vector<int> sizes{baseSize};
    int bold = 0;
    int italic = 0;
    std::size_t i = 0;
    std::string pending;
    const auto flush = [&] {
        if (!pending.empty()) emit(std::exchange(pending, {}), colours.back(), bold > 0, italic > 0, sizes.back());
    };
    while (i < text.size()) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending += text[i++];
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag.starts_with("color=")) {
            const auto c = ParseColour(tag.substr(6));
            if (c) { flush(); colours.push_back(*c); } else { known = false; }
        } else if (tag.starts_with("size=")) {
            const auto s = ParseSize(tag.substr(5));
            if (s) { flush(); sizes.push_back(*s); } else { known = false; }
        } else if (tag == "/color" && colours.size() > 1) { flush(); colours.pop_back(); }
        else if (tag == "/size" && sizes.size() > 1) { flush(); sizes.pop_back(); }
        else if (tag == "b") { flush(); ++bold; }
        else if (tag == "/b" && bold > 0) { flush(); --bold; }
        else if (tag == "i") { flush(); ++italic; }
        else if (tag == "/i" && italic > 0) { flush(); --italic; }
        else { known = false; }
        if (known) {
            i = close + 1;
        } else {
            pending += text[i++];
        }
    }
    flush();
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, glm::vec4 baseColor, int baseSize) {
    std::vector<TextRun> runs;
    Walk(text, baseColor, baseSize, [&](std::string piece, glm::vec4 colour, bool bold, bool italic, int size) {
        runs.push_back({std::move(piece), colour, bold, italic, size});
    });
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    Walk(text, glm::vec4(1.0f), 1, [&](const std::string& piece, glm::vec4, bool, bool, int) { out += piece; });
    return out;
}

}  // namespace engine
