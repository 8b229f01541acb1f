#include "content/SegmentLibrary.h"

#include "content/TrackEnumNames.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qv {

namespace {

using Json = nlohmann::json;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log::Error("segments: cannot read {}", path.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json ParseOrLog(const std::string& text, std::string_view what) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log::Error("segments: {} is not a JSON object; it is left out", what);
        return Json::object();
    }
    return doc;
}

template <class T>
T Value(const Json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return found->is_boolean() ? found->get<bool>() : fallback;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return found->is_number() ? found->get<T>() : fallback;
    } else {
        return found->is_string() ? found->get<T>() : fallback;
    }
}

glm::vec3 Vec3(const Json& object, const char* key, glm::vec3 fallback) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array() || found->size() != 3) return fallback;
    for (const auto& part : *found) {
        if (!part.is_number()) return fallback;
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

std::vector<int> Lanes(const Json& piece) {
    std::vector<int> lanes;
    if (const auto many = piece.find("lanes"); many != piece.end() && many->is_array()) {
        for (const auto& lane : *many) {
            if (lane.is_number_integer()) lanes.push_back(lane.get<int>());
        }
    } else if (const auto one = piece.find("lane"); one != piece.end() && one->is_number_integer()) {
        lanes.push_back(one->get<int>());
    }
    return lanes;
}

}  // namespace

SegmentLibrary SegmentLibrary::Load(const std::filesystem::path& assetsDir) {
    const std::filesystem::path folder = assetsDir / "segments";
    const std::string scenesText = ReadFile(folder / "scenes.json");
    std::map<std::string, std::string> templateTexts;
    const Json scenes = ParseOrLog(scenesText, "scenes.json");
    if (const auto files = scenes.find("templateFiles"); files != scenes.end() && files->is_array()) {
        for (const auto& file : *files) {
            if (file.is_string()) templateTexts[file.get<std::string>()] = ReadFile(folder / file.get<std::string>());
        }
    }
    return FromTexts(ReadFile(folder / "pieces.json"), scenesText, templateTexts);
}

SegmentLibrary SegmentLibrary::FromTexts(const std::string& piecesText, const std::string& scenesText,
                                         const std::map<std::string, std::string>& templateTexts) {
    SegmentLibrary library;
    library.ReadPieces(piecesText);
    const Json doc = ParseOrLog(scenesText, "scenes.json");
    if (const auto files = doc.find("templateFiles"); files != doc.end() && files->is_array()) {
        for (const auto& file : *files) {
            if (!file.is_string()) continue;
            const auto text = templateTexts.find(file.get<std::string>());
            if (text == templateTexts.end()) {
                engine::log::Error("segments: template file {} is missing", file.get<std::string>());
                continue;
            }
            library.ReadTemplates(text->second, text->first);
        }
    }
    if (const auto list = doc.find("scenes"); list != doc.end() && list->is_array()) {
        for (const auto& scene : *list) {
            TrackSceneData data;
            data.name = Value<std::string>(scene, "name", "scene " + std::to_string(library.scenes.size()));
            if (const auto codes = scene.find("codes"); codes != scene.end() && codes->is_array()) {
                for (const auto& code : *codes) {
                    if (code.is_string()) data.codes.push_back(code.get<std::string>());
                }
            }
            library.scenes.push_back(std::move(data));
        }
    }
    library.DropUnknownCodes();
    return library;
}

