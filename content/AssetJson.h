#pragma once
// AssetJson: the one way content reads a JSON file of assets/. A file is read and parsed once;
// what the builders hold is a view of it (the whole file, or an object or array inside it) with
// typed getters by path and a fallback.
//
//     const AssetJson tuning = AssetJson::Load(assetsDir, "tuning/camera.json");
//     const AssetJson camera = tuning.Object("CameraController");
//     const float fov = camera.Get("fieldOfView", 60.0f, {1.0f, 179.0f});
//     for (const AssetJson& hero : file.List("heroes", AssetJson::Need::optional)) ...
//
// Paths are keys joined by dots, with [n] for an array element: "ground.width", "heroes[2].scale".
// They are relative to the view they are asked of.
//
// The rule for bad data: a value that is missing (where it is required), of the wrong type or out
// of its range gives the fallback, with one warning naming the file, the path and the value used:
//     tuning/hero.json: HeroController.speedJumpNormal is "fast", not a number; 9.1 is used
// A file that is missing or does not parse as a JSON object is one warning too; every read of it
// then gives its fallback quietly, so one fault is one line. Each path of a file is reported at most
// once, however often it is read. A value asked with Need::optional may be absent: that gives the
// fallback without a word (a wrong type is still reported).
//
// Supported types: float, int (a whole number; 5.0 counts), bool, std::string, glm::vec2,
// glm::vec3 (arrays of two and three numbers), and std::vector of int, float and std::string.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The closed interval a number must lie in (each element, for arrays of numbers).
struct AssetRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

class AssetJson final {
public:
    enum class Need { required, optional };

    // An empty view: every read gives its fallback quietly (a stand-in for data that is absent).
    AssetJson() = default;

    // Reads <assetsDir>/<relativePath>; log lines name the file by `relativePath`.
    static AssetJson Load(const std::filesystem::path& assetsDir, std::string_view relativePath);
    // The same from text already in hand (tests, files read by another route).
    static AssetJson FromText(std::string_view text, std::string_view fileName);

    template <class T>
    T Get(std::string_view path, T fallback, Need need = Need::required) const {
        return Get(path, std::move(fallback), AssetRange{}, need);
    }
    template <class T>
    T Get(std::string_view path, T fallback, AssetRange range, Need need = Need::required) const;
    // Without this overload a string literal fallback would ask for a const char*.
    std::string Get(std::string_view path, const char* fallback, Need need = Need::required) const {
        return Get<std::string>(path, fallback, need);
    }

    // Whether the path leads to a value (null counts as none).
    bool Has(std::string_view path) const;

    // The object at `path`; when it is missing or not an object, an empty view (reads give their
    // fallbacks quietly) and a warning that `fallbackUsed` is used.
    AssetJson Object(std::string_view path, Need need = Need::required,
                     std::string_view fallbackUsed = "an empty block") const;
    // The elements of the array at `path`, in order; none (with a warning, unless optional and
    // absent) when it is missing or not an array.
    std::vector<AssetJson> List(std::string_view path, Need need = Need::required) const;
    // The members of this view when it is an object, in key order (the parser keeps an object's
    // keys sorted, not in the order the file writes them).
    std::vector<std::pair<std::string, AssetJson>> Members() const;

    // The value at `path` as a view of its own (reads of "" give the value); an empty view when
    // the path leads nowhere.
    AssetJson At(std::string_view path) const { return AssetJson(document, Find(path), FullPath(path)); }

    // The same view, its reports placed under `where` instead of its path in the file: a builder
    // names what the view stands for (`object "PanelBonus/Icon", Image`), so a warning reads
    // `ui/hud.json: object "PanelBonus/Icon", Image.sprite is 3, not a text; "" is used`.
    AssetJson Relabelled(std::string place) const { return AssetJson(document, node, std::move(place)); }

    bool IsObject() const { return node && node->is_object(); }
    bool IsString() const { return node && node->is_string(); }
    bool IsList() const { return node && node->is_array(); }
    // Whether the file was read and parsed; false for every view of a missing or malformed file.
    bool IsReadable() const;
    const std::string& FileName() const;
    // Where this view sits in its file ("" for the whole file).
    const std::string& Where() const { return where; }

private:
    struct Document;

    AssetJson(std::shared_ptr<Document> document, const nlohmann::json* node, std::string where);

    // The value at `path`, or null when the path leads nowhere.
    const nlohmann::json* Find(std::string_view path) const;
    std::string FullPath(std::string_view path) const;
    // One warning per file and path: "<file>: <path> <problem>; <used> is used".
    void Report(const std::string& fullPath, std::string_view problem, std::string_view used) const;
    bool Quiet() const;

    std::shared_ptr<Document> document;
    const nlohmann::json* node = nullptr;
    std::string where;
};

}  // namespace qv
