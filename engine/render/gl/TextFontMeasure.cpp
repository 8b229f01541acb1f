/*
 * Cuts a range of code points into pieces that can each be shaped in one go, then adds up or
 * compares those pieces to answer questions of width and height. Pieces does the central work: it
 * resolves a script and picks a face per code point, and starts a new piece wherever face, style
 * run or script changes. Width shapes every piece, while Metrics and LineHeight only read the
 * faces' ascents and descents. Direction and script are state kept on the SDL_ttf font itself, so
 * ShapedWidth sets them again before each measurement.
 */
#include "engine/render/gl/TextFontMeasure.h"

#include "engine/render/gl/Utf32.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine::gl {

namespace {

// Script tags of the scripts the game's languages use; "Zyyy" (common) and "Zinh" (inherited:
// combining marks) take their neighbours' script.
const char* ScriptOf(char32_t c) {
    // Tested before the Arabic block, which contains 0x064B to 0x065F and 0x0670: the other way
    // round, these marks would come out as "Arab" instead of taking their neighbour's script.
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x200C || c == 0x200D) {
        return "Zinh";
    }
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
        // Arabic-Indic digits lie inside the block but are common, so after a Latin letter they
        // resolve to "Latn" and start no piece of their own.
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

// Works because both weak tags, "Zyyy" and "Zinh", start with Z and no other tag ScriptOf returns
// does.
bool IsStrongScript(const char* script) { return script[0] != 'Z'; }

// Per code point of [begin, end): the script, with common and inherited ones taking the script
// before them (or, at the start, the first one after).
std::vector<const char*> ResolveScripts(const std::u32string& text, std::size_t begin, std::size_t end) {
    std::vector<const char*> scripts(end - begin);
    for (std::size_t i = begin; i < end; ++i) scripts[i - begin] = ScriptOf(text[i]);
    // Forward pass: a weak entry copies the last strong script. In "(A)" the closing bracket
    // becomes "Latn" here, while the opening one has nothing before it and stays weak.
    const char* last = nullptr;
    for (auto& s : scripts) {
        if (IsStrongScript(s)) last = s;
        else if (last) s = last;
    }
    // Backward pass: only weak entries at the start are left, and they take the first strong
    // script after them. A range without any strong script ends up as "Zyyy" throughout, marks
    // included.
    const char* next = "Zyyy";
    for (auto it = scripts.rbegin(); it != scripts.rend(); ++it) {
        if (IsStrongScript(*it)) next = *it;
        else *it = next;
    }
    return scripts;
}

// The chain must not be empty, since the last resort takes its front. A weak character stays with
// the previous face even if an earlier face in the chain holds it too, so a space does not split a
// piece.
const OpenFont* ChooseFont(const std::vector<const OpenFont*>& chain, char32_t c, const OpenFont* previous) {
    if (previous && !IsStrongScript(ScriptOf(c)) && FontLibrary::Provides(*previous, c)) return previous;
    for (const OpenFont* font : chain) {
        if (FontLibrary::Provides(*font, c)) return font;
    }
    // No face holds the character, so it goes to the face already in use and does not break the
    // piece.
    return previous ? previous : chain.front();
}

}  // namespace

bool TextFontMeasure::IsRightToLeftScript(const char* script) { return std::string_view(script) == "Arab"; }

// Changes the underlying TTF_Font although the OpenFont is const. The setting lasts until the next
// call, so code that shapes with a shared font must call this right before.
void TextFontMeasure::SetShaping(const OpenFont& font, bool rightToLeft, const char* script) {
    TTF_SetFontDirection(font.font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font.font, script);
}

int TextFontMeasure::ShapedWidth(const OpenFont& font, std::u32string_view text, bool rightToLeft, const char* script) {
    SetShaping(font, rightToLeft, script);
    int w = 0, h = 0;
    const std::string utf8 = utf32::Encode(text);
    // A run that cannot be measured counts as zero wide.
    if (TTF_SizeUTF8(font.font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

const std::vector<const OpenFont*>& TextFontMeasure::ChainFor(const engine::TextRun& style) const {
    return fonts.StyledChain(chain, std::max(style.size, 1), style.bold, style.italic);
}

std::vector<TextPiece> TextFontMeasure::Pieces(const engine::TextCodePoints& text, std::size_t begin,
                                               std::size_t end) const {
    std::vector<TextPiece> pieces;
    end = std::min(end, text.size());
    if (begin >= end) return pieces;
    const auto scripts = ResolveScripts(text.text, begin, end);
    const OpenFont* previous = nullptr;
    std::uint32_t previousRun = text.runOf[begin];
    for (std::size_t i = begin; i < end; ++i) {
        const std::uint32_t run = text.runOf[i];
        const auto& faces = ChainFor(text.runs[run]);
        // One style without faces empties the result for the whole range, not just for its own
        // characters.
        if (faces.empty()) return {};
        // A neighbour's face is only kept within one style: another style has other faces.
        const OpenFont* font = ChooseFont(faces, text.text[i], run == previousRun ? previous : nullptr);
        const char* script = scripts[i - begin];
        if (pieces.empty() || pieces.back().font != font || run != previousRun ||
            std::string_view(pieces.back().script) != script) {
            // Starts empty at i; the line after the condition extends it to i + 1, so the pieces
            // cover the range without gaps or overlaps.
            pieces.push_back({i, i, font, script});
        }
        pieces.back().end = i + 1;
        previous = font;
        previousRun = run;
    }
    return pieces;
}

float TextFontMeasure::Width(const engine::TextCodePoints& text, std::size_t begin, std::size_t end) const {
    int width = 0;
    for (const TextPiece& piece : Pieces(text, begin, end)) {
        const std::u32string_view part(text.text.data() + piece.begin, piece.end - piece.begin);
        width += ShapedWidth(*piece.font, part, IsRightToLeftScript(piece.script), piece.script);
    }
    return static_cast<float>(width);
}

TextLineMetrics TextFontMeasure::Metrics(const engine::TextCodePoints& text, std::size_t begin, std::size_t end) const {
    TextLineMetrics metrics;
    const auto include = [&](const OpenFont& font) {
        metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(font.font));
        // SDL_ttf reports the descent as a negative number below the baseline: -7 becomes 7 here.
        metrics.descent = std::max(metrics.descent, -TTF_FontDescent(font.font));
    };
    // Every line is at least as high as its chain's first face, whatever faces its characters use.
    if (const auto& faces = ChainFor(text.StyleAt(begin)); !faces.empty()) include(*faces.front());
    for (const TextPiece& piece : Pieces(text, begin, end)) {
        include(*piece.font);
        include(*ChainFor(text.StyleAt(piece.begin)).front());
    }
    return metrics;
}

float TextFontMeasure::LineHeight(const engine::TextCodePoints& text, std::size_t begin, std::size_t end) const {
    const TextLineMetrics metrics = Metrics(text, begin, end);
    return static_cast<float>(metrics.ascent + metrics.descent);
}

}  // namespace engine::gl