void SegmentLibrary::ReadPieces(const std::string& text) {
    const Json doc = ParseOrLog(text, "pieces.json");
    laneWidth = Value(doc, "laneWidth", laneWidth);
    colliderWidth = Value(doc, "colliderWidth", colliderWidth);
    coinSpacing = Value(doc, "coinSpacing", coinSpacing);
    coinHeight = Value(doc, "coinHeight", coinHeight);
    coinRadius = Value(doc, "coinRadius", coinRadius);
    if (const auto ground = doc.find("ground"); ground != doc.end() && ground->is_object()) {
        groundWidth = Value(*ground, "width", groundWidth);
        groundThickness = Value(*ground, "thickness", groundThickness);
        groundLayer = Value(*ground, "layer", groundLayer);
        groundColour = Value(*ground, "colour", groundColour);
    }
    if (const auto walls = doc.find("sideWalls"); walls != doc.end() && walls->is_object()) {
        wallX = Value(*walls, "x", wallX);
        wallHeight = Value(*walls, "height", wallHeight);
        wallThickness = Value(*walls, "thickness", wallThickness);
        wallLayer = Value(*walls, "layer", wallLayer);
        wallColour = Value(*walls, "colour", wallColour);
    }
    if (const auto pieces = doc.find("pieces"); pieces != doc.end() && pieces->is_object()) {
        for (const auto& [name, entry] : pieces->items()) {
            PieceKindData kind;
            kind.name = name;
            const std::string barrier = Value<std::string>(entry, "barrierType", "");
            if (!barrier.empty()) {
                const auto parsed = TrackEnumNames::ParseBarrierType(barrier);
                if (!parsed) engine::log::Error("segments: piece kind {}: unknown barrierType \"{}\"", name, barrier);
                kind.isBarrier = true;
                kind.barrierType = parsed.value_or(BarrierType::None);
            }
            kind.size = Vec3(entry, "size", kind.size);
            kind.bottom = Value(entry, "bottom", kind.bottom);
            if (entry.contains("startY")) kind.startY = Value(entry, "startY", 0.0f);
            const std::string contact = Value<std::string>(entry, "typeBarrier", "normal");
            kind.typeBarrier = TrackEnumNames::ParseTypeBarrier(contact).value_or(TypeBarrier::normal);
            const std::string falling = Value<std::string>(entry, "typeFalling", "back");
            const auto parsedFalling = TrackEnumNames::ParseTypeFalling(falling);
            if (!parsedFalling) engine::log::Error("segments: piece kind {}: unknown typeFalling \"{}\"", name, falling);
            kind.typeFalling = parsedFalling.value_or(TypeFalling::back);
            kind.roof = Value(entry, "roof", false);
            kind.ramp = Value(entry, "ramp", false);
            kind.supportSkis = Value(entry, "supportSkis", false);
            kind.wall = Value(entry, "wall", false);
            kind.speedMove = Value(entry, "speedMove", 0.0f);
            kind.farMoreHide = Value(entry, "farMoreHide", 0.0f);
            kind.lights = Value(entry, "lights", false);
            kind.horn = Value<std::string>(entry, "horn", "");
            kind.percentPlay = Value(entry, "percentPlay", 100);
            kind.distancePlay = Value(entry, "distancePlay", 70.0f);
            kind.layer = Value<std::string>(entry, "layer", kind.layer);
            kind.trigger = Value(entry, "trigger", false);
            kind.sinking = Value(entry, "sinking", false);
            kind.curtain = Value(entry, "curtain", false);
            kind.roll = Value(entry, "roll", 0.0f);
            kind.sideX = Value(entry, "sideX", 0.0f);
            kind.objectName = Value<std::string>(entry, "name", "");
            kind.colour = Value<std::string>(entry, "colour", kind.colour);
            kinds.emplace(name, std::move(kind));
        }
    }
    if (const auto items = doc.find("items"); items != doc.end() && items->is_object()) {
        for (const auto& [name, entry] : items->items()) {
            itemColours[name] = Value<std::string>(entry, "colour", "#ffffff");
            itemShapes[name] = Value<std::string>(entry, "shape", "box");
        }
    }
}

