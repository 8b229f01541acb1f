/*
 * Turns the UI's draw items, in the order given, into quads and texts. Draw sets the item's turn
 * on the quad pass and picks DrawImage or DrawText by the graphic's type. DrawImage finds a
 * texture, its coordinates and its fill; DrawText builds a request for the text's pixels and a
 * separate tint. Group alpha goes into the quad's colour or that tint, never into the text
 * request, so fading a group leaves the request unchanged.
 */
#include "engine/render/gl/UiPass.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

std::optional<ClipRect> ToClip(const std::optional<Rect>& clip) {
    if (!clip) return std::nullopt;
    return ClipRect{clip->min.x, clip->min.y, clip->size.x, clip->size.y};
}

// A graphic's colour faded by the canvas groups above it.
glm::vec4 WithGroupAlpha(glm::vec4 colour, const UiSystem::DrawItem& item) {
    colour.a *= item.groupAlpha;
    return colour;
}

// The two enums are mapped by name, so neither depends on the other's numeric values.
gl::FillMethod ToFill(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Horizontal: return gl::FillMethod::Horizontal;
        case Image::FillMethod::Vertical: return gl::FillMethod::Vertical;
        case Image::FillMethod::Radial360: return gl::FillMethod::Radial360;
    }
    return gl::FillMethod::None;
}

// The rectangle of `rect` that keeps the sprite's shape, centred in it.
Rect FitAspect(const Rect& rect, float spriteAspect) {
    // Both tests guard the divisions below; an aspect of 0 is what DrawImage starts with until a
    // texture is found.
    if (spriteAspect <= 0.0f || rect.size.y <= 0.0f) return rect;
    const float rectAspect = rect.size.x / rect.size.y;
    glm::vec2 size = rect.size;
    // A square sprite in a 200 by 100 rectangle: 2 > 1, so the width shrinks to 100 and 50 pixels
    // stay free on each side.
    if (rectAspect > spriteAspect) size.x = rect.size.y * spriteAspect;
    else size.y = rect.size.x / spriteAspect;
    return {rect.center() - size * 0.5f, size};
}

// The fraction counts down from the top: 0 gives Top, 0.5 Middle and 1 Bottom.
VerticalAlign VerticalOf(Alignment a) {
    const float y = AlignmentFraction(a).y;
    return y < 0.25f ? VerticalAlign::Top : (y > 0.75f ? VerticalAlign::Bottom : VerticalAlign::Middle);
}

}  // namespace

void UiPass::Draw(std::span<const UiSystem::DrawItem> items) {
    for (const UiSystem::DrawItem& item : items) {
        if (item.groupAlpha <= 0.0f) continue;  // a faded-out group draws nothing
        // Images and texts are laid out upright in the item's rectangle, then turned with it.
        quads.SetTurn(item.turnPivot, item.turn);
        // Graphics of any other type draw nothing.
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, item);
        else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, item);
    }
    // The turn is state of the quad pass; without this reset, whatever is drawn next would turn
    // with the last item.
    quads.SetTurn({}, 0.0f);
}

