/*
 * Turns the piece, scene and template JSON into one checked library. Load and FromTexts differ in
 * where the JSON comes from, and both end in FromFiles, which fixes the order: pieces first,
 * because a template's pieces are checked against the known kinds, then templates, then scenes,
 * and last the removal of scene codes that match no template. After that the Find and Item methods
 * just look things up.
 */
#include "content/SegmentLibrary.h"

#include "content/TrackEnumNames.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace qv {

namespace {

constexpr AssetJson::Need kOptional = AssetJson::Need::optional;

// T comes from the fallback, so its type decides how the value is read: 0 reads an int, 0.0f a
// float. Write the fallback in the type of the field.
template <class T>
T Value(const AssetJson& object, const char* key, T fallback) {
    return object.Get(key, std::move(fallback), kOptional);
}

// Separate from Value because a literal such as "box" would make T a character pointer there; here
// it becomes a std::string.
std::string Text(const AssetJson& object, const char* key, std::string fallback = {}) {
    return object.Get(key, std::move(fallback), kOptional);
}

// "lanes" wins when a piece has both keys. With neither, the result is empty, and ReadPiece turns
// that into lane 0.
std::vector<int> Lanes(const AssetJson& piece) {
    if (piece.Has("lanes")) return Value(piece, "lanes", std::vector<int>{});
    if (piece.Has("lane")) return {Value(piece, "lane", 0)};
    return {};
}

}  // namespace

SegmentLibrary SegmentLibrary::Load(const std::filesystem::path& assetsDir) {
    // Read first, since it names the template files to load.
    const AssetJson scenes = AssetJson::Load(assetsDir, "segments/scenes.json");
    std::map<std::string, AssetJson> templateFiles;
    for (const std::string& file : Value(scenes, "templateFiles", std::vector<std::string>{})) {
        templateFiles.emplace(file, AssetJson::Load(assetsDir, "segments/" + file));
    }
    return FromFiles(AssetJson::Load(assetsDir, "segments/pieces.json"), scenes, templateFiles);
}

SegmentLibrary SegmentLibrary::FromTexts(const std::string& piecesText, const std::string& scenesText,
                                         const std::map<std::string, std::string>& templateTexts) {
    std::map<std::string, AssetJson> templateFiles;
    for (const auto& [name, text] : templateTexts) templateFiles.emplace(name, AssetJson::FromText(text, name));
    return FromFiles(AssetJson::FromText(piecesText, "pieces.json"), AssetJson::FromText(scenesText, "scenes.json"),
                     templateFiles);
}

SegmentLibrary SegmentLibrary::FromFiles(const AssetJson& pieces, const AssetJson& scenes,
                                         const std::map<std::string, AssetJson>& templateFiles) {
    SegmentLibrary library;
    library.ReadPieces(pieces);
    // Walks the list in the scenes file, not the map: the map is sorted by name, while templates
    // must keep the order of the list.
    for (const std::string& file : Value(scenes, "templateFiles", std::vector<std::string>{})) {
        const auto found = templateFiles.find(file);
        if (found == templateFiles.end()) {
            engine::log::Warn("segments: template file {} is missing", file);
            continue;
        }
        library.ReadTemplates(found->second, found->first);
    }
    for (const AssetJson& scene : scenes.List("scenes", kOptional)) {
        TrackSceneData data;
        // The fallback number is the scene's index, counted from 0: a third scene without a name
        // becomes "scene 2".
        data.name = Text(scene, "name", "scene " + std::to_string(library.scenes.size()));
        data.codes = Value(scene, "codes", std::vector<std::string>{});
        library.scenes.push_back(std::move(data));
    }
    // Has to wait until the templates and scenes are both complete; run earlier, it would throw
    // out codes whose template was still to come.
    library.DropUnknownCodes();
    return library;
}

