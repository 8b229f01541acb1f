// Rasterises every sprite of the sprite list into an RGBA PNG: an antialiased flat shape in the
// listed colour with its glyph text centred on it, plus one index file naming them all. The UI
// style's sprites ("styleSprites", see below) are drawn into the same folder and listed in the
// index under "styleSprites".
//
//   make_sprites <sprites.json> <fonts.json> <output folder>
//
// The glyphs come from a font chain of fonts.json (the list's "fontChain", "latin-bold" when
// absent): each character is taken from the first font of the chain that holds it. A bad list, an
// unknown shape or a missing font file stops the tool with a message and exit code 1, so the
// build fails loudly; a character that no font of the chain holds only costs that sprite its
// glyph, with a warning.

#include "engine/core/Log.h"
#include "tools/ToolFiles.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace qv::tools;

constexpr const char* defaultFontChain = "latin-bold";

// ---------------------------------------------------------------------------------------------
// The sprite list

enum class Shape { circle, ring, square, roundedSquare, diamond, hexagon, star, shield };

// A new shape has to be added in several places that must agree: the enum, this table, the list of
// known names in the message of LoadSpriteList, ShapeDistance and GlyphBoxFor.
std::optional<Shape> ParseShape(const std::string& text) {
    // Built on the first call and kept, as the table is the same for each sprite of the list.
    static const std::map<std::string, Shape> names = {
        {"circle", Shape::circle}, {"ring", Shape::ring}, {"square", Shape::square},
        {"rounded_square", Shape::roundedSquare}, {"diamond", Shape::diamond},
        {"hexagon", Shape::hexagon}, {"star", Shape::star}, {"shield", Shape::shield}};
    const auto found = names.find(text);
    if (found == names.end()) {
        // No exception here, because the caller knows the file and the sprite and can name both in
        // its message.
        return std::nullopt;
    }
    return found->second;
}

// Colour channels 0..1, not premultiplied.
struct Colour {
    // Alpha starts at 1, so a colour that is given no alpha is opaque.
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;
};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Colour> ParseHexColour(const std::string& text) {
    // The two permitted lengths leave three or four whole pairs of digits after the '#', which
    // keeps text[k] inside the text and the channel counter at 3 or below in the loop.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    // The fourth channel is preset to 1, so that "#RRGGBB", which runs the loop three times, comes
    // out opaque.
    std::array<float, 4> channels = {0.f, 0.f, 0.f, 1.f};
    // i steps over pairs of digits from the one after '#', while c counts channels: i = 1, 3, 5, 7
    // goes with c = 0, 1, 2, 3.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int value = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char ch = text[k];
            int digit = 0;
            if (ch >= '0' && ch <= '9') {
                digit = ch - '0';
            } else if (ch >= 'a' && ch <= 'f') {
                digit = ch - 'a' + 10;
            } else if (ch >= 'A' && ch <= 'F') {
                digit = ch - 'A' + 10;
            } else {
                return std::nullopt;
            }
            // The first digit of a pair weighs 16: "7F" gives 7 * 16 + 15 = 127, which becomes 127
            // / 255, about 0.498.
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.f;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

// One checked entry of "sprites". LoadSpriteList fills it, RenderGlyphText uses the name and
// glyph, and DrawSprite uses the shape and colour.
struct SpriteEntry {
    std::string name;
    Shape shape = Shape::circle;
    Colour colour;
    std::string glyph;  // UTF-8; empty draws the shape alone
};

// The whole list after checking: names are unique and size lies in 16..1024, so the drawing code
// divides by size and allocates from it without testing it again.
struct SpriteList {
    int size = 0;  // width and height of every sprite, pixels
    std::string fontChain = defaultFontChain;
    std::vector<SpriteEntry> sprites;
};

// Fetches a text member or throws with `where` in front, so that the message tells which entry is
// at fault. In nlohmann's json, find on a value that is not an object yields end(), so such a
// value ends in the same error. An empty text is accepted.
std::string RequireString(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        throw ToolError(where + ": \"" + key + "\" must be a text");
    }
    return found->get<std::string>();
}

// Reads and checks the list entry by entry and throws a ToolError at the first problem, so a list
// that is returned is complete. The "styleSprites" part is not looked at here; Run hands it to
// LoadStyleSprites later.
SpriteList LoadSpriteList(const fs::path& path) {
    const json root = ReadJsonFile(path);
    const std::string file = path.string();
    // A size written as 64.0 is refused too, since nlohmann's json stores it as a floating-point
    // number and not as an integer.
    if (!root.is_object() || !root.contains("size") || !root["size"].is_number_integer()) {
        throw ToolError(file + ": \"size\" must be a whole number of pixels");
    }
    SpriteList list;
    list.size = root["size"].get<int>();
    if (list.size < 16 || list.size > 1024) {
        throw ToolError(file + ": \"size\" " + std::to_string(list.size) + " is outside 16..1024");
    }
    if (root.contains("fontChain")) {
        list.fontChain = RequireString(root, "fontChain", file);
    }
    if (!root.contains("sprites") || !root["sprites"].is_array()) {
        throw ToolError(file + ": \"sprites\" must be a list");
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < root["sprites"].size(); ++i) {
        const json& entry = root["sprites"][i];
        const std::string where = file + " sprite " + std::to_string(i);
        if (!entry.is_object()) {
            throw ToolError(where + " is not an object");
        }
        SpriteEntry sprite;
        sprite.name = RequireString(entry, "name", where);
        // From here on messages carry both the position and the name, which is why the name is
        // read before the other members.
        const std::string named = where + " (" + sprite.name + ")";
        // The name becomes the name of the picture in the output folder with ".png" added, so it
        // is checked before any path is built from it.
        if (!IsSafeFileStem(sprite.name)) {
            throw ToolError(named + ": the name must use only letters, digits, '_', '-' and '.'");
        }
        // Two entries of one name would write the same picture file, the second over the first.
        // insert reports through its bool whether the name was new.
        if (!seen.insert(sprite.name).second) {
            throw ToolError(named + ": the name is listed twice");
        }
        const std::string shapeText = RequireString(entry, "shape", named);
        const auto shape = ParseShape(shapeText);
        if (!shape) {
            throw ToolError(named + ": unknown shape \"" + shapeText +
                            "\" (known: circle, ring, square, rounded_square, diamond, hexagon, star, shield)");
        }
        sprite.shape = *shape;
        const std::string colourText = RequireString(entry, "color", named);
        const auto colour = ParseHexColour(colourText);
        if (!colour) {
            throw ToolError(named + ": colour \"" + colourText + "\" is not #RRGGBB or #RRGGBBAA");
        }
        sprite.colour = *colour;
        // A missing "glyph" means a plain shape, but one that is present must be a text, so a
        // number there is still an error.
        sprite.glyph = entry.contains("glyph") ? RequireString(entry, "glyph", named) : std::string();
        list.sprites.push_back(std::move(sprite));
    }
    return list;
}