namespace {

std::optional<SegmentPieceData> ReadPiece(const Json& entry, const SegmentLibrary& library, const std::string& where) {
    SegmentPieceData piece;
    piece.kind = Value<std::string>(entry, "kind", "");
    const bool isItem = piece.kind == "item" || piece.kind == "gate";
    if (!isItem && !library.FindKind(piece.kind)) {
        engine::log::Error("segments: {}: unknown piece kind \"{}\"; the piece is left out", where, piece.kind);
        return std::nullopt;
    }
    piece.itemType = Value<std::string>(entry, "type", "");
    if (isItem && !TrackEnumNames::ParseTypeItems(piece.itemType)) {
        engine::log::Error("segments: {}: unknown item type \"{}\"; the piece is left out", where, piece.itemType);
        return std::nullopt;
    }
    piece.lanes = Lanes(entry);
    if (piece.lanes.empty()) piece.lanes.push_back(0);
    for (int& lane : piece.lanes) {
        if (lane < -1 || lane > 1) {
            engine::log::Error("segments: {}: lane {} is not -1, 0 or 1; lane 0 is used", where, lane);
            lane = 0;
        }
    }
    piece.at = Value(entry, "at", 0.0f);
    piece.percentShow = Value(entry, "percentShow", 100);
    piece.coinsOnTop = Value(entry, "coinsOnTop", 0);
    if (entry.contains("speedMove")) piece.speedMove = Value(entry, "speedMove", 0.0f);
    if (entry.contains("percentPlay")) piece.percentPlay = Value(entry, "percentPlay", 100);
    piece.side = Value<std::string>(entry, "side", "");
    piece.count = Value(entry, "count", 0);
    piece.roofLength = Value(entry, "roofLength", 0.0f);
    if (const auto sub = entry.find("substitute"); sub != entry.end() && sub->is_object()) {
        if (auto read = ReadPiece(*sub, library, where + " substitute")) {
            piece.substitute = std::make_shared<const SegmentPieceData>(std::move(*read));
        }
    }
    return piece;
}

std::vector<CoinLineData> ReadCoinLines(const Json& list) {
    std::vector<CoinLineData> lines;
    if (!list.is_array()) return lines;
    for (const auto& entry : list) {
        CoinLineData line;
        line.lane = std::clamp(Value(entry, "lane", 0), -1, 1);
        line.at = Value(entry, "at", 0.0f);
        line.count = std::max(0, Value(entry, "count", 0));
        if (entry.contains("y")) line.y = Value(entry, "y", 1.0f);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

void SegmentLibrary::ReadTemplates(const std::string& text, const std::string& fileName) {
    const Json doc = ParseOrLog(text, fileName);
    const auto list = doc.find("templates");
    if (list == doc.end() || !list->is_array()) {
        engine::log::Error("segments: {} has no \"templates\" list", fileName);
        return;
    }
    for (const auto& entry : *list) {
        SegmentTemplateData data;
        data.sourceFile = fileName;
        data.code = Value<std::string>(entry, "code", "");
        if (data.code.empty()) {
            engine::log::Error("segments: {}: a template without a code is left out", fileName);
            continue;
        }
        const std::string where = fileName + " " + data.code;
        data.length = Value(entry, "length", data.length);
        if (!(data.length > 0.0f)) {
            engine::log::Error("segments: {}: length must be positive; 50 is used", where);
            data.length = 50.0f;
        }
        if (const auto alt = entry.find("alternatives"); alt != entry.end() && alt->is_array()) {
            std::vector<std::string> codes;
            for (const auto& code : *alt) {
                if (code.is_string()) codes.push_back(code.get<std::string>());
            }
            data.alternatives = std::move(codes);
        }
        data.percentAlternative = std::clamp(Value(entry, "percentAlternative", 0), 0, 100);
        data.supportMenu = Value(entry, "supportMenu", true);
        data.twoSide = Value(entry, "twoSide", true);
        data.ground = Value(entry, "ground", true);
        data.rails = Value(entry, "rails", false);
        for (const char* key : {"displays", "insteads"}) {
            const auto pieces = entry.find(key);
            if (pieces == entry.end() || !pieces->is_array()) continue;
            auto& target = std::string_view(key) == "displays" ? data.displays : data.insteads;
            for (const auto& piece : *pieces) {
                if (auto read = ReadPiece(piece, *this, where)) target.push_back(std::move(*read));
            }
        }
        if (const auto lines = entry.find("coinLines"); lines != entry.end()) data.coinLines = ReadCoinLines(*lines);
        if (const auto lines = entry.find("insteadCoinLines"); lines != entry.end()) {
            data.insteadCoinLines = ReadCoinLines(*lines);
        }
        templates.push_back(std::move(data));
    }
}

void SegmentLibrary::DropUnknownCodes() {
    for (std::size_t s = 0; s < scenes.size(); ++s) {
        auto& codes = scenes[s].codes;
        std::erase_if(codes, [&](const std::string& code) {
            if (FindTemplate(code)) return false;
            engine::log::Error("segments: scene {} ({}) names code \"{}\", which no template has; it is left out", s,
                               scenes[s].name, code);
            return true;
        });
        if (codes.empty()) engine::log::Error("segments: scene {} ({}) has no codes", s, scenes[s].name);
    }
}

const PieceKindData* SegmentLibrary::FindKind(std::string_view name) const {
    const auto found = kinds.find(name);
    return found == kinds.end() ? nullptr : &found->second;
}

const SegmentTemplateData* SegmentLibrary::FindTemplate(std::string_view code) const {
    for (const auto& data : templates) {
        if (data.code == code) return &data;
    }
    return nullptr;
}

std::string SegmentLibrary::ItemShape(std::string_view itemType) const {
    const auto found = itemShapes.find(itemType);
    return found == itemShapes.end() ? std::string("box") : found->second;
}

std::string SegmentLibrary::ItemColour(std::string_view itemType) const {
    const auto found = itemColours.find(itemType);
    return found == itemColours.end() ? std::string("#ffffff") : found->second;
}

}  // namespace qv