void SegmentLibrary::ReadPieces(const AssetJson& doc) {
    // The field's current value is passed as the fallback, here and below, so the defaults stand
    // in one place, the class definition.
    laneWidth = Value(doc, "laneWidth", laneWidth);
    colliderWidth = Value(doc, "colliderWidth", colliderWidth);
    coinSpacing = Value(doc, "coinSpacing", coinSpacing);
    coinHeight = Value(doc, "coinHeight", coinHeight);
    coinRadius = Value(doc, "coinRadius", coinRadius);
    const AssetJson ground = doc.Object("ground", kOptional);
    groundWidth = Value(ground, "width", groundWidth);
    groundThickness = Value(ground, "thickness", groundThickness);
    groundLayer = Value(ground, "layer", groundLayer);
    groundColour = Value(ground, "colour", groundColour);
    const AssetJson walls = doc.Object("sideWalls", kOptional);
    wallX = Value(walls, "x", wallX);
    wallHeight = Value(walls, "height", wallHeight);
    wallThickness = Value(walls, "thickness", wallThickness);
    wallLayer = Value(walls, "layer", wallLayer);
    wallColour = Value(walls, "colour", wallColour);
    for (const auto& [name, entry] : doc.Object("pieces", kOptional).Members()) {
        PieceKindData kind;
        kind.name = name;
        const std::string barrier = Text(entry, "barrierType", "");
        if (!barrier.empty()) {
            const auto parsed = TrackEnumNames::ParseBarrierType(barrier);
            if (!parsed) engine::log::Warn("segments: piece kind {}: unknown barrierType \"{}\"", name, barrier);
            // Set as soon as the text is not empty, even if it did not parse. Such a kind is still
            // a barrier, with type None.
            kind.isBarrier = true;
            kind.barrierType = parsed.value_or(BarrierType::None);
        }
        kind.size = Value(entry, "size", kind.size);
        kind.bottom = Value(entry, "bottom", kind.bottom);
        // Set just when the key is present, so that "no starting height" stays distinct from a
        // height of 0.
        if (entry.Has("startY")) kind.startY = Value(entry, "startY", 0.0f);
        const std::string contact = Text(entry, "typeBarrier", "normal");
        kind.typeBarrier = TrackEnumNames::ParseTypeBarrier(contact).value_or(TypeBarrier::normal);
        const std::string falling = Text(entry, "typeFalling", "back");
        const auto parsedFalling = TrackEnumNames::ParseTypeFalling(falling);
        if (!parsedFalling) engine::log::Warn("segments: piece kind {}: unknown typeFalling \"{}\"", name, falling);
        kind.typeFalling = parsedFalling.value_or(TypeFalling::back);
        kind.roof = Value(entry, "roof", false);
        kind.ramp = Value(entry, "ramp", false);
        kind.supportSkis = Value(entry, "supportSkis", false);
        kind.wall = Value(entry, "wall", false);
        kind.speedMove = Value(entry, "speedMove", 0.0f);
        kind.farMoreHide = Value(entry, "farMoreHide", 0.0f);
        kind.lights = Value(entry, "lights", false);
        kind.horn = Text(entry, "horn", "");
        kind.percentPlay = Value(entry, "percentPlay", 100);
        kind.distancePlay = Value(entry, "distancePlay", 70.0f);
        kind.layer = Text(entry, "layer", kind.layer);
        kind.trigger = Value(entry, "trigger", false);
        kind.sinking = Value(entry, "sinking", false);
        kind.curtain = Value(entry, "curtain", false);
        kind.roll = Value(entry, "roll", 0.0f);
        kind.sideX = Value(entry, "sideX", 0.0f);
        kind.objectName = Text(entry, "name", "");
        kind.colour = Text(entry, "colour", kind.colour);
        kinds.emplace(name, std::move(kind));
    }
    for (const auto& [name, entry] : doc.Object("items", kOptional).Members()) {
        // Colour and shape are filled together, so an item type is in both maps or in neither. The
        // defaults match those ItemColour and ItemShape give for a type that is not listed.
        itemColours[name] = Text(entry, "colour", "#ffffff");
        itemShapes[name] = Text(entry, "shape", "box");
    }
}