void UiPass::DrawImage(const Image& image, const UiSystem::DrawItem& item) {
    const Sprite& sprite = image.sprite;
    // Stays null when the sprite is unset or cannot load, and the quad is then drawn in plain
    // colour.
    const GpuTexture* texture = nullptr;
    glm::vec2 uvMin(0.0f), uvMax(1.0f);
    float aspect = 0.0f;
    const AtlasSprite* atlasSprite = nullptr;
    if (sprite.picture) {
        // A picture takes precedence: if it yields no texture, the sprite's name is not tried
        // instead.
        texture = textures.ForPicture(sprite.picture);
        if (texture) {
            // The sprite's rectangle counts rows up from the picture's bottom; texture coordinates
            // count them down from its top.
            const glm::vec2 size(static_cast<float>(sprite.picture->width), static_cast<float>(sprite.picture->height));
            // A rectangle without area stands for the whole picture.
            const Rect r = sprite.rect.size.x > 0.0f && sprite.rect.size.y > 0.0f ? sprite.rect : Rect{{0, 0}, size};
            // In a 100 by 200 picture, a rectangle at (0, 150) sized 50 by 50 gives uvMin (0, 0)
            // and uvMax (0.5, 0.25), the top left part.
            uvMin = {r.min.x / size.x, 1.0f - r.max().y / size.y};
            uvMax = {r.max().x / size.x, 1.0f - r.min.y / size.y};
            aspect = r.size.x / r.size.y;
        }
    } else if (!sprite.name.empty()) {
        atlasSprite = textures.UiSprite(sprite.name);
        if (atlasSprite) {
            if (atlasSprite->transparent) return;  // drawn, it would change no pixel
            texture = atlasSprite->texture;
            uvMin = atlasSprite->uvMin;
            uvMax = atlasSprite->uvMax;
            aspect = static_cast<float>(atlasSprite->width) / static_cast<float>(std::max(atlasSprite->height, 1));
        }
    }
    const Rect rect = image.preserveAspect && texture ? FitAspect(item.screenRect, aspect) : item.screenRect;
    QuadDraw quad = QuadDraw::Rect(rect.min.x, rect.min.y, rect.size.x, rect.size.y, WithGroupAlpha(image.color, item));
    quad.texture = texture;
    quad.uvMin = uvMin;
    quad.uvMax = uvMax;
    // Known only for atlas sprites; pictures leave it false even if their pixels are all opaque.
    quad.texelsOpaque = atlasSprite && atlasSprite->opaque;
    quad.clip = ToClip(item.clip);
    if (image.type == Image::Type::Filled) {
        quad.fill = ToFill(image.fillMethod);
        quad.fillAmount = image.fillAmount();
        // The radial fill sweeps from the top, the one origin the images use.
        quad.fillOrigin = image.fillMethod == Image::FillMethod::Radial360 ? 2 : image.fillOrigin;
        quad.fillClockwise = image.fillClockwise;
    }
    quads.Draw(quad);
}

// A text outside any canvas is drawn at one pixel per unit.
TextRequest UiPass::RequestFor(const Text& text) {
    const Canvas* canvas = text.gameObject().GetComponentInParent<Canvas>();
    return TextRequest::For(text, canvas ? canvas->scaleFactor() : 1.0f);
}

void UiPass::DrawText(const Text& text, const UiSystem::DrawItem& item) {
    if (text.text.empty()) return;
    const glm::vec4 colour = WithGroupAlpha(text.color, item);
    const TextRequest request = RequestFor(text);
    TextPlacement place{item.screenRect.min.x, item.screenRect.min.y, item.screenRect.size.x, item.screenRect.size.y,
                        VerticalOf(text.alignment), ToClip(item.clip)};
    std::optional<TextShadow> shadow;
    if (text.shadow) {
        const Canvas* canvas = text.gameObject().GetComponentInParent<Canvas>();
        const float scale = canvas ? canvas->scaleFactor() : 1.0f;
        glm::vec4 shade = text.shadowColor;
        // The shadow fades with the text: a shadow alpha of 0.5 under a text at 0.5 ends up at
        // 0.25.
        shade.a *= colour.a;
        // The offset is in canvas units, so it needs the same scale as the text to keep its
        // proportion.
        shadow = TextShadow{shade, text.shadowOffset * scale};
    }
    // The colour's alpha (and, for a gradient, the colours themselves) multiply the rasterised text.
    TextGradient tint{glm::vec4(1.0f, 1.0f, 1.0f, colour.a), glm::vec4(1.0f, 1.0f, 1.0f, colour.a)};
    // With a gradient the request is white, so the tint supplies the colours. The end colour keeps
    // its own alpha, multiplied by the faded alpha of the text: 0.8 at 0.5 gives 0.4.
    if (text.gradient) tint = TextGradient{colour, text.gradientEndColor * glm::vec4(1, 1, 1, colour.a)};
    texts.Draw(quads, request, place, shadow, tint);
}

}  // namespace engine::gl