// ---------------------------------------------------------------------------------------------
// Fonts

// Decodes UTF-8; nothing on a malformed sequence.
std::optional<std::vector<int>> DecodeUtf8(const std::string& text) {
    // Walks the text by lead bytes: each tells the length of its sequence and holds the top bits
    // of the character, and every following byte adds six bits. Empty text gives an empty list,
    // which differs from the nullopt of a malformed one.
    std::vector<int> codepoints;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        int codepoint = 0;
        if (lead < 0x80) {
            length = 1;
            codepoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codepoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codepoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codepoint = lead & 0x07;
        } else {
            // Reached by a byte that cannot begin a character, such as a continuation byte
            // (0x80..0xBF) with no lead before it.
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before its following bytes are
        // read, so the loop below stays inside the text.
        if (i + static_cast<std::size_t>(length) > text.size()) {
            return std::nullopt;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // For the bytes C3 A9 the lead leaves 3, and the step gives (3 << 6) | 0x29 = 192 + 41
            // = 233, which is U+00E9.
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        codepoints.push_back(codepoint);
        i += static_cast<std::size_t>(length);
    }
    return codepoints;
}

// An opened face. stb_truetype keeps a pointer to the font's bytes inside info, so a FontFace can
// be used only while the FontChain that owns those bytes is alive.
struct FontFace {
    std::string label;  // file name and face index, for messages
    stbtt_fontinfo info{};
    // Scaling is linear, so text can be laid out once with this factor and then multiplied by the
    // final size. It also gives faces with different font units a common measure, which a text
    // that mixes fonts needs.
    float unitScale = 0.f;  // pixels per font unit at an em height of 1 pixel
};

// The fonts of one chain of fonts.json, opened when first needed (the first one at once, so that
// a broken font install fails even a list without glyphs).
class FontChain final {
public:
    // Reads the search folders and the links of the one chain asked for; other chains in the file
    // are not examined. The folders must be gathered before Open is called at the end, because
    // Bytes searches them.
    FontChain(const fs::path& fontsFile, const std::string& chainName) : name(chainName) {
        const json root = ReadJsonFile(fontsFile);
        const std::string file = fontsFile.string();
        if (!root.contains("searchDirs") || !root["searchDirs"].is_array()) {
            throw ToolError(file + ": \"searchDirs\" must be a list");
        }
        for (const json& dir : root["searchDirs"]) {
            // An entry that is not a text is passed over and does not stop the tool.
            if (dir.is_string()) {
                searchDirs.emplace_back(dir.get<std::string>());
            }
        }
        // The tests run from left to right, each making the next one possible. The test for an
        // empty chain is what makes entries.front() below valid.
        if (!root.contains("chains") || !root["chains"].contains(chainName) ||
            !root["chains"][chainName].is_array() || root["chains"][chainName].empty()) {
            throw ToolError(file + ": no font chain \"" + chainName + "\"");
        }
        for (const json& entry : root["chains"][chainName]) {
            Entry link;
            link.file = RequireString(entry, "file", file + " chain " + chainName);
            // The face index may be left out; 0 is then the first face, which also suits a file
            // that holds a single font.
            link.face = entry.value("face", 0);
            entries.push_back(std::move(link));
        }
        // From here on `entries` no longer grows. FaceFor opens the later links as characters call
        // for them.
        Open(entries.front());
    }

    const std::string& Name() const { return name; }

    // The first face of the chain that holds `codepoint`, or null when none does. Throws when a
    // font that has to be consulted is missing.
    const FontFace* FaceFor(int codepoint) {
        // The order of the chain is the order of preference. A later font is opened only when the
        // earlier ones lack the character, so a list whose characters are all in the first font
        // never touches the others.
        for (Entry& entry : entries) {
            const FontFace& face = Open(entry);
            // stb_truetype returns index 0 for a character that the font does not hold.
            if (stbtt_FindGlyphIndex(&face.info, codepoint) != 0) {
                return &face;
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        std::string file;
        int face = 0;  // index inside a .ttc collection
        // Null until Open has succeeded. The face lives on the heap, so pointers handed out by
        // FaceFor do not depend on where the Entry itself lies.
        std::unique_ptr<FontFace> opened;
    };

    // Returns the face of a link, loading it on the first call. The entry is filled in as the last
    // step, so a font that fails leaves it unopened.
    const FontFace& Open(Entry& entry) {
        if (entry.opened) {
            return *entry.opened;
        }
        const std::vector<unsigned char>& bytes = Bytes(entry.file);
        // Turns the face index into a byte offset in the file. It is negative when the file has no
        // face of that index, and is tested below before stbtt_InitFont is called with it.
        const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), entry.face);
        auto face = std::make_unique<FontFace>();
        face->label = entry.file + " face " + std::to_string(entry.face);
        if (offset < 0 || stbtt_InitFont(&face->info, bytes.data(), offset) == 0) {
            throw ToolError("font " + face->label + " cannot be read");
        }
        face->unitScale = stbtt_ScaleForPixelHeight(&face->info, 1.f);
        entry.opened = std::move(face);
        return *entry.opened;
    }

    // Returns the contents of a font file, read once and kept by name, so that several faces of
    // one .ttc collection share a single copy. The reference stays valid for the life of the
    // chain, because entries of `files` are never removed or replaced.
    const std::vector<unsigned char>& Bytes(const std::string& fileName) {
        const auto known = files.find(fileName);
        if (known != files.end()) {
            return *known->second;
        }
        // The folders are tried in their listed order and the first one where the file opens
        // decides. A file that is too short stops the tool there instead of letting the search go
        // on.
        for (const fs::path& dir : searchDirs) {
            const fs::path candidate = dir / fileName;
            std::ifstream in(candidate, std::ios::binary);
            if (!in) {
                continue;
            }
            auto bytes = std::make_unique<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                                      std::istreambuf_iterator<char>());
            // stb_truetype is given a bare pointer without a length, so a file that is empty or
            // nearly so has to be turned away before its bytes are handed over.
            if (bytes->size() < 12) {
                throw ToolError("font file " + candidate.string() + " is truncated");
            }
            return *files.emplace(fileName, std::move(bytes)).first->second;
        }
        std::string dirs;
        for (const fs::path& dir : searchDirs) {
            dirs += (dirs.empty() ? "" : ", ") + dir.string();
        }
        throw ToolError("font file " + fileName + " of chain " + name + " is not in any of: " + dirs +
                        " (install fonts-noto-core and fonts-noto-cjk, see scripts/setup)");
    }

    std::string name;
    std::vector<fs::path> searchDirs;
    std::vector<Entry> entries;
    // The vectors are held by pointer so that their data keeps its address while the map grows.
    std::map<std::string, std::unique_ptr<std::vector<unsigned char>>> files;  // by file name; faces point into them
};

