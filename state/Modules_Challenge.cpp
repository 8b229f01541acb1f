// The collect mission and the letter challenge: their saved texts turned into the run's counters
// and letter lists.
//
// Collect mission: "a;b;item;count;bonusKind;bonusAmount" (the first two fields are not read).
// Letter challenge: "a;b;WORD;bonusKind;least,most" (each character of WORD is one letter to
// collect, repeats included; the bonus amount is drawn from least up to but excluding most).

#include "state/Modules.h"

#include "state/GameHost.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"
#include "state/SavedNumber.h"

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {
namespace {

std::vector<std::string_view> Fields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::string_view FieldOr(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view{};
}

std::vector<std::string> Letters(std::string_view text) {
    std::vector<std::string> letters;
    letters.reserve(text.size());
    for (const char c : text) letters.emplace_back(1, c);
    return letters;
}

// The bonus range "least,most". A range whose most is not above its least gives its least: the
// draw has nothing to choose from.
int DrawBonus(std::string_view range) {
    const std::vector<std::string_view> bounds = Fields(range, ',');
    const int least = Modules::IntParseFast(FieldOr(bounds, 0));
    const int most = Modules::IntParseFast(FieldOr(bounds, 1));
    return most > least ? GameHost::Random().Range(least, most) : least;
}

}  // namespace

void Modules::InitCollectLetter() { listTextColect = Letters(SaveLoadData::LoadData(ProfileKeys::kCollectLetter, true)); }

void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    const std::vector<std::string_view> fields = Fields(dataMissionsUse, ';');
    if (fields.size() < 6) engine::log::Warn("collect mission \"{}\" has fewer than six fields", dataMissionsUse);
    indexItemMissions = Modules::IntParseFast(FieldOr(fields, 2));
    totalItemMissions = Modules::IntParseFast(FieldOr(fields, 3));
    indexBonusMissions = Modules::IntParseFast(FieldOr(fields, 4));
    totalBonusMissions = Modules::IntParseFast(FieldOr(fields, 5));
    runItemMissions = 0;
}

void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    const std::vector<std::string_view> fields = Fields(dataChallengeUse, ';');
    if (fields.size() < 5) engine::log::Warn("letter challenge \"{}\" has fewer than five fields", dataChallengeUse);
    listTextRequire = Letters(FieldOr(fields, 2));
    indexBonusChallenge = Modules::IntParseFast(FieldOr(fields, 3));
    totalBonusChallenge = DrawBonus(FieldOr(fields, 4));
}

}  // namespace qv
