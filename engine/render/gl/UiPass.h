#pragma once
// Draws the UI over the 3D views: UiSystem's draw list in order (images with their sprites,
// colours, fill amounts and preserved aspect; texts with their font chain, colour tags, shadow and
// gradient), each turned about its pivot with its rectangle, faded by the canvas groups above it
// and cut by the masks above it, in screen pixels over the whole drawable.
//
// Texts: the font's name is a chain of the font list (the language tables hand out chain names as
// font slots; an empty name draws with "latin"), the pixel size is the font size times the
// canvas's scale factor, and the alpha of the colour is applied when drawing so that a fading text
// is rasterised once.

#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/TextDrawer.h"
#include "engine/render/gl/TextureLibrary.h"
#include "engine/ui/UiSystem.h"

#include <span>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace engine::gl {

class UiPass final {
public:
    UiPass(QuadPass& quads, TextDrawer& texts, TextureLibrary& textures) : quads(quads), texts(texts), textures(textures) {}

    // Between QuadPass::Begin and End over the whole drawable.
    void Draw(std::span<const UiSystem::DrawItem> items);

    // The request a Text is drawn with (exposed for tests and the benchmark).
    static TextRequest RequestFor(const Text& text);

private:
    void DrawImage(const Image& image, const UiSystem::DrawItem& item);
    void DrawText(const Text& text, const UiSystem::DrawItem& item);

    QuadPass& quads;
    TextDrawer& texts;
    TextureLibrary& textures;
};

}  // namespace engine::gl
