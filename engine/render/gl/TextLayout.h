#pragma once
// Lays out one text for drawing: colour tags taken out (by the UI's RichText, so a Text and its
// drawing agree on the tags), lines split at '\n', each line put in display order by the Unicode
// bidirectional algorithm (GNU FriBidi), and cut into runs of one font, one script, one direction
// and one colour. Each run's font is the first face of the chain holding its characters (spaces,
// digits and marks stay with their neighbours' font when it has them), and each run is shaped by
// HarfBuzz inside SDL2_ttf with its script and direction, so Arabic letters join and right-to-left
// runs read from the right. Bold, italic and size tags are parsed but not drawn yet.

#include "engine/render/gl/FontLibrary.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine::gl {

enum class TextAlign { Left, Centre, Right };

// Everything that decides a text's pixels; the text cache is keyed by it.
struct TextRequest final {
    std::string text;  // UTF-8 with rich-text colour tags
    std::string chain = "latin";
    int pixelSize = 32;
    glm::u8vec4 colour{255};  // of the text outside colour tags
    TextAlign align = TextAlign::Left;
};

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
};

class TextLayout final {
public:
    static LaidOutText Lay(FontLibrary& fonts, const TextRequest& request);
};

}  // namespace engine::gl
