/*
 * Turns a JSON list of font chains into opened SDL_ttf fonts. Load resolves file names to paths
 * once; the chain getters then go through ChainWithStyle, which caches a list of fonts per name,
 * size and style, while Open caches the fonts themselves. Neither cache drops entries before the
 * library is destroyed, so the returned references and the pointers in them stay valid until then.
 * Load returns a library even on failure, one whose chains come out empty.
 */
#include "engine/render/gl/FontLibrary.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::gl {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDefaultChain = "latin";
constexpr std::string_view kBoldSuffix = "-bold";

// The first search folder holding `file`; empty when none does.
fs::path Locate(const std::vector<fs::path>& searchDirs, const std::string& file) {
    // The overload with an error code makes a folder that can't be read count as a miss instead of
    // throwing.
    std::error_code ec;
    for (const fs::path& dir : searchDirs) {
        if (fs::is_regular_file(dir / file, ec)) return dir / file;
    }
    return {};
}

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::Load(const fs::path& fontsJson) {
    auto library = std::unique_ptr<FontLibrary>(new FontLibrary());
    if (TTF_Init() != 0) {
        log::Error("the font renderer does not start: {}", TTF_GetError());
        return library;
    }
    // Set before the font list is read, so that the early return below still leads to TTF_Quit in
    // the destructor.
    library->ttfStarted = true;
    std::ifstream in(fontsJson);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off; bad text, including the empty text of a file that
    // did not open, yields a discarded value that the next check catches.
    const auto root = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || root.is_discarded() || !root.is_object() || !root.contains("chains") || !root["chains"].is_object()) {
        log::Error("the font list {} is missing or does not parse; texts will not be drawn", fontsJson.string());
        return library;
    }
    std::vector<fs::path> searchDirs;
    if (const auto dirs = root.find("searchDirs"); dirs != root.end() && dirs->is_array()) {
        for (const auto& dir : *dirs) {
            if (dir.is_string()) searchDirs.emplace_back(dir.get<std::string>());
        }
    }
    for (const auto& [name, entries] : root["chains"].items()) {
        std::vector<FontFace> chain;
        // A value that is not an array is read as an empty one. The chain is still stored under
        // its name, so it counts as known and draws nothing rather than falling back to another
        // chain.
        for (const auto& entry : entries.is_array() ? entries : nlohmann::json::array()) {
            if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
                log::Warn("font chain {} in {}: an entry without a file name is left out", name, fontsJson.string());
                continue;
            }
            const std::string file = entry["file"].get<std::string>();
            const int face = entry.contains("face") && entry["face"].is_number_integer() ? entry["face"].get<int>() : 0;
            const fs::path found = Locate(searchDirs, file);
            if (found.empty()) {
                log::WarnOnce("the font " + file + " (chain " + name + ") is not installed; the chain goes on without it");
                continue;
            }
            chain.push_back({found, face});
        }
        library->chains.emplace(name, std::move(chain));
    }
    return library;
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed before TTF_Quit shuts down the library they belong to. If TTF_Init
    // failed, none were opened.
    for (auto& [key, font] : opened) TTF_CloseFont(font->font);
    if (ttfStarted) TTF_Quit();
}

bool FontLibrary::HasChain(std::string_view name) const { return chains.find(name) != chains.end(); }

const std::vector<FontFace>* FontLibrary::FindChain(std::string_view name) const {
    if (const auto found = chains.find(name); found != chains.end()) return &found->second;
    log::WarnOnce("unknown font chain " + std::string(name) + "; drawn with " + std::string(kDefaultChain));
    if (const auto fallback = chains.find(kDefaultChain); fallback != chains.end()) return &fallback->second;
    // The map is ordered by name, so the last resort is the alphabetically first chain, not the
    // first one in the file. Null means there are no chains at all.
    return chains.empty() ? nullptr : &chains.begin()->second;
}

const OpenFont* FontLibrary::Open(const FontFace& face, int pixelSize, int style) {
    // The style is part of the key because TTF_SetFontStyle changes the font object itself; a
    // shared font would alter text already using it in another style.
    const auto key = std::make_tuple(face.file.string(), face.face, pixelSize, style);
    if (const auto found = opened.find(key); found != opened.end()) return found->second.get();
    TTF_Font* font = TTF_OpenFontIndex(face.file.string().c_str(), pixelSize, face.face);
    if (!font) {
        log::WarnOnce("the font " + face.file.string() + " does not open: " + TTF_GetError());
        // A failure is not cached here, so the same face is tried again when another chain, size
        // or style asks for it.
        return nullptr;
    }
    TTF_SetFontStyle(font, style);
    auto entry = std::make_unique<OpenFont>(OpenFont{font, face.file.filename().string(), face.face, pixelSize, style});
    return opened.emplace(key, std::move(entry)).first->second.get();
}

const std::vector<const OpenFont*>& FontLibrary::Chain(std::string_view name, int pixelSize) {
    return ChainWithStyle(name, pixelSize, TTF_STYLE_NORMAL);
}

// Bold "latin" becomes "latin-bold" with at most a slant, since those faces are bold already. If
// that chain is not listed, or none of its faces open, "latin" itself is emboldened. A name that
// already ends in the suffix is neither extended nor emboldened again.
const std::vector<const OpenFont*>& FontLibrary::StyledChain(std::string_view name, int pixelSize, bool bold,
                                                             bool italic) {
    const int slant = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    if (!bold) return ChainWithStyle(name, pixelSize, slant);
    if (name.ends_with(kBoldSuffix)) return ChainWithStyle(name, pixelSize, slant);
    const std::string boldName = std::string(name) + std::string(kBoldSuffix);
    // Asked first because FindChain would log an unknown name and hand back the fallback chain,
    // hiding that there is no bold sibling.
    if (HasChain(boldName)) {
        const auto& boldChain = ChainWithStyle(boldName, pixelSize, slant);
        if (!boldChain.empty()) return boldChain;
    }
    return ChainWithStyle(name, pixelSize, slant | TTF_STYLE_BOLD);
}

const std::vector<const OpenFont*>& FontLibrary::ChainWithStyle(std::string_view name, int pixelSize, int style) {
    const auto key = std::make_tuple(std::string(name), pixelSize, style);
    if (const auto found = chainCache.find(key); found != chainCache.end()) return found->second;
    std::vector<const OpenFont*> fonts;
    // Without a started font renderer no face is tried, and the empty result is cached like any
    // other.
    if (const auto* chain = ttfStarted ? FindChain(name) : nullptr) {
        for (const FontFace& face : *chain) {
            if (const OpenFont* font = Open(face, pixelSize, style)) fonts.push_back(font);
        }
    }
    // Stored under the name asked for, even if the fallback chain supplied the fonts. Map nodes do
    // not move, so earlier references survive this insert.
    return chainCache.emplace(key, std::move(fonts)).first->second;
}

bool FontLibrary::Provides(const OpenFont& font, char32_t codePoint) {
    return TTF_GlyphIsProvided32(font.font, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace engine::gl
