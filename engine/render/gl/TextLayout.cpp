#include "engine/render/gl/TextLayout.h"

#include "engine/render/gl/Utf32.h"
#include "engine/ui/RichText.h"

#include <SDL_ttf.h>
#include <fribidi.h>

#include <glm/common.hpp>

#include <algorithm>

namespace engine::gl {

namespace {

// The text without its tags, with the colour of each code point (the UI's own tag grammar, so a
// Text and its drawing agree on what a tag is). Bold, italic and size tags are not drawn yet.
struct ColouredText {
    std::u32string text;
    std::vector<glm::u8vec4> colours;
};

ColouredText Colour(const std::string& source, const glm::u8vec4& base) {
    ColouredText out;
    for (const engine::TextRun& run : engine::RichText::Parse(source, glm::vec4(base) / 255.0f, 0)) {
        const std::u32string text = utf32::Decode(run.text);
        const glm::u8vec4 colour(glm::clamp(run.color, 0.0f, 1.0f) * 255.0f + 0.5f);
        out.text += text;
        out.colours.insert(out.colours.end(), text.size(), colour);
    }
    return out;
}

// Script tags of the scripts the game's languages use; "Zyyy" (common) and "Zinh" (inherited:
// combining marks) take their neighbours' script.
const char* ScriptOf(char32_t c) {
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x200C || c == 0x200D) {
        return "Zinh";
    }
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
        return (c >= 0x0660 && c <= 0x0669) ? "Zyyy" : "Arab";
    }
    if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return "Hang";
    if (c >= 0x3040 && c <= 0x309F) return "Hira";
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return "Kana";
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x3FFFF)) {
        return "Hani";
    }
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) ||
        (c >= 0x1E00 && c <= 0x1EFF)) {
        return "Latn";
    }
    return "Zyyy";
}

bool IsStrongScript(const char* script) { return script[0] != 'Z'; }

// Per code point: the script, with common and inherited ones taking the script before them (or,
// at the start of the line, the first one after).
std::vector<const char*> ResolveScripts(const std::u32string& text) {
    std::vector<const char*> scripts(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) scripts[i] = ScriptOf(text[i]);
    const char* last = nullptr;
    for (auto& s : scripts) {
        if (IsStrongScript(s)) last = s;
        else if (last) s = last;
    }
    const char* next = "Zyyy";
    for (auto it = scripts.rbegin(); it != scripts.rend(); ++it) {
        if (IsStrongScript(*it)) next = *it;
        else *it = next;
    }
    return scripts;
}

bool KeepsNeighbourFont(char32_t c) {
    const char* script = ScriptOf(c);
    return !IsStrongScript(script);
}

const OpenFont* ChooseFont(const std::vector<const OpenFont*>& chain, char32_t c, const OpenFont* previous) {
    if (previous && KeepsNeighbourFont(c) && FontLibrary::Provides(*previous, c)) return previous;
    for (const OpenFont* font : chain) {
        if (FontLibrary::Provides(*font, c)) return font;
    }
    return previous ? previous : chain.front();
}

std::vector<FriBidiLevel> BidiLevels(const std::u32string& text) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
        return levels;
    }
    // Trailing white space goes back to the paragraph's level (rule L1), so it stays at the end.
    const FriBidiLevel baseLevel = FRIBIDI_DIR_TO_LEVEL(base);
    for (std::size_t i = text.size(); i-- > 0 && FRIBIDI_IS_SPACE(types[i]);) levels[i] = baseLevel;
    return levels;
}

void SetShaping(const OpenFont& font, bool rightToLeft, const char* script) {
    TTF_SetFontDirection(font.font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font.font, script);
}

int RunWidth(const TextRun& run) {
    SetShaping(*run.font, run.rightToLeft, run.script);
    int w = 0, h = 0;
    const std::string utf8 = utf32::Encode(run.text);
    if (TTF_SizeUTF8(run.font->font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Runs of one line in logical order, then reordered for display (rule L2 on whole runs).
std::vector<TextRun> LineRuns(const std::u32string& text, const std::vector<glm::u8vec4>& colours,
                              const std::vector<const OpenFont*>& chain, int line) {
    std::vector<TextRun> runs;
    if (text.empty() || chain.empty()) return runs;
    const auto levels = BidiLevels(text);
    const auto scripts = ResolveScripts(text);
    std::vector<int> runLevels;
    const OpenFont* previous = nullptr;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const OpenFont* font = ChooseFont(chain, text[i], previous);
        previous = font;
        const glm::u8vec4 colour = colours[i];
        const bool rtl = (levels[i] & 1) != 0;
        if (runs.empty() || runs.back().font != font || runs.back().colour != colour || runLevels.back() != levels[i] ||
            std::string_view(runs.back().script) != scripts[i]) {
            runs.push_back(TextRun{{}, font, scripts[i], rtl, colour, line, 0, 0});
            runLevels.push_back(levels[i]);
        }
        runs.back().text.push_back(text[i]);
    }
    const int maxLevel = *std::max_element(runLevels.begin(), runLevels.end());
    int lowestOdd = maxLevel + 1;
    for (const int level : runLevels) {
        if (level & 1) lowestOdd = std::min(lowestOdd, level);
    }
    for (int level = maxLevel; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runLevels[i] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < runs.size() && runLevels[end] >= level) ++end;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(end));
            std::reverse(runLevels.begin() + static_cast<std::ptrdiff_t>(i), runLevels.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return runs;
}

}  // namespace

LaidOutText TextLayout::Lay(FontLibrary& fonts, const TextRequest& request) {
    LaidOutText out;
    const auto& chain = fonts.Chain(request.chain, std::max(request.pixelSize, 1));
    if (chain.empty()) return out;
    const ColouredText rich = Colour(request.text, request.colour);
    std::size_t start = 0;
    int lineIndex = 0;
    int top = 0;
    while (start <= rich.text.size()) {
        std::size_t end = rich.text.find(U'\n', start);
        if (end == std::u32string::npos) end = rich.text.size();
        std::u32string lineText = rich.text.substr(start, end - start);
        std::vector<glm::u8vec4> lineColours(rich.colours.begin() + static_cast<std::ptrdiff_t>(start),
                                                            rich.colours.begin() + static_cast<std::ptrdiff_t>(end));
        if (!lineText.empty() && lineText.back() == U'\r') {
            lineText.pop_back();
            lineColours.pop_back();
        }
        auto runs = LineRuns(lineText, lineColours, chain, lineIndex);
        TextLine line;
        line.top = top;
        int descent = 0;
        const auto measureFont = [&](const OpenFont& font) {
            line.ascent = std::max(line.ascent, TTF_FontAscent(font.font));
            descent = std::max(descent, -TTF_FontDescent(font.font));
        };
        measureFont(*chain.front());
        for (TextRun& run : runs) {
            run.x = line.width;
            run.width = RunWidth(run);
            line.width += run.width;
            measureFont(*run.font);
        }
        line.height = line.ascent + descent;
        top += line.height;
        out.width = std::max(out.width, line.width);
        out.lines.push_back(line);
        out.runs.insert(out.runs.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
        ++lineIndex;
        start = end + 1;
    }
    out.height = top;
    for (TextLine& line : out.lines) {
        const int room = out.width - line.width;
        line.left = request.align == TextAlign::Left ? 0 : request.align == TextAlign::Centre ? room / 2 : room;
    }
    if (out.width == 0) out.height = 0;
    return out;
}

}  // namespace engine::gl
