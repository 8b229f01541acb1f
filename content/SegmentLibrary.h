#pragma once
// SegmentLibrary: the track as authored in assets/segments — piece kinds, segment templates in
// template order and the track scenes with their code lists — read and checked once.
//
// Bad data never stops the game: a file that does not parse, or a value of the wrong type, is
// reported by AssetJson's rule (the file contributes nothing; the value keeps its default); a
// piece of an unknown kind or item type is logged and dropped; a scene code without a template is
// logged and removed from its scene, so that every code position has a template to copy.

#include "content/AssetJson.h"
#include "content/PieceKindData.h"
#include "content/SegmentTemplateData.h"
#include "content/TrackSceneData.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class SegmentLibrary final {
public:
    // Reads <assets>/segments/scenes.json, the template files it lists and pieces.json.
    static SegmentLibrary Load(const std::filesystem::path& assetsDir);
    // The same from text, for tests: the pieces file and the scenes file, and the template files
    // by the names the scenes file lists.
    static SegmentLibrary FromTexts(const std::string& piecesText, const std::string& scenesText,
                                    const std::map<std::string, std::string>& templateTexts);

    const PieceKindData* FindKind(std::string_view name) const;
    const SegmentTemplateData* FindTemplate(std::string_view code) const;
    // The item's look (a colour text); white for a kind without one.
    std::string ItemColour(std::string_view itemType) const;
    // The item's shape ("box", "disc", "cylinder", "sphere"); "box" for a kind without one.
    std::string ItemShape(std::string_view itemType) const;

    // Geometry shared by every segment (world units).
    float laneWidth = 5.0f;
    float colliderWidth = 4.0f;
    float coinSpacing = 4.0f;
    float coinHeight = 1.0f;
    float coinRadius = 0.6f;
    float groundWidth = 15.0f;
    float groundThickness = 1.0f;
    std::string groundLayer = "RNQ-Terrain";
    std::string groundColour = "#5a5f66";
    float wallX = 8.0f;
    float wallHeight = 6.0f;
    float wallThickness = 1.0f;
    std::string wallLayer = "RNQ-Barrier";
    std::string wallColour = "#7b7f86";

    std::map<std::string, PieceKindData, std::less<>> kinds;
    std::map<std::string, std::string, std::less<>> itemColours;
    std::map<std::string, std::string, std::less<>> itemShapes;
    std::vector<SegmentTemplateData> templates;  // template order
    std::vector<TrackSceneData> scenes;          // by scene index

private:
    static SegmentLibrary FromFiles(const AssetJson& pieces, const AssetJson& scenes,
                                    const std::map<std::string, AssetJson>& templateFiles);
    void ReadPieces(const AssetJson& doc);
    void ReadTemplates(const AssetJson& doc, const std::string& fileName);
    void DropUnknownCodes();
};

}  // namespace qv