// ---------------------------------------------------------------------------------------------
// Drawing

// A single-channel coverage picture, 0..1 per pixel.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    // Starts with no coverage anywhere, which is what a sprite without a glyph needs. The sides
    // are widened before they are multiplied, so the product is not formed in int.
    Coverage(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.f) {}
    float& At(int x, int y) { return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    float At(int x, int y) const { return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    bool Empty() const { return std::none_of(values.begin(), values.end(), [](float v) { return v > 0.f; }); }
};

// Signed distance to a closed polygon (negative inside), by the even-odd rule.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& vertices) {
    // The square root is left to the end, so the loop compares squared lengths. Starting from the
    // first vertex means the list must not be empty.
    float squared = glm::dot(p - vertices[0], p - vertices[0]);
    float sign = 1.f;
    // j trails one behind i and starts at the last vertex, so the first pass handles the edge that
    // closes the polygon. In the step, j takes the old i before i moves on.
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i, ++i) {
        const glm::vec2 edge = vertices[j] - vertices[i];
        const glm::vec2 w = p - vertices[i];
        // Vector from the closest point of the edge to p. The clamp keeps that point between the
        // two ends. Dividing by the squared edge length requires that neighbouring vertices
        // differ.
        const glm::vec2 nearest = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.f, 1.f);
        squared = std::min(squared, glm::dot(nearest, nearest));
        // Each edge that crosses the horizontal line through p on one side of p flips the sign,
        // and an odd number of flips means inside. Pairing >= with < gives a vertex exactly at p's
        // height to one side of the line, so the two edges meeting there are not both miscounted.
        const bool above = p.y >= vertices[i].y;
        const bool below = p.y < vertices[j].y;
        const bool left = edge.x * w.y > edge.y * w.x;
        if ((above && below && left) || (!above && !below && !left)) {
            sign = -sign;
        }
    }
    return sign * std::sqrt(squared);
}

// The closing corner is not repeated, as PolygonDistance joins the last vertex to the first. With
// y down and a first angle of -90 degrees the first corner is at the top.
std::vector<glm::vec2> RegularPolygon(int corners, float radius, float firstAngle) {
    std::vector<glm::vec2> vertices;
    for (int i = 0; i < corners; ++i) {
        const float angle = firstAngle + 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        vertices.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return vertices;
}

std::vector<glm::vec2> StarPolygon() {
    std::vector<glm::vec2> vertices;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the points at radius 0.96 and the
        // notches at 0.5.
        const float radius = i % 2 == 0 ? 0.96f : 0.5f;
        // Image y grows downward, so -90 degrees puts the first point at the top.
        const float angle = -1.5707963f + 3.14159265f * static_cast<float>(i) / 5.f;
        vertices.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return vertices;
}

// A flat top with rounded shoulders, straight sides, and two curves meeting in a point below.
std::vector<glm::vec2> ShieldPolygon() {
    // Builds the right half from the top middle to the bottom tip, then mirrors it upward, so that
    // the vertices run once round the outline in order.
    std::vector<glm::vec2> right;
    right.emplace_back(0.f, -0.86f);
    for (int i = 0; i <= 6; ++i) {  // shoulder: quarter circle of radius 0.14 around (0.68, -0.72)
        const float angle = -1.5707963f + 1.5707963f * static_cast<float>(i) / 6.f;
        right.emplace_back(0.68f + 0.14f * std::cos(angle), -0.72f + 0.14f * std::sin(angle));
    }
    for (int i = 1; i <= 12; ++i) {  // quadratic curve from (0.82, 0.05) through control (0.82, 0.62) to (0, 0.96)
        const float t = static_cast<float>(i) / 12.f;
        const glm::vec2 a(0.82f, 0.05f), control(0.82f, 0.62f), b(0.f, 0.96f);
        right.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b);
    }
    std::vector<glm::vec2> vertices = right;
    // Of the 20 points of the right half, indices 18 down to 1 are mirrored, which makes 38 in
    // all. Repeating the points with x = 0 would create an edge of zero length, by which
    // PolygonDistance would divide. The decrement inside the condition lets the unsigned index
    // stop at 1 without wrapping.
    for (std::size_t i = right.size() - 1; i-- > 1;) {  // mirror, leaving out the two points on the axis
        vertices.emplace_back(-right[i].x, right[i].y);
    }
    return vertices;
}

