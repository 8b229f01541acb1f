#pragma once
// The fonts the texts are drawn with, from assets/lang/fonts.json: named chains of font files,
// first choice first; a character missing from one file is taken from the next that has it.
// Fonts open lazily, once per file, face and pixel size, and stay open while the library lives.
// A file that is not installed is logged once and left out of its chains; an unknown chain name
// is logged once and drawn with the "latin" chain (or the first one there is).
// Bold text takes the chain's "-bold" sibling ("latin" → "latin-bold") when the list has one;
// otherwise, and for italics, the faces are slanted or emboldened by the font renderer.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine::gl {

struct FontFace final {
    std::filesystem::path file;
    int face = 0;  // index inside a .ttc collection
};

// One opened face at one pixel size.
struct OpenFont final {
    _TTF_Font* font = nullptr;
    std::string fileName;  // the file's name without its folder, for logs and tests
    int face = 0;
    int pixelSize = 0;
    int style = 0;  // the renderer's bold / italic flags set on the face
};

class FontLibrary final {
public:
    // Reads the chains; a file that does not parse is logged and gives a library without chains,
    // whose texts draw nothing.
    static std::unique_ptr<FontLibrary> Load(const std::filesystem::path& fontsJson);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool HasChain(std::string_view name) const;
    // The chain's faces that open, at `pixelSize` pixels per em, first choice first.
    const std::vector<const OpenFont*>& Chain(std::string_view name, int pixelSize);
    // The chain for bold and italic text of the chain `name`.
    const std::vector<const OpenFont*>& StyledChain(std::string_view name, int pixelSize, bool bold, bool italic);
    // Whether the face has a glyph for the code point.
    static bool Provides(const OpenFont& font, char32_t codePoint);

private:
    FontLibrary() = default;
    const std::vector<FontFace>* FindChain(std::string_view name) const;
    const OpenFont* Open(const FontFace& face, int pixelSize, int style);
    const std::vector<const OpenFont*>& ChainWithStyle(std::string_view name, int pixelSize, int style);

    std::map<std::string, std::vector<FontFace>, std::less<>> chains;
    std::map<std::tuple<std::string, int, int, int>, std::unique_ptr<OpenFont>> opened;  // (file, face, size, style)
    std::map<std::tuple<std::string, int, int>, std::vector<const OpenFont*>, std::less<>> chainCache;  // (name, size, style)
    bool ttfStarted = false;
};

}  // namespace engine::gl