namespace {

// Reads one piece, or returns nothing when its kind or item type is unknown, after logging it with
// the place given in where. Needs the library's kinds to be filled already.
std::optional<SegmentPieceData> ReadPiece(const AssetJson& entry, const SegmentLibrary& library,
                                          const std::string& where) {
    SegmentPieceData piece;
    piece.kind = Text(entry, "kind", "");
    // "item" and "gate" are built in: they are not looked up among the kinds but must carry a
    // known item type instead.
    const bool isItem = piece.kind == "item" || piece.kind == "gate";
    if (!isItem && !library.FindKind(piece.kind)) {
        engine::log::Warn("segments: {}: unknown piece kind \"{}\"; the piece is left out", where, piece.kind);
        return std::nullopt;
    }
    piece.itemType = Text(entry, "type", "");
    if (isItem && !TrackEnumNames::ParseTypeItems(piece.itemType)) {
        engine::log::Warn("segments: {}: unknown item type \"{}\"; the piece is left out", where, piece.itemType);
        return std::nullopt;
    }
    piece.lanes = Lanes(entry);
    // From here on a piece has at least one lane, so code that walks the lanes always finds one.
    if (piece.lanes.empty()) piece.lanes.push_back(0);
    for (int& lane : piece.lanes) {
        // A bad lane goes to the middle, not to the nearest edge: 2 becomes 0. Coin lines are
        // clamped instead, so there 2 becomes 1.
        if (lane < -1 || lane > 1) {
            engine::log::Warn("segments: {}: lane {} is not -1, 0 or 1; lane 0 is used", where, lane);
            lane = 0;
        }
    }
    piece.at = Value(entry, "at", 0.0f);
    piece.percentShow = Value(entry, "percentShow", 100);
    piece.coinsOnTop = Value(entry, "coinsOnTop", 0);
    // This and percentPlay are written just when the piece has the key; otherwise the defaults of
    // SegmentPieceData stay.
    if (entry.Has("speedMove")) piece.speedMove = Value(entry, "speedMove", 0.0f);
    if (entry.Has("percentPlay")) piece.percentPlay = Value(entry, "percentPlay", 100);
    piece.side = Text(entry, "side", "");
    piece.count = Value(entry, "count", 0);
    piece.roofLength = Value(entry, "roofLength", 0.0f);
    // A substitute is a full piece read by the same function, so it may carry a substitute of its
    // own. If it is rejected, the outer piece is kept without one.
    if (const AssetJson sub = entry.Object("substitute", kOptional); sub.IsObject()) {
        if (auto read = ReadPiece(sub, library, where + " substitute")) {
            // Shared and const: copies of the piece point to the same substitute, which cannot be
            // changed through them.
            piece.substitute = std::make_shared<const SegmentPieceData>(std::move(*read));
        }
    }
    return piece;
}

// Out-of-range values are pulled in without a message: lane 3 becomes 1 and count -2 becomes 0. A
// line with no coins still keeps its place in the list.
std::vector<CoinLineData> ReadCoinLines(const std::vector<AssetJson>& list) {
    std::vector<CoinLineData> lines;
    for (const AssetJson& entry : list) {
        CoinLineData line;
        line.lane = std::clamp(Value(entry, "lane", 0), -1, 1);
        line.at = Value(entry, "at", 0.0f);
        line.count = std::max(0, Value(entry, "count", 0));
        if (entry.Has("y")) line.y = Value(entry, "y", 1.0f);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

// Appends to the templates read so far, one call per file. If a code occurs twice, both templates
// stay in the list and FindTemplate returns the earlier one.
void SegmentLibrary::ReadTemplates(const AssetJson& doc, const std::string& fileName) {
    for (const AssetJson& entry : doc.List("templates")) {
        SegmentTemplateData data;
        data.sourceFile = fileName;
        data.code = Text(entry, "code", "");
        if (data.code.empty()) {
            engine::log::Warn("segments: {}: a template without a code is left out", fileName);
            continue;
        }
        const std::string where = fileName + " " + data.code;
        data.length = Value(entry, "length", data.length);
        // Written as "not greater than" so that a NaN fails the test as well as 0 and negative
        // lengths.
        if (!(data.length > 0.0f)) {
            engine::log::Warn("segments: {}: length must be positive; 50 is used", where);
            data.length = 50.0f;
        }
        if (entry.Has("alternatives")) data.alternatives = Value(entry, "alternatives", std::vector<std::string>{});
        // Kept within 0 to 100, so 130 counts as 100.
        data.percentAlternative = std::clamp(Value(entry, "percentAlternative", 0), 0, 100);
        data.supportMenu = Value(entry, "supportMenu", true);
        data.twoSide = Value(entry, "twoSide", true);
        data.ground = Value(entry, "ground", true);
        data.rails = Value(entry, "rails", false);
        for (const char* key : {"displays", "insteads"}) {
            // Compares as string_view, so the text is compared and not the addresses of the two
            // literals.
            auto& target = std::string_view(key) == "displays" ? data.displays : data.insteads;
            for (const AssetJson& piece : entry.List(key, kOptional)) {
                // A rejected piece leaves no gap; the pieces after it move up by one.
                if (auto read = ReadPiece(piece, *this, where)) target.push_back(std::move(*read));
            }
        }
        data.coinLines = ReadCoinLines(entry.List("coinLines", kOptional));
        data.insteadCoinLines = ReadCoinLines(entry.List("insteadCoinLines", kOptional));
        templates.push_back(std::move(data));
    }
}

// Removing a code shifts the ones behind it: with templates for A and B, the codes A, X, B become
// A, B, and B moves from position 2 to 1.
void SegmentLibrary::DropUnknownCodes() {
    for (std::size_t s = 0; s < scenes.size(); ++s) {
        auto& codes = scenes[s].codes;
        std::erase_if(codes, [&](const std::string& code) {
            if (FindTemplate(code)) return false;
            engine::log::Warn("segments: scene {} ({}) names code \"{}\", which no template has; it is left out", s,
                               scenes[s].name, code);
            return true;
        });
        // A scene that ends up empty is reported but kept, so the indexes of the scenes after it
        // do not change.
        if (codes.empty()) engine::log::Warn("segments: scene {} ({}) has no codes", s, scenes[s].name);
    }
}

// Null for an unknown name. The pointer leads into the map, where adding further kinds does not
// move it.
const PieceKindData* SegmentLibrary::FindKind(std::string_view name) const {
    const auto found = kinds.find(name);
    return found == kinds.end() ? nullptr : &found->second;
}

// Searches from the front, so the first template with the code wins. The pointer leads into a
// vector and must not be held while templates are still being added.
const SegmentTemplateData* SegmentLibrary::FindTemplate(std::string_view code) const {
    for (const auto& data : templates) {
        if (data.code == code) return &data;
    }
    return nullptr;
}

// The maps use std::less<>, so a string_view can be looked up without making a std::string first.
std::string SegmentLibrary::ItemShape(std::string_view itemType) const {
    const auto found = itemShapes.find(itemType);
    return found == itemShapes.end() ? std::string("box") : found->second;
}

std::string SegmentLibrary::ItemColour(std::string_view itemType) const {
    const auto found = itemColours.find(itemType);
    return found == itemColours.end() ? std::string("#ffffff") : found->second;
}

}  // namespace qv