float RoundedBoxDistance(glm::vec2 p, float halfSide, float radius) {
    const glm::vec2 q = glm::abs(p) - glm::vec2(halfSide - radius);
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// Signed distance of a point of the sprite (both axes -1..1, y down) to the shape's outline.
float ShapeDistance(Shape shape, glm::vec2 p) {
    // The polygons are built once, since this function runs for every pixel of each sprite.
    static const std::vector<glm::vec2> hexagon = RegularPolygon(6, 0.94f, -1.5707963f);
    static const std::vector<glm::vec2> star = StarPolygon();
    static const std::vector<glm::vec2> shield = ShieldPolygon();
    switch (shape) {
        case Shape::circle: return glm::length(p) - 0.92f;
        // A band of half-width 0.12 around radius 0.8, so it covers radii 0.68 to 0.92 and shares
        // its outer edge with the circle.
        case Shape::ring: return std::abs(glm::length(p) - 0.8f) - 0.12f;
        case Shape::square: return RoundedBoxDistance(p, 0.86f, 0.f);
        case Shape::roundedSquare: return RoundedBoxDistance(p, 0.9f, 0.3f);
        // The sum of the absolute values grows by the square root of 2 per unit of distance across
        // an edge. The factor 0.7071 undoes that, so the edge is antialiased as softly as those of
        // the other shapes.
        case Shape::diamond: return (std::abs(p.x) + std::abs(p.y) - 0.94f) * 0.70710678f;
        case Shape::hexagon: return PolygonDistance(p, hexagon);
        case Shape::star: return PolygonDistance(p, star);
        case Shape::shield: return PolygonDistance(p, shield);
    }
    // A positive distance means outside, so a value that matches no case would draw no shape.
    return 1.f;
}

// Where the glyph may go on each shape, as fractions of the sprite side: the box it is fitted into
// and the vertical offset of its centre (positive is down).
struct GlyphBox {
    float width = 0.f;
    float height = 0.f;
    float offsetY = 0.f;
};

// The boxes are smaller than the shapes so that a glyph stays clear of the outline. The offsets
// shift the glyph down on the star and up on the shield: 0.03 on a 64 pixel star moves its centre
// from 32 to 33.92.
GlyphBox GlyphBoxFor(Shape shape) {
    switch (shape) {
        case Shape::circle: return {0.62f, 0.46f, 0.f};
        case Shape::ring: return {0.5f, 0.38f, 0.f};
        case Shape::square:
        case Shape::roundedSquare: return {0.66f, 0.48f, 0.f};
        case Shape::diamond: return {0.48f, 0.34f, 0.f};
        case Shape::hexagon: return {0.6f, 0.44f, 0.f};
        case Shape::star: return {0.38f, 0.32f, 0.03f};
        case Shape::shield: return {0.56f, 0.42f, -0.02f};
    }
    return {};
}

// A character after layout. The pen position is kept in the unscaled measure, because the final
// size is known only after the ink of the whole text has been measured.
struct PlacedGlyph {
    const FontFace* face = nullptr;
    int index = 0;
    float penX = 0.f;  // pen position at an em height of 1 pixel
};

// Lays the text out, fits its ink into `box` and renders its coverage on a `size` square. Empty
// coverage when the text has no ink; nothing when a character is in no font of the chain.
std::optional<Coverage> RenderGlyphText(FontChain& fonts, const std::string& spriteName, const std::string& text,
                                        int size, const GlyphBox& box) {
    // The picture has the full sprite size even when nothing is drawn into it, because DrawSprite
    // reads it at every pixel.
    Coverage coverage(size, size);
    // No text is a normal case and gives blank coverage. nullopt is kept for a glyph that was
    // asked for but cannot be drawn, which Run counts.
    if (text.empty()) {
        return coverage;
    }
    const auto codepoints = DecodeUtf8(text);
    if (!codepoints) {
        engine::log::Warn("sprite {}: glyph \"{}\" is not valid UTF-8; drawn without glyph", spriteName, text);
        return std::nullopt;
    }
    std::vector<PlacedGlyph> glyphs;
    float pen = 0.f;
    for (const int codepoint : *codepoints) {
        const FontFace* face = fonts.FaceFor(codepoint);
        if (face == nullptr) {
            engine::log::Warn("sprite {}: character U+{:04X} of glyph \"{}\" is in no font of chain {}; drawn without glyph",
                              spriteName, codepoint, text, fonts.Name());
            // One missing character drops the whole text, so a sprite does not show part of its
            // glyph.
            return std::nullopt;
        }
        const int index = stbtt_FindGlyphIndex(&face->info, codepoint);
        // Kerning is defined between two glyphs of one font, so it is skipped where the text
        // changes face. glyphs.back() is still the previous character, since the new one is pushed
        // afterwards.
        if (!glyphs.empty() && glyphs.back().face == face) {
            pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&face->info, glyphs.back().index, index)) * face->unitScale;
        }
        glyphs.push_back({face, index, pen});
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
        pen += static_cast<float>(advance) * face->unitScale;
    }

    // Ink box at an em height of 1 pixel, y down from the baseline.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const PlacedGlyph& glyph : glyphs) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (stbtt_GetGlyphBox(&glyph.face->info, glyph.index, &x0, &y0, &x1, &y1) == 0) {
            // A blank has no ink to widen the box, but its advance has already moved the pen, so a
            // space between two characters keeps its gap while one at either end does not shift
            // the centring.
            continue;  // a blank such as a space
        }
        const float s = glyph.face->unitScale;
        left = std::min(left, glyph.penX + static_cast<float>(x0) * s);
        right = std::max(right, glyph.penX + static_cast<float>(x1) * s);
        // Font units have y upward and the picture has y downward, so the upper edge y1, negated,
        // becomes the top.
        top = std::min(top, -static_cast<float>(y1) * s);
        bottom = std::max(bottom, -static_cast<float>(y0) * s);
    }
    // With blanks alone the box still has its starting values, with right far below left. Leaving
    // here also keeps the divisions below away from a zero width or height.
    if (right <= left || bottom <= top) {
        return coverage;
    }
    const float side = static_cast<float>(size);
    // The tighter side decides, so the ink keeps its proportions. On a 64 pixel circle the box is
    // 39.68 x 29.44 pixels; ink measuring 0.5 x 0.7 allows 79.4 or 42.1, and 42.1 is taken.
    const float em = std::min(box.width * side / (right - left), box.height * side / (bottom - top));
    // Puts the middle of the ink, not of the advance widths, at the middle of the sprite. The
    // baseline is found in the same way, with the shape's offset added.
    const float originX = side * 0.5f - em * (left + right) * 0.5f;
    const float baseline = side * (0.5f + box.offsetY) - em * (top + bottom) * 0.5f;

    for (const PlacedGlyph& glyph : glyphs) {
        const float scale = glyph.face->unitScale * em;
        const float x = originX + glyph.penX * em;
        // The whole part of the position places the bitmap and the fraction goes to the
        // rasteriser, so glyphs are not snapped to whole pixels: x = 10.3 gives baseX 10 and
        // shiftX 0.3. floor also keeps the fraction in 0..1 for a negative position.
        const float baseX = std::floor(x), baseY = std::floor(baseline);
        const float shiftX = x - baseX, shiftY = baseline - baseY;
        int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&glyph.face->info, glyph.index, scale, scale, shiftX, shiftY, &ix0, &iy0, &ix1, &iy1);
        const int w = ix1 - ix0, h = iy1 - iy0;
        if (w <= 0 || h <= 0) {
            continue;
        }
        std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        // Scale and shifts must be the same as in the box call above, because w and h were
        // measured for exactly these values.
        stbtt_MakeGlyphBitmapSubpixel(&glyph.face->info, bitmap.data(), w, h, w, scale, scale, shiftX, shiftY, glyph.index);
        for (int v = 0; v < h; ++v) {
            for (int u = 0; u < w; ++u) {
                const int px = static_cast<int>(baseX) + ix0 + u;
                const int py = static_cast<int>(baseY) + iy0 + v;
                // The bitmap box is rounded outward to whole pixels and may reach past the sprite,
                // so pixels beyond the edge are dropped.
                if (px < 0 || py < 0 || px >= size || py >= size) {
                    continue;
                }
                const float ink = static_cast<float>(bitmap[static_cast<std::size_t>(v) * static_cast<std::size_t>(w) + static_cast<std::size_t>(u)]) / 255.f;
                // Where two glyphs touch or overlap the stronger coverage is kept; adding them
                // could exceed 1.
                coverage.At(px, py) = std::max(coverage.At(px, py), ink);
            }
        }
    }
    return coverage;
}

