/*
 * Drives the visible side of a run: item cards, point pop-ups, the mission and letter panels, the
 * bonus and result banners, and the models worn on the hero's bones. Most methods fetch a scene
 * object through a handle, do nothing if it is gone, and then fill its children, found by name or
 * by fixed position, so renaming or reordering those children breaks the link without an error.
 * Some methods also change and save the player's stock, so calling them again pays again.
 */
#include "state/Modules.h"

#include "meta/MissionManager.h"
#include "run/ItemAddHero.h"
#include "state/AllLanguages.h"
#include "state/GameDatabase.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "state/TypeItems.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace qv {

namespace {

// Card columns: x of the right and the left column, and the height of a row.
constexpr float kRightColumnX = 250.0f;
constexpr float kLeftColumnX = -490.0f;
constexpr float kRowHeight = 100.0f;

// A smaller coin bonus is raised to this before it is rounded to hundreds.
constexpr int kLeastCoinAward = 100;
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kLetterBrown{70.0f / 255.0f, 54.0f / 255.0f, 16.0f / 255.0f, 1.0f};
constexpr glm::vec4 kLoseRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWinGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kBonusOrange{1.0f, 0.59f, 0.0f, 1.0f};

engine::GameObject* ChildAt(engine::GameObject& object, int index) {
    engine::Transform* child = object.transform().GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

template <class T>
T* ComponentOfChild(engine::GameObject& object, std::string_view name) {
    engine::Transform* child = object.transform().Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

// Accepts a null parent, so a chain of child lookups needs a single check at its end.
template <class T>
T* ComponentAt(engine::GameObject* parent, int index) {
    engine::GameObject* child = parent ? ChildAt(*parent, index) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

// The first slot from 0 up that no card holds (odd only when `oddOnly`).
int FirstFreeSlot(const std::set<int>& used, const bool oddOnly) {
    // Even slots are the left column and odd ones the right. With 0, 1 and 3 in use the answer is
    // 2, or 5 when only odd slots are allowed.
    for (int slot = oddOnly ? 1 : 0;; slot += oddOnly ? 2 : 1) {
        if (!used.contains(slot)) return slot;
    }
}

// Removes every child of `parent` except the first one named `keep`, which it returns.
engine::GameObject* KeepOnlyChild(engine::GameObject& parent, std::string_view keep) {
    engine::GameObject* kept = nullptr;
    engine::World& world = parent.world();
    // The index does not advance after a removal: detaching a child moves the next one into its
    // place. Destroying alone would leave the child in the row for now, and the loop would meet it
    // again.
    for (int i = 0; i < parent.transform().childCount();) {
        engine::Transform* child = parent.transform().GetChild(i);
        if (!kept && child->gameObject().name() == keep) {
            kept = &child->gameObject();
            ++i;
            continue;
        }
        world.Destroy(child->gameObject());
        child->SetParent(nullptr, false);  // out of the row at once; gone at the end of the frame
    }
    return kept;
}

// The picture of an icon id; the placeholder without the tables or a row for it.
engine::Sprite IconSprite(int id) {
    const GameDatabase* database = GameDatabase::Instance();
    return database ? engine::Sprite::Named(database->FindIconOrPlaceholder(id).icon) : engine::Sprite();
}

// The mission panel's icon and count.
void FillMissionPanel(engine::GameObject& panel, int iconId, const std::string& count) {
    if (engine::Transform* icon = panel.transform().Find("IconMissions")) {
        if (auto* image = icon->gameObject().GetComponent<engine::Image>()) image->sprite = IconSprite(iconId);
    }
    if (engine::Transform* label = panel.transform().Find("TextMissions/TextMissions")) {
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->text = count;
    }
}

// A float in its shortest usual form: 3 -> "3", 2.5 -> "2.5".
std::string ShortNumber(float value) {
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros, so a float's rounding noise stays
    // out of the text: 0.1f prints as 0.1.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

// Depth first: a match deep under the first child wins over a direct child that comes later. The
// object itself is not tested, and inactive objects are found too.
engine::GameObject* Modules::GetChildGameObject(engine::GameObject& obj, const std::string_view name) {
    for (int i = 0; i < obj.transform().childCount(); ++i) {
        engine::GameObject& child = obj.transform().GetChild(i)->gameObject();
        if (child.name() == name) return &child;
        if (engine::GameObject* found = GetChildGameObject(child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* Modules::SetModelUseItem(engine::Transform& tran, const std::string_view codeBody,
                                             const engine::GameObject* itemAdd, const std::string& nameItem,
                                             const bool autoScale) {
    // A null item, a missing placement record and a missing bone all end in null before anything
    // is created.
    const ItemAddHero* placements = itemAdd ? itemAdd->GetComponent<ItemAddHero>() : nullptr;
    if (!placements) return nullptr;
    const auto entry = std::find_if(placements->setupItem.begin(), placements->setupItem.end(),
                                    [&](const SetupItemBody& e) { return e.codeBody == codeBody; });
    if (entry == placements->setupItem.end()) return nullptr;
    engine::GameObject* bone = GetChildGameObject(tran.gameObject(), entry->nameBoneAdd);
    if (!bone) return nullptr;
    engine::GameObject& copy =
        tran.gameObject().world().Instantiate(*itemAdd, bone->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.SetName(nameItem);
    copy.transform().SetParent(&bone->transform(), true);
    // These values are in the bone's space, so they are set once the copy is its child.
    copy.transform().SetLocalPosition(entry->localPoint);
    copy.transform().SetLocalEulerAngles(entry->localAngle);
    if (autoScale) copy.transform().SetLocalScale(copy.transform().localScale() * entry->localScale);
    if (nameItem == "Cable") {
        if (engine::Transform* effect = copy.transform().Find("SpeedEffect")) {
            effect->gameObject().SetActive(skisSkillHeadStart);
        }
    }
    return &copy;
}

// Takes away the first match only; a second model of the same name stays on.
void Modules::RemoveModelUseItem(engine::Transform& tran, const std::string_view nameItem) {
    if (engine::GameObject* found = GetChildGameObject(tran.gameObject(), nameItem)) found->world().Destroy(*found);
}

// Keeps the model in the hierarchy and returns it, so the caller can switch it on again. The
// search ignores the active flag, so a hidden model can still be found by name.
engine::GameObject* Modules::HideModelUseItem(engine::Transform& tran, const std::string_view nameItem) {
    engine::GameObject* found = GetChildGameObject(tran.gameObject(), nameItem);
    if (found) found->SetActive(false);
    return found;
}

// Keeps one card per kind of item: using an item again reopens its card and restarts its time
// instead of adding a second card.
void Modules::SetPanelShowItem(const TypeItems codeItem, const engine::Sprite& icon) {
    engine::GameObject* container = containMesItems.Get();
    if (!container) return;
    const glm::vec2 range = GetTimeItemUse(codeItem);
    std::set<int> used;
    for (PanelShowUseItem* card : container->GetComponentsInChildren<PanelShowUseItem>(true)) {
        if (card->codeItemNow == codeItem) {
            card->gameObject().SetActive(true);  // its closing clip may have hidden it already
            if (auto* animator = card->GetComponent<engine::Animator>()) {
                // Triggers left over from earlier are cleared first; a pending TriClose could
                // otherwise close the card just reopened.
                animator->ResetTrigger("TriOpen");
                animator->ResetTrigger("TriClose");
                animator->SetTrigger("TriOpen");
            }
            card->ResetTime(range.x, range.y);
            return;
        }
        // Every card still in the container holds its slot, so a new card cannot land on top of
        // it.
        used.insert(card->numberSlot);
    }
    // While any head start or score booster is in stock, new cards use the right column only.
    const bool buttonsOnLeft = totalHeadStart != 0 || totalScoreBooster != 0;
    const int slot = FirstFreeSlot(used, buttonsOnLeft);
    const bool right = slot % 2 == 1;
    const engine::GameObject* templateCard = (right ? panelShowEatItemsRight : panelShowEatItemsLeft).Get();
    if (!templateCard) return;
    engine::GameObject& cardObject = container->world().Instantiate(*templateCard, &container->transform());
    // Two slots share a row: slot 4 goes to the left at height 200 and slot 5 to the right at the
    // same height.
    cardObject.transform().SetLocalPosition(
        glm::vec3(right ? kRightColumnX : kLeftColumnX, kRowHeight * static_cast<float>(slot / 2), 0.0f));
    auto* card = cardObject.GetComponent<PanelShowUseItem>();
    if (!card) card = &cardObject.AddComponent<PanelShowUseItem>();
    // Later calls read these two fields to find this card again and to see that its slot is taken.
    card->numberSlot = slot;
    card->codeItemNow = codeItem;
    card->timeUseItem = range;  // the card draws its duration when it starts
    if (auto* image = ComponentOfChild<engine::Image>(cardObject, "Icon")) image->sprite = icon;
    if (auto* number = ComponentOfChild<engine::Text>(cardObject, "Number")) {
        // Only the hoverboard shows a count, one less than totalSkis: 3 gives "2". Other items get
        // an empty text, which clears whatever the template held.
        number->text = codeItem == TypeItems::hoverboard ? std::to_string(totalSkis - 1) : std::string();
    }
    if (auto* animator = cardObject.GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

// The location is relative to the parent, and the pop-up removes itself after timeDestroy, so the
// caller keeps nothing.
void Modules::ShowPanelEffectAddPoint(const int pointAdd, const glm::vec3& location, engine::GameObject* parent,
                                      const float timeDestroy) {
    const engine::GameObject* templatePopUp = panelEffectAddPoint.Get();
    if (!templatePopUp || !parent) return;
    engine::GameObject& popUp = parent->world().Instantiate(*templatePopUp, &parent->transform());
    popUp.transform().SetLocalPosition(location);
    if (engine::GameObject* text = GetChildGameObject(popUp, "TextXPoint")) {
        if (auto* label = text->GetComponent<engine::Text>()) label->text = "+" + std::to_string(pointAdd);
    }
    popUp.world().Destroy(popUp, timeDestroy);
}

void Modules::UpdateValueMissions() {
    engine::GameObject* panel = panelMissions.Get();
    if (!panel) return;
    MissionManager* missions = MissionManager::Instance();
    const NewMissionData* mission = missions ? missions->FindMissionByType(2) : nullptr;
    if (!mission) {
        panel->SetActive(false);
        return;
    }
    FillMissionPanel(*panel, mission->collectId, ShortNumber(mission->collect) + "/" + std::to_string(mission->total));
    // The panel is filled in either case but stays visible only while prog is 0.
    panel->SetActive(mission->prog == 0);
}

void Modules::UpdateActiveItem() {
    if (engine::GameObject* panel = panelMissions.Get()) {
        panel->SetActive(true);
        FillMissionPanel(*panel, activeItemId, std::to_string(static_cast<long long>(getActiveItem)));
    }
    // The count rises even without a panel, so counting does not depend on the display. The text
    // above shows the value from before this step, without its fraction.
    getActiveItem += 1.0f;
}

// Rebuilds the row on each call from one kept letter, so a longer or shorter word leaves no old
// letters behind. With an empty word the kept letter stays as it was.
void Modules::UpdateValueChallenge() {
    engine::GameObject* panel = panelChallenge.Get();
    engine::Transform* content = panel ? panel->transform().Find("Content") : nullptr;
    if (!content) return;
    engine::GameObject* first = KeepOnlyChild(content->gameObject(), "Text");
    if (!first) return;
    for (std::size_t i = 0; i < listTextRequire.size(); ++i) {
        // The copies are made from the first letter after it was filled in, so text, colour and
        // shadow must be set on each one or they would repeat the first.
        engine::GameObject& letter = i == 0 ? *first : panel->world().Instantiate(*first, content);
        auto* text = letter.GetComponent<engine::Text>();
        if (!text) continue;
        text->text = listTextRequire[i];
        // Only the number of collected letters counts, not which ones they are: with two
        // collected, the first two of the word turn white.
        const bool collected = i < listTextColect.size();
        text->color = collected ? kWhite : kLetterBrown;
        text->shadow = collected;
    }
}

// Pays first and shows afterwards: the award is added and saved before the panel is looked up, so
// a missing panel does not cost the player the bonus. indexBonus picks both the stock to raise and
// the icon.
void Modules::BonusMissionsChallenge(const int indexBonus, const std::string& title, const int valueBonus,
                                     const glm::vec3& /*pointShow*/) {
    int shown = valueBonus;
    switch (indexBonus) {
        case 0:
            // Whole hundreds, halves to the even hundred: 250 -> 200, 350 -> 400.
            shown = engine::mathf::RoundToInt(static_cast<float>(std::max(valueBonus, kLeastCoinAward)) / 100.0f) * 100;
            // The rounded amount is what gets paid, so it agrees with the panel: a bonus of 60
            // pays 100 and reads "x100".
            totalCoin += shown;
            SaveCoin();
            break;
        case 1:
            totalKey += valueBonus;
            SaveKey();
            break;
        case 2:
            // Anything above the limit is dropped, while the panel still names the full bonus:
            // with a limit of 10 and 8 held, a bonus of 5 leaves 10 and reads "x5".
            totalSkis = std::min(totalSkis + valueBonus, maxHoverboard);
            SaveSkis();
            break;
        case 3:
            totalHeadStart = std::min(totalHeadStart + valueBonus, maxHeadstart);
            SaveHeadStart();
            // The buttons depend on the stock just changed, so they are rebuilt when a run page
            // exists.
            if (PageMainGame* page = PageMainGame::FindRunPage()) page->ReCreateButtonItemBuys();
            break;
        case 4:
            totalScoreBooster = std::min(totalScoreBooster + valueBonus, maxScorebooster);
            SaveScoreBooster();
            if (PageMainGame* page = PageMainGame::FindRunPage()) page->ReCreateButtonItemBuys();
            break;
        // Returns before the panel, so an unknown kind neither pays nor shows anything.
        default: engine::log::Warn("bonus award of unknown kind {} ignored", indexBonus); return;
    }
    engine::GameObject* panel = panelBonus.Get();
    if (!panel) return;
    panel->SetActive(true);
    engine::GameObject* texts = ChildAt(*panel, 1);
    // The switch has already limited indexBonus to 0 to 4, so the cast cannot wrap; the size check
    // covers a shorter icon list.
    if (auto* icon = ComponentAt<engine::Image>(texts, 0);
        icon && static_cast<std::size_t>(indexBonus) < listIconBonus.size()) {
        icon->sprite = listIconBonus[static_cast<std::size_t>(indexBonus)];
    }
    if (auto* value = ComponentAt<engine::Text>(texts, 1)) value->text = "x" + std::to_string(shown);
    if (auto* titleText = ComponentAt<engine::Text>(texts, 2)) {
        // Switched both ways, since the panel is reused and an earlier call may have hidden the
        // title.
        titleText->gameObject().SetActive(!title.empty());
        if (!title.empty()) {
            titleText->text = title;
            titleText->font = AllLanguages::FontA(indexLanguage);
        }
    }
}

void Modules::ShowMessageBonusRoad(const int typeMessage) {
    engine::GameObject* banner = panelTextEffectBonus.Get();
    if (!banner) return;
    // A win or lose message still on screen is not replaced, while a bonus message may be. The old
    // type counts only while the banner is active.
    if (banner->activeSelf() && (oldTypeMessage == 0 || oldTypeMessage == 1)) return;
    banner->SetActive(true);
    const glm::vec4 colour = typeMessage == 1 ? kLoseRed : typeMessage == 0 ? kWinGreen : kBonusOrange;
    // The order matches the banner's text children: entry 0 is the upper line, entry 1 the lower.
    const char* const keys[2] = {typeMessage == 1   ? "playLoseTop"
                                 : typeMessage == 0 ? "playWinTop"
                                                    : "playBonus",
                                 typeMessage == 1   ? "playLoseDown"
                                 : typeMessage == 0 ? "playWinDown"
                                                    : "playRoad"};
    engine::GameObject* texts = ChildAt(*banner, 1);
    for (int i = 0; i < 2; ++i) {
        if (auto* text = ComponentAt<engine::Text>(texts, i)) {
            text->gradientEndColor = colour;
            text->text = AllLanguages::Text(keys[i], indexLanguage);
            text->font = AllLanguages::FontA(indexLanguage);
        }
    }
    if (auto* animator = banner->GetComponent<engine::Animator>()) animator->Play("TextEffectBonusRoadRun");
    // Stored only for a message that was really shown; a call turned away above leaves the type on
    // screen unchanged.
    oldTypeMessage = typeMessage;
}

// Type 1 is a loss and every other value a win.
void Modules::ShowMessageWinLose(const int typeMessage, const std::string& textTitle, const int valueBonus) {
    engine::GameObject* banner = panelTextEffectWinLose.Get();
    if (!banner) return;
    banner->SetActive(true);
    engine::GameObject* texts = ChildAt(*banner, 1);
    if (auto* result = ComponentAt<engine::Text>(texts, 0)) {
        result->gradientEndColor = typeMessage == 1 ? kLoseRed : kWinGreen;
        result->text = AllLanguages::Text(typeMessage == 1 ? "playYouLose" : "playYouWin", indexLanguage);
        result->font = AllLanguages::FontA(indexLanguage);
    }
    // Both a title and a positive amount are needed; otherwise the two lower texts are hidden, so
    // the amount of an earlier result cannot stay in view.
    const bool paid = !textTitle.empty() && valueBonus > 0;
    auto* title = ComponentAt<engine::Text>(texts, 1);
    auto* value = ComponentAt<engine::Text>(texts, 2);
    for (engine::Text* text : {title, value}) {
        if (!text) continue;
        text->gameObject().SetActive(paid);
        text->font = AllLanguages::FontA(indexLanguage);
    }
    if (paid) {
        if (title) title->text = textTitle;
        if (value) value->text = "+" + std::to_string(valueBonus) + " " + AllLanguages::Text("playCoins", indexLanguage);
        // The full amount is added as given, without the rounding to hundreds that
        // BonusMissionsChallenge applies.
        totalCoin += valueBonus;
        SaveCoin();
    }
    if (auto* animator = banner->GetComponent<engine::Animator>()) animator->Play("TextEffectWinLoseRun");
}

}  // namespace qv
