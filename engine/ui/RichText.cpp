/*
 * Splits marked-up text into styled runs in one left-to-right walk, shared by Parse, which
 * collects the runs, and Strip, which keeps just their text. Walk gathers plain characters in
 * `pending` and flushes them under the current style before a tag changes it. Colours and sizes
 * are stacks with the base style at the bottom, while bold and italic are counters, so a closing
 * tag brings back what was in force outside it. Tags it does not recognise stay in the text.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Log.h"
#include "engine/ui/TextColourNames.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

std::optional<int> HexDigits(std::string_view digits) {
    int v = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is checked to reject input such as "1g".
    if (err != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return v;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; a missing alpha is opaque.
std::optional<glm::vec4> ParseHex(std::string_view value) {
    if (value.empty() || value[0] != '#') return std::nullopt;
    const std::string_view digits = value.substr(1);
    const std::size_t per = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * per && digits.size() != 4 * per) return std::nullopt;
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i * per < digits.size(); ++i) {
        const auto v = HexDigits(digits.substr(i * per, per));
        if (!v) return std::nullopt;
        // A single digit stands for itself doubled, which is a multiplication by 17: "8" is 8 * 17
        // = 136, the same as "88".
        c[static_cast<int>(i)] = static_cast<float>(per == 1 ? *v * 17 : *v) / 255.0f;
    }
    return c;
}

std::optional<glm::vec4> ParseColour(std::string_view value) {
    // The length check stops a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (auto named = TextColourNames::Find(value)) return named;
    return ParseHex(value);
}

std::optional<int> ParseSize(std::string_view value) {
    int v = 0;
    const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (err != std::errc() || end != value.data() + value.size() || v <= 0) return std::nullopt;
    return v;
}

// Walks the string, keeping a stack per style; calls `emit` for each stretch of plain text.
template <class Emit>
void Walk(std::string_view text, glm::vec4 baseColor, int baseSize, float sizeTagScale, Emit&& emit) {
    std::vector<glm::vec4> colours{baseColor};
    std::vector<int> sizes{baseSize};
    int bold = 0;
    int italic = 0;
    std::size_t i = 0;
    std::string pending;
    const auto flush = [&] {
        // Empty stretches are not emitted, so adjacent tags produce no empty runs; the exchange
        // leaves `pending` ready for the next stretch.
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
        // A '<' inside means the '>' found belongs to a later tag: in "<color=<b>" the first part
        // stays text and <b> still works.
        if (tag.starts_with("color=") && tag.find('<') == std::string_view::npos) {
            const auto c = ParseColour(tag.substr(6));
            if (!c) log::WarnOnce("unknown colour in the text tag <" + std::string(tag) + ">; the text keeps its colour");
            flush();
            // An unreadable colour pushes the current one again, so that its closing tag pops this
            // entry and not an outer colour.
            colours.push_back(c.value_or(colours.back()));
        } else if (tag.starts_with("size=")) {
            const auto s = ParseSize(tag.substr(5));
            if (s) {
                flush();
                // Only sizes from tags are scaled, not baseSize. At scale 0.5 a size of 30 becomes
                // 15, and a result that rounds to 0 is raised to 1.
                sizes.push_back(std::max(1, static_cast<int>(std::lround(static_cast<float>(*s) * sizeTagScale))));
            } else {
                known = false;
            }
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
            // Just the '<' is taken as text and the scan resumes right after it, so a valid tag
            // further along is still found. A closing tag with nothing open also ends up here.
            pending += text[i++];
        }
    }
    flush();
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, glm::vec4 baseColor, int baseSize, float sizeTagScale) {
    std::vector<TextRun> runs;
    Walk(text, baseColor, baseSize, sizeTagScale,
         [&](std::string piece, glm::vec4 colour, bool bold, bool italic, int size) {
             runs.push_back({std::move(piece), colour, bold, italic, size});
         });
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // The style arguments are arbitrary because the callback ignores them; sharing Walk keeps the
    // result equal to Parse's runs joined together.
    Walk(text, glm::vec4(1.0f), 1, 1.0f,
         [&](const std::string& piece, glm::vec4, bool, bool, int) { out += piece; });
    return out;
}

}  // namespace engine