// White on dark fills, near-black on light ones, so that the glyph reads on every colour.
Colour GlyphColourOn(const Colour& fill) {
    // The weights add up to 1, so the result stays in 0..1 like the channels. Pure yellow gives
    // 0.886 and gets dark ink, pure red gives 0.299 and gets white. The fill's alpha plays no
    // part.
    const float brightness = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return brightness > 0.65f ? Colour{0.13f, 0.13f, 0.15f, 1.f} : Colour{1.f, 1.f, 1.f, 1.f};
}

using Pixels = std::vector<std::uint8_t>;  // RGBA rows, not premultiplied

std::uint8_t ToByte(float value) {
    // Clamping comes first so that a value slightly outside 0..1 cannot wrap round in the byte.
    // Rounding to nearest turns 0.5 into 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

// Works out each pixel on its own from the signed distance at its centre, then lays the glyph over
// it. `glyph` must be at least `size` pixels on both sides, as Run ensures.
Pixels DrawSprite(const SpriteEntry& sprite, int size, const Coverage& glyph) {
    // Distances are in sprite units (the side is 2), so one pixel is 2 / size of them.
    const float pixel = 2.f / static_cast<float>(size);
    // The rim is a darker band just inside the outline, 0.05 units wide, which is 1.6 pixels at
    // size 64. The ring is itself a thin band and goes without one.
    const float rimWidth = sprite.shape == Shape::ring ? 0.f : 0.05f;
    const Colour fill = sprite.colour;
    const Colour rim{fill.r * 0.72f, fill.g * 0.72f, fill.b * 0.72f, fill.a};
    // The ring's glyph stands in its empty middle with no fill behind it, so it takes the listed
    // colour instead of a contrasting one. Only the rgb of the ink is used below, which keeps the
    // glyph opaque on a translucent fill.
    const Colour ink = sprite.shape == Shape::ring ? fill : GlyphColourOn(fill);
    Pixels pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.f, (static_cast<float>(y) + 0.5f) * pixel - 1.f);
            const float distance = ShapeDistance(sprite.shape, p);
            // Turns distance into coverage over one pixel: half on the outline, full from half a
            // pixel inside, none from half a pixel outside.
            const float shapeCover = std::clamp(0.5f - distance / pixel, 0.f, 1.f) * fill.a;
            // The same ramp moved inward by the rim's width: 0 gives the rim colour, 1 the fill,
            // and the values between soften the line where they meet.
            const float fillShare = rimWidth > 0.f ? std::clamp(0.5f - (distance + rimWidth) / pixel, 0.f, 1.f) : 1.f;
            const glm::vec3 shapeRgb = glm::mix(glm::vec3(rim.r, rim.g, rim.b), glm::vec3(fill.r, fill.g, fill.b), fillShare);
            // The glyph is laid over the shape ("over" in premultiplied form).
            const float glyphCover = glyph.At(x, y);
            const float alpha = glyphCover + shapeCover * (1.f - glyphCover);
            glm::vec3 rgb(0.f);
            if (alpha > 0.f) {
                // PNG stores colour that is not premultiplied, so the sum is divided by the alpha
                // again. With glyph and shape both at 0.5 the alpha is 0.75 and the ink's share is
                // 0.5 / 0.75, two thirds. Where alpha is 0 the colour stays black and the division
                // is avoided.
                rgb = (glm::vec3(ink.r, ink.g, ink.b) * glyphCover + shapeRgb * shapeCover * (1.f - glyphCover)) / alpha;
            }
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            pixels[at + 0] = ToByte(rgb.r);
            pixels[at + 1] = ToByte(rgb.g);
            pixels[at + 2] = ToByte(rgb.b);
            pixels[at + 3] = ToByte(alpha);
        }
    }
    return pixels;
}

// ---------------------------------------------------------------------------------------------
// The UI style's sprites: buttons, panels, tabs, badges, marks, medals, bars and wheel sectors,
// listed under "styleSprites" with their colours and corner radii named from the style file that
// "style" gives (a path relative to the list), so each value is written once, in the style.
//
// A recipe is a base shape (rounded_rect, circle, star, sector, or none) of `width` x `height`
// pixels in `color`, with an optional `border` (colour) `borderWidth` pixels wide, an optional
// `shine` (the upper part lighter, as a raised button) and an optional `mark` (tick, cross, arrow,
// lock, ring) drawn over it in `markColor`.

enum class BaseShape { none, roundedRect, circle, star, sector };
// A new mark needs a name in the table of LoadStyleSprites and a case in MarkDistance.
enum class Mark { none, tick, cross, arrow, lock, ring };

// A checked recipe with its palette names already replaced by colours, so that DrawStyleSprite
// needs nothing from the style file.
struct StyleSprite {
    std::string name;
    BaseShape base = BaseShape::roundedRect;
    int width = 0;
    int height = 0;
    float radius = 0.f;        // pixels, rounded_rect only
    float angle = 45.f;        // degrees, sector only
    Colour fill;
    // Absent means no border at all, which differs from a border in the fill's colour only in that
    // the shine then reaches the outline.
    std::optional<Colour> border;
    float borderWidth = 0.f;   // pixels
    bool shine = false;
    Mark mark = Mark::none;
    Colour markColour{1.f, 1.f, 1.f, 1.f};
};

