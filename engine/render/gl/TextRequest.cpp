#include "engine/render/gl/TextRequest.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

glm::u8vec4 OpaqueBytes(const glm::vec4& colour) {
    const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b), 255};
}

TextAlign HorizontalOf(Alignment a) {
    const float x = AlignmentFraction(a).x;
    return x < 0.25f ? TextAlign::Left : (x > 0.75f ? TextAlign::Right : TextAlign::Centre);
}

}  // namespace

TextRequest TextRequest::For(const engine::Text& text, float canvasScale) {
    // The Text's own settings, scaled to pixels. The box is its rectangle's own size on the canvas,
    // so a text in a dialog that scales open keeps its lines while it grows.
    const engine::RectTransform* rect = text.rectTransform();
    const glm::vec2 box = rect ? rect->size() * canvasScale : glm::vec2(0.0f);
    const engine::TextSettings scaled = text.Settings(box, canvasScale);
    TextRequest request;
    request.text = text.text;
    request.chain = text.font.name.empty() ? "latin" : text.font.name;
    request.pixelSize = scaled.fontSize;
    // The alpha (and, for a gradient, the colour) multiply the drawn text, so a fade is rasterised once.
    request.colour = OpaqueBytes(text.gradient ? glm::vec4(1.0f) : text.color);
    request.align = HorizontalOf(text.alignment);
    request.richText = text.richText;
    request.sizeTagScale = canvasScale;
    request.boxWidth = scaled.boxWidth;
    request.boxHeight = scaled.boxHeight;
    request.wrap = scaled.wrap && rect;
    request.bestFit = scaled.bestFit;
    request.bestFitMinSize = scaled.bestFitMinSize;
    request.bestFitMaxSize = scaled.bestFitMaxSize;
    return request;
}

engine::TextSettings TextRequest::Settings() const {
    engine::TextSettings settings;
    settings.text = text;
    settings.richText = richText;
    settings.color = glm::vec4(colour) / 255.0f;
    settings.fontSize = std::max(pixelSize, 1);
    settings.sizeTagScale = sizeTagScale;
    settings.boxWidth = boxWidth;
    settings.boxHeight = boxHeight;
    settings.wrap = wrap;
    settings.bestFit = bestFit;
    settings.bestFitMinSize = bestFitMinSize;
    settings.bestFitMaxSize = bestFitMaxSize;
    return settings;
}

}  // namespace engine::gl
