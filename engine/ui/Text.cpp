#include "engine/ui/Text.h"

namespace engine {

std::string Text::PlainText() const { return richText ? RichText::Strip(text) : text; }

std::vector<TextRun> Text::Runs() const {
    if (!richText) return {TextRun{text, color, false, false, fontSize}};
    return RichText::Parse(text, color, fontSize);
}

}  // namespace engine