// The palette and radii of the style file.
struct StyleValues {
    std::map<std::string, Colour> palette;
    std::map<std::string, float> radii;
};

// The palette is required and each of its colours must parse, even those that no sprite uses. The
// radii may be missing, which matters only once a sprite names one.
StyleValues LoadStyleValues(const fs::path& styleFile) {
    const json root = ReadJsonFile(styleFile);
    const std::string file = styleFile.string();
    StyleValues values;
    if (!root.contains("palette") || !root["palette"].is_object()) {
        throw ToolError(file + ": \"palette\" must be an object of colours");
    }
    for (const auto& [name, text] : root["palette"].items()) {
        const auto colour = text.is_string() ? ParseHexColour(text.get<std::string>()) : std::nullopt;
        if (!colour) {
            throw ToolError(file + ": palette colour \"" + name + "\" is not #RRGGBB or #RRGGBBAA");
        }
        values.palette[name] = *colour;
    }
    if (root.contains("radii") && root["radii"].is_object()) {
        for (const auto& [name, radius] : root["radii"].items()) {
            if (!radius.is_number()) {
                throw ToolError(file + ": radius \"" + name + "\" must be a number of pixels");
            }
            values.radii[name] = radius.get<float>();
        }
    }
    return values;
}

// The member holds a palette name and not a colour code. An unknown name is an error, so a colour
// renamed in the style is noticed here.
Colour PaletteColour(const StyleValues& style, const json& entry, const char* key, const std::string& where) {
    const std::string name = RequireString(entry, key, where);
    const auto found = style.palette.find(name);
    if (found == style.palette.end()) {
        throw ToolError(where + ": " + key + " \"" + name + "\" is not a colour of the style's palette");
    }
    return found->second;
}

// Looks up an optional name in a table for either enum. A missing member gives the fallback, while
// a member that is present but unknown is an error, so a misspelt name does not turn into the
// default.
template <class E>
E ParseName(const json& entry, const char* key, const std::map<std::string, E>& names, E fallback, const std::string& where) {
    if (!entry.contains(key)) {
        return fallback;
    }
    const std::string text = RequireString(entry, key, where);
    const auto found = names.find(text);
    if (found == names.end()) {
        throw ToolError(where + ": unknown " + key + " \"" + text + "\"");
    }
    return found->second;
}

// The lower bound matters to the drawing code: half of 8 less 1 still leaves 3 pixels, so the
// divisions by half the side stay away from zero.
int RequireSide(const json& entry, const char* key, const std::string& where) {
    if (!entry.contains(key) || !entry[key].is_number_integer() || entry[key].get<int>() < 8 || entry[key].get<int>() > 1024) {
        throw ToolError(where + ": \"" + key + "\" must be a whole number of pixels from 8 to 1024");
    }
    return entry[key].get<int>();
}

