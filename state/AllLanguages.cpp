/*
 * Fills the process-wide language table from two files. The font file is read first because the
 * table's loader takes the set of chain names as an argument.
 */
#include "state/AllLanguages.h"

#include "state/TableLoader.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <set>

namespace qv {
namespace {

// A missing file, bad JSON or absent "chains" object gives an empty set, so loading the texts
// still goes ahead.
std::set<std::string, std::less<>> FontChains(const std::filesystem::path& file) {
    std::set<std::string, std::less<>> chains;
    const auto text = TableLoader::ReadText(file);
    if (!text) {
        engine::log::Warn("lang/fonts: cannot read {}", file.string());
        return chains;
    }
    std::string error;
    const auto document = engine::json::ParseObject(*text, "lang/fonts", error);
    if (!document) return chains;
    const auto found = document->find("chains");
    if (found == document->end() || !found->is_object()) {
        engine::log::Warn("lang/fonts: no chains");
        return chains;
    }
    // Only the names are kept; the files listed under each chain are not looked at here.
    for (const auto& [name, files] : found->items()) chains.insert(name);
    return chains;
}

}  // namespace

void AllLanguages::Load(const std::filesystem::path& assetsDir, int coinBonusInvite) {
    const auto chains = FontChains(assetsDir / "lang" / "fonts.json");
    table = LanguageTable::Load(assetsDir / "lang" / "all_languages.json", {coinBonusInvite}, chains);
}

}  // namespace qv
