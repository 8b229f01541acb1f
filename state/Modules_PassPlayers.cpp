/*
 * Turns another player's look string into four usable parts and shows the next player to overtake
 * with head icon, frame, name and points still needed. GetOnePassPlayer moves the front of
 * passRankScores into currentPassPlayer, and SetPassPlayerInfo then draws from it, looking up the
 * pictures in GameDatabase. DecodePlayerData gives back exactly four parts whatever it is handed,
 * which is why the drawing code indexes them unchecked.
 */
#include "state/Modules.h"

#include "online/PlayFabStatisticPlayer.h"
#include "screens/SetAllRenderer.h"
#include "screens/SetLayer.h"
#include "state/GameDatabase.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qv {

namespace {

// head icon, frame, cloth, board: the look of a player who never chose one.
constexpr std::array<std::string_view, 4> kDefaultLook = {"50001", "50008", "30001", "001"};
// Positions in the look string. The board is the one part kept as free text, so the zeros of "001"
// carry meaning.
constexpr std::size_t kClothPart = 2;
constexpr std::size_t kBoardPart = 3;
// The first two entries of kDefaultLook as numbers; change both places together.
constexpr int kDefaultHeadIcon = 50001;
constexpr int kDefaultFrame = 50008;

// The whole number `text` is, when all of it is one that fits an int.
std::optional<int> WholeNumber(const std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters are refused along with empty and overflowing text: "12a" stops before
    // the end and gives nothing, while "007" gives 7.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Empty parts are kept, so "a;;b" gives three and an empty text gives one. The parts are owned
// copies, which lets DecodePlayerData rewrite them.
std::vector<std::string> SplitParts(const std::string_view data) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = data.find(';', from);
        parts.emplace_back(data.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// The picture of a head-and-frame row; the row of `fallbackId` when `idText` names none.
engine::Sprite HeadFrameSprite(const std::string& idText, const int fallbackId) {
    const GameDatabase* database = GameDatabase::Instance();
    if (!database) return {};
    const std::optional<int> id = WholeNumber(idText);
    // Text that is no number takes the same path as an unknown id: a warning, then the fallback
    // row.
    const HeadFrameData* row = id ? database->FindHeadFrame(*id) : nullptr;
    if (!row) {
        engine::log::Warn("next player: no head icon or frame {}; {} is shown", idText, fallbackId);
        row = database->FindHeadFrame(fallbackId);
    }
    return row ? engine::Sprite::Named(row->icon) : engine::Sprite();
}

template <class T>
T* DirectChild(engine::GameObject& panel, const std::string_view name) {
    engine::Transform* child = panel.transform().Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

// Repairs the string part by part rather than rejecting it whole: "50002;x" becomes 50002, 50008,
// 30001, 001.
std::vector<std::string> Modules::DecodePlayerData(const std::string_view data) {
    if (data.empty()) return {kDefaultLook.begin(), kDefaultLook.end()};
    std::vector<std::string> parts = SplitParts(data);
    const std::size_t given = parts.size();
    if (given != kDefaultLook.size()) {
        engine::log::Warn("look string \"{}\" has {} parts, not 4; the default look fills in", data, given);
        // Cuts surplus parts and pads missing ones with empty strings, which fail the check below
        // and take their defaults. The count in given was read before this, so padded parts are
        // not warned about a second time.
        parts.resize(kDefaultLook.size());
    }
    // Cloths were once saved by their three-digit hero code.
    static constexpr std::array<std::string_view, 7> kOldClothCodes = {"001", "002", "003", "004", "005", "006", "007"};
    // Has to come before the check below, because "003" is a whole number and would pass as a
    // cloth id. Here it becomes 30003.
    const auto old = std::find(kOldClothCodes.begin(), kOldClothCodes.end(), parts[kClothPart]);
    if (old != kOldClothCodes.end()) parts[kClothPart] = std::to_string(30001 + (old - kOldClothCodes.begin()));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool fits = i == kBoardPart ? !parts[i].empty() : WholeNumber(parts[i]).has_value();
        if (fits) continue;
        if (i < given) {
            engine::log::Warn("look string \"{}\": part {} \"{}\" is not usable; {} is used", data, i + 1, parts[i],
                              kDefaultLook[i]);
        }
        parts[i] = kDefaultLook[i];
    }
    return parts;
}

void Modules::GetOnePassPlayer() {
    if (passRankScores.empty()) {
        currentPassPlayer.reset();
        return;
    }
    // Copied out first, because erasing the front entry destroys it.
    currentPassPlayer = passRankScores.front();
    passRankScores.erase(passRankScores.begin());
}

void Modules::SetPassPlayerInfo() {
    if (!currentPassPlayer) return;
    if (engine::GameObject* panel = panelHighScoreNow.Get()) {
        // The AvatarUrl field carries the look string, in the part order AvatarStringInUse writes.
        const std::vector<std::string> look = DecodePlayerData(currentPassPlayer->AvatarUrl);
        if (auto* head = DirectChild<engine::Image>(*panel, "head")) head->sprite = HeadFrameSprite(look[0], kDefaultHeadIcon);
        // The frame is searched for at every depth below the panel.
        engine::GameObject* frameObject = GetChildGameObject(*panel, "frame");
        if (auto* frame = frameObject ? frameObject->GetComponent<engine::Image>() : nullptr) {
            frame->sprite = HeadFrameSprite(look[1], kDefaultFrame);
        }
        if (auto* name = DirectChild<engine::Text>(*panel, "name")) name->text = currentPassPlayer->DisplayName;
    }
    if (engine::Text* needed = textHighScore.Get()) {
        const float gap = static_cast<float>(currentPassPlayer->Value) - scorePlayer;
        // Rounded first, then held at zero: a gap of -30.2 becomes -30 and shows as 0.
        needed->text = Util::ValueFormatComma(std::to_string(std::max(0, engine::mathf::RoundToInt(gap))));
    }
}

void Modules::SetLayer(engine::GameObject& parent, const std::string_view layerName, const bool includeChildren) {
    qv::SetLayer::Apply(parent, layerName, includeChildren);
}

void Modules::SetAllRenderer(engine::Transform& tran, const std::vector<std::string>& nameStop, const bool status) {
    qv::SetAllRenderer::Apply(tran, nameStop, status);
}

}  // namespace qv