// Does for "styleSprites" what LoadSpriteList does for "sprites". `seen` comes in holding the
// names of the plain sprites and is added to, because both kinds are written into one folder.
std::vector<StyleSprite> LoadStyleSprites(const json& root, const fs::path& listFile, std::set<std::string>& seen) {
    std::vector<StyleSprite> sprites;
    if (!root.contains("styleSprites")) {
        // A list without style sprites is valid and does not need a style file either.
        return sprites;
    }
    const std::string file = listFile.string();
    if (!root["styleSprites"].is_array() || !root.contains("style")) {
        throw ToolError(file + ": \"styleSprites\" must be a list, with \"style\" naming the style file");
    }
    const StyleValues style = LoadStyleValues(listFile.parent_path() / RequireString(root, "style", file));
    static const std::map<std::string, BaseShape> bases = {{"none", BaseShape::none}, {"rounded_rect", BaseShape::roundedRect},
        {"circle", BaseShape::circle}, {"star", BaseShape::star}, {"sector", BaseShape::sector}};
    static const std::map<std::string, Mark> marks = {{"none", Mark::none}, {"tick", Mark::tick}, {"cross", Mark::cross},
        {"arrow", Mark::arrow}, {"lock", Mark::lock}, {"ring", Mark::ring}};
    for (std::size_t i = 0; i < root["styleSprites"].size(); ++i) {
        const json& entry = root["styleSprites"][i];
        const std::string where = file + " style sprite " + std::to_string(i);
        if (!entry.is_object()) {
            throw ToolError(where + " is not an object");
        }
        StyleSprite sprite;
        sprite.name = RequireString(entry, "name", where);
        const std::string named = where + " (" + sprite.name + ")";
        // insert runs only for a name that passed the first test, and adds it in the same step
        // that checks it.
        if (!IsSafeFileStem(sprite.name) || !seen.insert(sprite.name).second) {
            throw ToolError(named + ": the name must be a plain file name, listed once");
        }
        sprite.base = ParseName(entry, "shape", bases, BaseShape::roundedRect, named);
        sprite.width = RequireSide(entry, "width", named);
        sprite.height = RequireSide(entry, "height", named);
        // Without a base shape no colour is needed; BaseDistance then keeps every pixel outside,
        // so the default fill is never seen.
        if (sprite.base != BaseShape::none) {
            sprite.fill = PaletteColour(style, entry, "color", named);
        }
        if (entry.contains("radius")) {
            const json& radius = entry["radius"];
            if (radius.is_number()) {
                sprite.radius = radius.get<float>();
            } else if (radius.is_string() && style.radii.count(radius.get<std::string>())) {
                sprite.radius = style.radii.at(radius.get<std::string>());
            } else {
                throw ToolError(named + ": \"radius\" must be pixels or a radius of the style");
            }
            // The upper limit is the half side that BaseDistance uses, so the corner circles
            // cannot be larger than the box: 64 x 32 pixels allow at most 0.5 * 32 - 1 = 15. Width
            // and height must therefore be read earlier.
            sprite.radius = std::clamp(sprite.radius, 0.f, 0.5f * static_cast<float>(std::min(sprite.width, sprite.height)) - 1.f);
        }
        if (entry.contains("angle")) {
            // Below 180 degrees half the angle stays under 90, so the sides of the sector always
            // rise from its point.
            if (!entry["angle"].is_number() || entry["angle"].get<float>() <= 0.f || entry["angle"].get<float>() >= 180.f) {
                throw ToolError(named + ": \"angle\" must be degrees between 0 and 180");
            }
            sprite.angle = entry["angle"].get<float>();
        }
        if (entry.contains("border")) {
            sprite.border = PaletteColour(style, entry, "border", named);
            // A border without a width gets 6 percent of the smaller side, 1.92 pixels on a 64 x
            // 32 sprite.
            sprite.borderWidth = entry.value("borderWidth", 0.06f * static_cast<float>(std::min(sprite.width, sprite.height)));
        }
        sprite.shine = entry.value("shine", false);
        sprite.mark = ParseName(entry, "mark", marks, Mark::none, named);
        if (sprite.mark != Mark::none) {
            sprite.markColour = PaletteColour(style, entry, "markColor", named);
        }
        // Such a sprite would come out as an empty picture.
        if (sprite.base == BaseShape::none && sprite.mark == Mark::none) {
            throw ToolError(named + ": a sprite with no shape needs a mark");
        }
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

// Distance to a line between two points, with round ends because the nearest point is clamped to
// the segment. Subtracting a number from the result makes a stroke of that half-width. a and b
// must differ, as the squared length is divided by.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

// Distance in pixels from the base shape's outline (negative inside); `p` relative to the centre.
float BaseDistance(const StyleSprite& sprite, glm::vec2 p) {
    // The shape is held 1 pixel inside the picture, so its soft edge is not cut off: at width 64
    // the half is 31, the outermost pixel centre lies at 31.5, and the distance of 0.5 gives it no
    // coverage.
    const glm::vec2 half(0.5f * static_cast<float>(sprite.width) - 1.f, 0.5f * static_cast<float>(sprite.height) - 1.f);
    const float side = std::min(half.x, half.y);
    switch (sprite.base) {
        // A distance this large gives zero coverage at every pixel, so the mark stands alone.
        case BaseShape::none: return 1e9f;
        case BaseShape::roundedRect: {
            const glm::vec2 q = glm::abs(p) - (half - glm::vec2(sprite.radius));
            return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - sprite.radius;
        }
        case BaseShape::circle: return glm::length(p) - side;
        case BaseShape::star: {
            static const std::vector<glm::vec2> star = StarPolygon();
            // The polygon is in units of -1..1, so the point is scaled down to it and the distance
            // scaled back to the pixels that DrawStyleSprite expects.
            return PolygonDistance(p / side, star) * side;
        }
        case BaseShape::sector: {
            // A slice of a wheel: its point at the bottom middle, its arc along the top.
            const float halfAngle = sprite.angle * 0.5f * 3.14159265f / 180.f;
            // Direction of the right-hand side, measured from straight up. abs(p.x) folds the left
            // half onto the right, so one side is enough.
            const glm::vec2 c(std::sin(halfAngle), std::cos(halfAngle));
            glm::vec2 v(std::abs(p.x), half.y - p.y);  // y up from the point
            // The radius comes from the height alone. At 90 degrees and a height of 100 it is 98
            // and the arc reaches 69.3 pixels to each side, so the picture has to be about 139
            // wide to hold the whole slice.
            const float radius = 2.f * half.y;
            const float l = glm::length(v) - radius;
            const float m = glm::length(v - c * std::clamp(glm::dot(v, c), 0.f, radius));
            // The inside is where both tests are negative: within the arc (l) and within the
            // slanted side (m, signed by the side of the line). At the centre of that example l is
            // -49 and m is -34.6, and the nearer border, -34.6, is the result.
            return std::max(l, m * (c.y * v.x - c.x * v.y > 0.f ? 1.f : -1.f));
        }
    }
    return 1e9f;
}

// Distance in pixels from the mark's outline; marks are drawn in a square of the smaller side.
float MarkDistance(const StyleSprite& sprite, glm::vec2 p) {
    // The mark is scaled by the smaller side and centred, so it keeps its proportions on a wide
    // button.
    const float side = 0.5f * static_cast<float>(std::min(sprite.width, sprite.height)) - 1.f;
    const glm::vec2 u = p / side;  // -1..1 across the square, y down
    float d = 1e9f;
    switch (sprite.mark) {
        case Mark::none: return 1e9f;
        case Mark::tick:
            // Two strokes sharing the corner at (-0.14, 0.36). The smaller distance joins them,
            // and 0.12 is half the stroke's thickness.
            d = std::min(SegmentDistance(u, {-0.48f, 0.02f}, {-0.14f, 0.36f}), SegmentDistance(u, {-0.14f, 0.36f}, {0.5f, -0.34f})) - 0.12f;
            break;
        case Mark::cross:
            d = std::min(SegmentDistance(u, {-0.4f, -0.4f}, {0.4f, 0.4f}), SegmentDistance(u, {-0.4f, 0.4f}, {0.4f, -0.4f})) - 0.11f;
            break;
        case Mark::arrow: {
            static const std::vector<glm::vec2> arrow = {{-0.6f, -0.16f}, {0.08f, -0.16f}, {0.08f, -0.5f}, {0.66f, 0.f},
                                                         {0.08f, 0.5f}, {0.08f, 0.16f}, {-0.6f, 0.16f}};
            d = PolygonDistance(u, arrow);
            break;
        }
        case Mark::lock: {
            // The body is a rounded box around (0, 0.24). With the rounding of 0.1 it reaches 0.52
            // to each side and from -0.14 to 0.62 in height.
            const glm::vec2 q = glm::abs(u - glm::vec2(0.f, 0.24f)) - glm::vec2(0.42f, 0.28f);
            const float body = glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - 0.1f;
            // A ring between radii 0.21 and 0.39, cut off below u.y = -0.04 by the max. That is
            // lower than the body's top at -0.14, so the two parts overlap without a gap.
            const float shackle = std::max(std::abs(glm::length(u - glm::vec2(0.f, -0.16f)) - 0.3f) - 0.09f, u.y + 0.16f - 0.12f);
            const float keyhole = glm::length(u - glm::vec2(0.f, 0.22f)) - 0.09f;
            // min joins body and shackle, and max with the negated keyhole takes the hole out, so
            // the base shape, or transparency, shows through it.
            d = std::max(std::min(body, shackle), -keyhole);
            break;
        }
        case Mark::ring: d = std::abs(glm::length(u) - 0.62f) - 0.06f; break;
    }
    // All the distances above are in units of the square; this brings them back to pixels for the
    // coverage ramp.
    return d * side;
}

// The counterpart of DrawSprite for recipes. Distances are already in pixels here, so the coverage
// ramps are not divided by a pixel size.
Pixels DrawStyleSprite(const StyleSprite& sprite) {
    const int w = sprite.width, h = sprite.height;
    const Colour rim = sprite.border.value_or(sprite.fill);
    Pixels pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f - 0.5f * static_cast<float>(w),
                              static_cast<float>(y) + 0.5f - 0.5f * static_cast<float>(h));
            const float distance = BaseDistance(sprite, p);
            // The fill's alpha covers the border as well; the border's own alpha is not used.
            const float baseCover = std::clamp(0.5f - distance, 0.f, 1.f) * sprite.fill.a;
            const float fillShare = sprite.border ? std::clamp(0.5f - (distance + sprite.borderWidth), 0.f, 1.f) : 1.f;
            glm::vec3 baseRgb = glm::mix(glm::vec3(rim.r, rim.g, rim.b), glm::vec3(sprite.fill.r, sprite.fill.g, sprite.fill.b), fillShare);
            // The lighter part ends in a hard line at 45 percent of the height: of 64 rows, 0 to
            // 28 are raised. Multiplying by fillShare leaves the border as it is.
            if (sprite.shine && static_cast<float>(y) < 0.45f * static_cast<float>(h)) {
                baseRgb = glm::mix(baseRgb, glm::vec3(1.f), 0.18f * fillShare);
            }
            const float markCover = std::clamp(0.5f - MarkDistance(sprite, p), 0.f, 1.f) * sprite.markColour.a;
            const float alpha = markCover + baseCover * (1.f - markCover);
            glm::vec3 rgb(0.f);
            if (alpha > 0.f) {
                const glm::vec3 ink(sprite.markColour.r, sprite.markColour.g, sprite.markColour.b);
                // The mark lies over the base with the same formula as the glyph in DrawSprite,
                // but its coverage includes the alpha of markColour, so a mark can be translucent.
                rgb = (ink * markCover + baseRgb * baseCover * (1.f - markCover)) / alpha;
            }
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            pixels[at + 0] = ToByte(rgb.r);
            pixels[at + 1] = ToByte(rgb.g);
            pixels[at + 2] = ToByte(rgb.b);
            pixels[at + 3] = ToByte(alpha);
        }
    }
    return pixels;
}

