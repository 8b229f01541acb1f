/*
 * Turns a text request into placed lines and runs. Lay lets TextLines break the text, asks
 * LineBuilder for each line's runs, stacks the lines from the top and aligns them once the widest
 * is known. LineBuilder splits the font pieces where the bidirectional level changes, puts the
 * runs in display order and only then gives them their x positions. Levels are worked out once per
 * paragraph and sliced per line, because the direction of characters can depend on text that
 * wrapped to another line.
 */
#include "engine/render/gl/TextLayout.h"

#include "engine/render/gl/TextFontMeasure.h"

#include <fribidi.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::gl {

namespace {

// Both vectors are indexed from the paragraph's first code point, not from the start of the text.
struct ParagraphLevels final {
    std::vector<FriBidiLevel> levels;  // per code point of the paragraph
    std::vector<FriBidiCharType> types;
    FriBidiLevel base = 0;
};

ParagraphLevels BidiLevels(std::u32string_view text) {
    ParagraphLevels out;
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiBracketType> brackets(text.size());
    out.types.resize(text.size());
    out.levels.resize(text.size());
    fribidi_get_bidi_types(chars.data(), n, out.types.data());
    // Needs the types filled in by the call before it.
    fribidi_get_bracket_types(chars.data(), n, out.types.data(), brackets.data());
    // A neutral base asks FriBidi to find the direction from the text's first strong character;
    // the call below writes the direction it found back into `base`.
    FriBidiParType base = FRIBIDI_PAR_ON;
    // Zero means failure. All levels and the base are then 0, so the text is treated as
    // left-to-right in logical order.
    if (fribidi_get_par_embedding_levels_ex(out.types.data(), brackets.data(), n, &base, out.levels.data()) == 0) {
        std::fill(out.levels.begin(), out.levels.end(), FriBidiLevel{0});
        return out;
    }
    out.base = FRIBIDI_DIR_TO_LEVEL(base);
    return out;
}

// Adding 0.5 before the truncating conversion rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and
// 1.0 gives 255.5, cut to 255.
glm::u8vec4 Bytes(const glm::vec4& colour) { return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Rule L2 on whole runs: from the highest level down to the lowest odd one, every stretch of runs
// at that level or above is reversed.
void ReorderForDisplay(std::vector<TextRun>& runs, std::vector<int>& runLevels) {
    if (runs.empty()) return;
    const int maxLevel = *std::max_element(runLevels.begin(), runLevels.end());
    // Stays above maxLevel when no level is odd, so the loop below does not run and purely
    // left-to-right lines keep their order.
    int lowestOdd = maxLevel + 1;
    for (const int level : runLevels) {
        if (level & 1) lowestOdd = std::min(lowestOdd, level);
    }
    // Runs A B C D E at levels 0 1 2 1 0: level 2 reverses C alone, level 1 reverses B C D, giving
    // A D C B E. Only the order of the runs changes, not the text inside them.
    for (int level = maxLevel; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runLevels[i] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < runs.size() && runLevels[end] >= level) ++end;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(end));
            // The levels must move along with their runs, or the next lower level would compare
            // against the wrong ones.
            std::reverse(runLevels.begin() + static_cast<std::ptrdiff_t>(i), runLevels.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
}

// Keeps references to the lines and the measure, so both must outlive it. One builder serves all
// lines of a text, so a paragraph wrapped over several lines has its levels computed once.
class LineBuilder final {
public:
    LineBuilder(const engine::TextLines& lines, const TextFontMeasure& measure) : lines(lines), measure(measure) {}

    // The runs of one line, in display order, with their widths and places.
    std::vector<TextRun> Runs(const engine::TextLineRange& line, int index) {
        const ParagraphLevels& paragraph = LevelsOf(line.paragraph);
        const std::size_t offset = lines.paragraphs[line.paragraph].begin;
        // Line positions count from the start of the text, levels from the start of the paragraph:
        // with a paragraph at 10, a line from 14 to 20 takes entries 4 to 9.
        std::vector<FriBidiLevel> levels(paragraph.levels.begin() + static_cast<std::ptrdiff_t>(line.begin - offset),
                                         paragraph.levels.begin() + static_cast<std::ptrdiff_t>(line.end - offset));
        // White space at the end of a line goes back to the paragraph's level (rule L1), so it
        // stays at the end.
        for (std::size_t i = levels.size(); i-- > 0 && FRIBIDI_IS_SPACE(paragraph.types[line.begin - offset + i]);) {
            // In a right-to-left paragraph (base 1), a space after a closing Latin word at level 2
            // drops to 1 and so lands at the line's left edge.
            levels[i] = paragraph.base;
        }
        std::vector<TextRun> runs;
        std::vector<int> runLevels;
        const engine::TextCodePoints& text = lines.text;
        for (const TextPiece& piece : measure.Pieces(text, line.begin, line.end)) {
            const glm::u8vec4 colour = Bytes(text.StyleAt(piece.begin).color);
            for (std::size_t i = piece.begin; i < piece.end; ++i) {
                const int level = levels[i - line.begin];
                // The first test also keeps back() from being called while runLevels is still
                // empty.
                if (i == piece.begin || runLevels.back() != level) {
                    runs.push_back(TextRun{{}, piece.font, piece.script, (level & 1) != 0, colour, index, 0, 0});
                    runLevels.push_back(level);
                }
                runs.back().text.push_back(text.text[i]);
            }
        }
        ReorderForDisplay(runs, runLevels);
        // Must follow the reordering, since each run starts where the one shown to its left ends.
        int x = 0;
        for (TextRun& run : runs) {
            run.x = x;
            run.width = TextFontMeasure::ShapedWidth(*run.font, run.text, run.rightToLeft, run.script);
            x += run.width;
        }
        return runs;
    }

private:
    // Fills a paragraph's slot on first use. The vector is sized once, so the returned reference
    // stays valid while other paragraphs are filled in.
    const ParagraphLevels& LevelsOf(std::size_t paragraph) {
        if (levels.size() != lines.paragraphs.size()) levels.resize(lines.paragraphs.size());
        auto& slot = levels[paragraph];
        if (!slot) {
            const engine::TextParagraph range = lines.paragraphs[paragraph];
            slot = BidiLevels(std::u32string_view(lines.text.text).substr(range.begin, range.end - range.begin));
        }
        return *slot;
    }

    const engine::TextLines& lines;
    const TextFontMeasure& measure;
    std::vector<std::optional<ParagraphLevels>> levels;
};

}  // namespace

LaidOutText TextLayout::Lay(FontLibrary& fonts, const TextRequest& request) {
    LaidOutText out;
    // Without any face there is nothing to lay out, and the result has no lines and zero size.
    if (fonts.Chain(request.chain, std::max(request.pixelSize, 1)).empty()) return out;
    const TextFontMeasure measure(fonts, request.chain);
    const engine::TextLines lines = engine::TextLines::Lay(request.Settings(), measure);
    out.pixelSize = lines.fontSize;
    LineBuilder builder(lines, measure);
    int top = 0;
    for (std::size_t index = 0; index < lines.lines.size(); ++index) {
        const engine::TextLineRange& source = lines.lines[index];
        std::vector<TextRun> runs = builder.Runs(source, static_cast<int>(index));
        // Asked for the line's range and not its runs, so a line without characters still gets the
        // height of its style's first face.
        const TextLineMetrics metrics = measure.Metrics(lines.text, source.begin, source.end);
        TextLine line;
        line.top = top;
        line.ascent = metrics.ascent;
        line.height = metrics.ascent + metrics.descent;
        // The runs are in display order, so the last one ends at the line's right edge.
        line.width = runs.empty() ? 0 : runs.back().x + runs.back().width;
        top += line.height;
        out.width = std::max(out.width, line.width);
        out.lines.push_back(line);
        out.runs.insert(out.runs.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
    }
    out.height = top;
    // A second pass, because the room beside a line depends on the widest one. With widths 100 and
    // 60 the shorter line has 40 to spare and starts at 0, 20 or 40.
    for (TextLine& line : out.lines) {
        const int room = out.width - line.width;
        line.left = request.align == TextAlign::Left ? 0 : request.align == TextAlign::Centre ? room / 2 : room;
    }
    // Lines holding no visible width still add up a height; zeroing it makes the whole text count
    // as empty.
    if (out.width == 0) out.height = 0;
    return out;
}

}  // namespace engine::gl
