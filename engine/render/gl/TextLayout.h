#pragma once
// Lays out one text for drawing: tags parsed and lines broken by the UI's own lay-out (TextLines,
// so a Text measured headless and drawn in the window breaks by one rule), the widths from the
// fonts themselves (TextFontMeasure). Each paragraph gets its levels from the Unicode bidirectional
// algorithm (GNU FriBidi); each of its lines is then cut into runs of one face, script, direction
// and colour and put in display order, so a wrapped right-to-left paragraph starts at the right of
// its first line. Each run is shaped by HarfBuzz inside SDL2_ttf with its script and direction, so
// Arabic letters join and right-to-left runs read from the right. Bold and italic runs come from
// the chain's bold faces or slanted ones, <size=N> runs from faces of their size, all on the line's
// common baseline.

#include "engine/render/gl/FontLibrary.h"
#include "engine/render/gl/TextRequest.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine::gl {

struct TextRun final {
    std::u32string text;  // in logical order; shaping puts right-to-left runs in display order
    const OpenFont* font = nullptr;
    const char* script = "Zyyy";  // ISO 15924 tag given to the shaper
    bool rightToLeft = false;
    glm::u8vec4 colour{255};
    int line = 0;
    int x = 0;  // from the line's left edge, pixels
    int width = 0;
};

struct TextLine final {
    int top = 0;  // from the text's top edge, pixels
    int ascent = 0;
    int height = 0;
    int width = 0;
    int left = 0;  // where alignment puts the line
};

struct LaidOutText final {
    std::vector<TextRun> runs;  // per line, left to right as displayed
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int pixelSize = 0;  // the size drawn at (best fit's choice)
};

class TextLayout final {
public:
    static LaidOutText Lay(FontLibrary& fonts, const TextRequest& request);
};

}  // namespace engine::gl