// ---------------------------------------------------------------------------------------------
// Output

int Run(const fs::path& listFile, const fs::path& fontsFile, const fs::path& outFolder) {
    const SpriteList list = LoadSpriteList(listFile);
    // Both inputs are read before the output folder is touched, so a bad sprite list or font file
    // leaves the earlier pictures and index as they were.
    FontChain fonts(fontsFile, list.fontChain);
    fs::create_directories(outFolder);
    const fs::path indexFile = outFolder / "index.json";
    fs::remove(indexFile);  // written last: its presence says every picture is in place

    json index = {{"size", list.size}, {"sprites", json::array()}};
    std::set<std::string> files;
    int withoutGlyph = 0;
    for (const SpriteEntry& sprite : list.sprites) {
        auto glyph = RenderGlyphText(fonts, sprite.name, sprite.glyph, list.size, GlyphBoxFor(sprite.shape));
        if (!glyph) {
            ++withoutGlyph;
            // A blank picture takes the place of the missing glyph, so the sprite is still drawn
            // and listed.
            glyph = Coverage(list.size, list.size);
        } else if (!sprite.glyph.empty() && glyph->Empty()) {
            engine::log::Warn("sprite {}: glyph \"{}\" has no ink", sprite.name, sprite.glyph);
        }
        const Pixels pixels = DrawSprite(sprite, list.size, *glyph);
        const std::string file = sprite.name + ".png";
        const fs::path path = outFolder / file;
        // stb_image_write returns 0 on failure. The 4 is the number of channels and the last
        // argument the bytes per row.
        if (stbi_write_png(path.string().c_str(), list.size, list.size, 4, pixels.data(), list.size * 4) == 0) {
            throw ToolError("cannot write " + path.string());
        }
        files.insert(file);
        // Each inner pair starts with a text, so nlohmann's json makes an object of them and
        // push_back adds it as one element.
        index["sprites"].push_back({{"name", sprite.name}, {"file", file}, {"width", list.size}, {"height", list.size}});
    }
    std::set<std::string> names;
    for (const SpriteEntry& sprite : list.sprites) {
        names.insert(sprite.name);
    }
    // The list is read a second time as JSON because SpriteList does not keep the style part. An
    // error in it stops the tool after the plain sprites are drawn, and the index, already
    // removed, stays away.
    const std::vector<StyleSprite> styleSprites = LoadStyleSprites(ReadJsonFile(listFile), listFile, names);
    // Set even when there are no style sprites, so a reader of the index finds the member in
    // either case.
    index["styleSprites"] = json::array();
    for (const StyleSprite& sprite : styleSprites) {
        const Pixels pixels = DrawStyleSprite(sprite);
        const std::string file = sprite.name + ".png";
        const fs::path path = outFolder / file;
        if (stbi_write_png(path.string().c_str(), sprite.width, sprite.height, 4, pixels.data(), sprite.width * 4) == 0) {
            throw ToolError("cannot write " + path.string());
        }
        files.insert(file);
        index["styleSprites"].push_back({{"name", sprite.name}, {"file", file}, {"width", sprite.width}, {"height", sprite.height}});
    }
    // `files` must hold the pictures of both loops by now, since it is the list of those to keep.
    RemoveUnlisted(outFolder, ".png", files);
    WriteTextFile(indexFile, index.dump(2) + "\n");
    engine::log::Info("make_sprites: {} sprites of {} px and {} style sprites in {}{}", list.sprites.size(), list.size,
                      styleSprites.size(), outFolder.string(),
                      withoutGlyph > 0 ? " (" + std::to_string(withoutGlyph) + " without glyph)" : std::string());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts as the first argument, so three given ones make four. A wrong
    // call returns 2, which a build script can tell from the 1 of a failed run.
    if (argc != 4) {
        engine::log::Error("usage: make_sprites <sprites.json> <fonts.json> <output folder>");
        return 2;
    }
    return RunTool("make_sprites", [&] { return Run(argv[1], argv[2], argv[3]); });
}
