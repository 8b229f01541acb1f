/*
 * Puts the page back into its menu state, builds the menu hero and police car, and drives the run
 * HUD's consumable buttons, challenge panel and pit fade. Most data is shared through Modules: the
 * counts, the containers, the catalogue and the current hero are read there, and the new hero is
 * stored there for later steps. Timed work is chained through tween callbacks and Invoke, so each
 * stage starts the next. The skill methods read table rows and act on the hero in Modules, so a
 * hero has to exist before they can raise the multiplier.
 */
#include "screens/PageMainGame.h"

#include "meta/ButtonItemBuy.h"
#include "online/AdIronSourcesManager.h"
#include "run/ChangeHeightFog.h"
#include "run/CharacterCloth.h"
#include "run/HeroController.h"
#include "run/ShadowFixed.h"
#include "run/SkisController.h"
#include "screens/SoundManager.h"
#include "state/AllLanguages.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <glm/vec3.hpp>

#include <string>

namespace qv {

namespace {

constexpr float kFadeSeconds = 0.1f;
// Counted from the pit entry, so the whole fade takes 0.1 + 0.5 + 0.1 = 0.7 s before play resumes.
constexpr float kFadeHoldSeconds = 0.5f;
constexpr float kChallengeShowSeconds = 2.0f;
// Heights of the two consumable buttons: the lower slot belongs to the head start while the
// player holds any, else to the score booster.
constexpr float kLowerButtonY = ButtonItemBuy::kLowerY;
constexpr float kUpperButtonY = ButtonItemBuy::kUpperY;
constexpr float kHeroRaise = 0.3f;
constexpr int kFirstCloth = 30001;  // every player's first cloth

// Skill codes of the hero and board rows.
constexpr int kSkillFreeRevives = 1;
// Codes are numbered separately for hero and board rows: 2 means score boosters in a hero row but
// a head start in a board row, so a code must be compared with the constants of its own table.
constexpr int kHeroSkillScoreBoosters = 2;
constexpr int kBoardSkillScoreBoosters = 1;
constexpr int kBoardSkillHeadStart = 2;

constexpr const char* kHeadStart = "headStart";
constexpr const char* kScoreBooster = "scoreBooster";

// An unset reference is skipped, so a scene that lacks a widget still goes through the remaining
// steps of the caller.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Gives null both when the child is missing and when it carries no Text, so callers need a single
// check.
engine::Text* ChildText(engine::GameObject& object, std::string_view name) {
    engine::Transform* child = object.transform().Find(name);
    return child ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

void SetFadeAlpha(engine::Image* image, float alpha) {
    if (image) image->color = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
}

// Any code other than the head start's yields the score booster count; a caller with an unchecked
// code has to filter it first, as EatBuyItems does.
int CountOf(const std::string& codeItem) {
    return codeItem == kHeadStart ? Modules::totalHeadStart : Modules::totalScoreBooster;
}

}  // namespace

// The menu is shown and the other pages are hidden before the run is rebuilt; the pop-up queue
// comes after that, because its first step runs at once and should meet a finished menu.
void PageMainGame::ResetGame(const bool beCheckSevenDay, const int videoTryHeroID) {
    ++resetGameCalls;
    lastResetChecksSevenDay = beCheckSevenDay;
    ResetMenuWidgets();
    SetActive(rateBox, false);
    SetActive(containUIMenu, true);
    SetActive(containUIPlay, false);
    AdIronSourcesManager::HideBanner();
    if (engine::Text* coins = Modules::textCoinPlay.Get()) coins->text = "0";
    if (SoundManager* music = SoundManager::Instance()) music->PlayBgm(false);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger("TriReset");
        animator->SetEnabled(true);
    }
    SetActive(Modules::containMainGame, true);
    for (const auto* page : {&Modules::containHeroConstruct, &Modules::containAchievement, &Modules::containShopItem,
                             &Modules::containHighScore, &Modules::containOpenBox, &Modules::containMission}) {
        SetActive(*page, false);
    }
    // The server's mission and challenge offer boxes come with the meta-game.
    Modules::videoTryHero = videoTryHeroID;
    // An id of 0 means no trial. The trial cloth goes only to `videoTryHero` and to this call, so
    // the player's own choice in `currentUseCloth` stays untouched.
    ResetRunSteps(videoTryHeroID != 0 ? videoTryHeroID : Modules::currentUseCloth);
    if (beCheckSevenDay) RegisterPopupQueue();
    AddSkis();
    RefreshRedDots();
}

// Removes the old hero, then tries to build the new one. The police car and the chaser are placed
// even when no hero could be made.
void PageMainGame::CreateCharacters(const int useHero) {
    // With the terrain point at 2.0 the hero is placed at height 2.3.
    const glm::vec3 heroPoint(0.0f, Modules::pointHeroTerrain + kHeroRaise, 0.0f);
    if (engine::GameObject* previous = Modules::mainCharacter.Get()) {
        // Its blob shadow lives under a page root, not under the hero.
        if (ShadowFixed* shadow = previous->GetComponentInChildren<ShadowFixed>(true)) shadow->RemoveShadow();
        world().Destroy(*previous);
    }
    // Cleared before the lookup, so that a missing cloth or model leaves no hero in Modules
    // instead of a reference to the one just destroyed.
    Modules::mainCharacter = nullptr;
    if (const CharacterCloth* cloth = MenuCloth(useHero)) {
        if (const engine::GameObject* model = cloth->model.Get()) {
            engine::Transform* parent = Modules::containMainGame ? &Modules::containMainGame->transform() : nullptr;
            engine::GameObject& hero = world().Instantiate(*model, parent);
            hero.transform().SetPosition(heroPoint);
            Modules::mainCharacter = &hero;
            if (auto* controller = hero.GetComponent<HeroController>()) DressMenuHero(*controller);
        } else {
            engine::log::Warn("main page: cloth {} has no model; the menu shows no hero", cloth->id);
        }
    }
    PlacePoliceCar();
    PlaceMenuChaser();
}

void PageMainGame::DressMenuHero(HeroController& hero) {
    hero.CallAniMenu(hero.aniActionMenu, 1.0f, true);
    if (engine::GameObject* effect = hero.effectPoint.Get()) effect->SetActive(false);
    // The board in use is the one the hero rides when the player puts a board on.
    for (const engine::Ref<engine::GameObject>& board : Modules::listSkisUse) {
        // The first board whose id matches wins. Without a match `mySkis` is set to null below, so
        // the hero keeps no board from its template.
        const auto* skis = board ? board->GetComponent<SkisController>() : nullptr;
        if (skis && skis->idSkis == Modules::codeSkisUse) {
            hero.mySkis = board;
            return;
        }
    }
    engine::log::Warn("main page: no board {} in the catalogue; the hero rides without a board model", Modules::codeSkisUse);
    hero.mySkis = nullptr;
}

// The result points into `Modules::listHeroCloth`, so it must not be kept across a change of that
// list. If 30005 is asked for and absent, 30001 is returned; if that is absent too, the first
// entry is.
const CharacterCloth* PageMainGame::MenuCloth(const int useHero) {
    const auto withId = [](const int id) -> const CharacterCloth* {
        for (const CharacterCloth& cloth : Modules::listHeroCloth) {
            if (cloth.id == id) return &cloth;
        }
        return nullptr;
    };
    if (const CharacterCloth* wanted = withId(useHero)) return wanted;
    // A damaged save or a cloth taken out of the catalogue: show one the player surely has, and
    // leave the saved choice alone so nothing of the profile is lost.
    const CharacterCloth* shown = withId(kFirstCloth);
    if (!shown && !Modules::listHeroCloth.empty()) shown = &Modules::listHeroCloth.front();
    if (shown) {
        engine::log::Warn("main page: cloth {} is not in the catalogue; cloth {} is shown", useHero, shown->id);
    } else {
        engine::log::Warn("main page: the hero catalogue is empty; the menu shows no hero");
    }
    return shown;
}

void PageMainGame::PlacePoliceCar() {
    const engine::GameObject* templateCar = policeCar.Get();
    if (!templateCar) return;
    // While `carPolice` refers to a car, later calls only show it again and move it back to its
    // place. The parent is chosen just once, when the copy is made.
    if (!carPolice) {
        TerrainController* terrain = terrainController.Get();
        engine::GameObject* firstShown =
            terrain && !terrain->listShowTerrain.empty() ? terrain->listShowTerrain.front().Get() : nullptr;
        carPolice = &world().Instantiate(*templateCar, firstShown ? &firstShown->transform() : nullptr);
    }
    carPolice->SetActive(true);
    // The height is added afresh to the unchanged `pointPoliceCar`, so repeated calls do not push
    // the car higher.
    carPolice->transform().SetPosition(pointPoliceCar + glm::vec3(0.0f, Modules::pointHeroTerrain, 0.0f));
}

// First of three stages: the white rises here, its completion calls FadeToPit, and that schedules
// FadeOut.
void PageMainGame::EnterBranchFade() {
    engine::Tweens::Of(world()).ValueTo(gameObject(), 0.0f, 1.0f,
                                        {.time = kFadeSeconds,
                                         .onUpdate = [this](float alpha) { SetFadeAlpha(fadeImage.Get(), alpha); },
                                         .onComplete = [this] { FadeToPit(); },
                                         .owner = this});
}

// Runs when the image is fully white, which hides the change of track from the player.
void PageMainGame::FadeToPit() {
    if (TerrainController* terrain = terrainController.Get()) terrain->EnterPit();
    Invoke(&PageMainGame::FadeOut, kFadeHoldSeconds);
}

// The status turns to `play` only when the white is gone, 0.1 s after this call.
void PageMainGame::FadeOut() {
    engine::Tweens::Of(world()).ValueTo(gameObject(), 1.0f, 0.0f,
                                        {.time = kFadeSeconds,
                                         .onUpdate = [this](float alpha) { SetFadeAlpha(fadeImage.Get(), alpha); },
                                         .onComplete = [] { Modules::statusGame = StatusGame::play; },
                                         .owner = this});
    // Called right after the tween is started, not on its completion, so the hero already has the
    // pit car while the picture clears.
    GiveHeroPitCar();
}

void PageMainGame::ShowSkis() {
    // The badge comes in with the count as it stands: the first scene start writes none.
    AddSkis();
    engine::Text* text = textUseSKis.Get();
    // The animator sits on the parent of the count text, so moving the text in the scene hierarchy
    // would lose the badge's entrance.
    engine::Transform* badge = text ? text->transform().parent() : nullptr;
    if (auto* animator = badge ? badge->gameObject().GetComponent<engine::Animator>() : nullptr) animator->SetTrigger("In");
}

// Without a container or a template no button is made. A missing icon, number or animator only
// skips its own step.
void PageMainGame::CallButtonItemBuy(const float pointY, const engine::Sprite& icon, const int count,
                                     const std::string& codeItem) {
    engine::GameObject* container = Modules::containButtonBuy.Get();
    const engine::GameObject* templateButton = panelShowBuyItems.Get();
    if (!container || !templateButton) return;
    engine::GameObject& button = world().Instantiate(*templateButton, &container->transform());
    button.transform().SetLocalPosition(glm::vec3(0.0f, pointY, 0.0f));
    // EatBuyItems finds a button again by this code; a button without it would be passed over and
    // a second one made.
    if (auto* item = button.GetComponent<ButtonItemBuy>()) item->codeItem = codeItem;
    if (engine::Transform* iconChild = button.transform().Find("Icon")) {
        if (auto* image = iconChild->gameObject().GetComponent<engine::Image>()) image->sprite = icon;
    }
    if (engine::Text* number = ChildText(button, "Number")) number->text = std::to_string(count);
    if (auto* animator = button.GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
    // A new head-start button shows the lock as it stands; the lock changes only with the allowance.
    if (auto* item = button.GetComponent<ButtonItemBuy>(); item && codeItem == kHeadStart) {
        item->ShowLock(!Modules::allowUseHoverbike);
    }
}

// The two codes get different heights for the same head-start count. With 2 head starts held, the
// head start is lower and the score booster upper; with 0 held, the score booster takes the lower
// slot.
float PageMainGame::ButtonHeight(const std::string& codeItem) {
    const bool headStartBelow = Modules::totalHeadStart > 0;
    const bool lower = (codeItem == kHeadStart) == headStartBelow;
    return lower ? kLowerButtonY : kUpperButtonY;
}

void PageMainGame::CreateButtonItemBuys() {
    if (Modules::totalHeadStart > 0) {
        CallButtonItemBuy(ButtonHeight(kHeadStart), Modules::iconHeadStart, Modules::totalHeadStart, kHeadStart);
    }
    if (Modules::totalScoreBooster > 0) {
        CallButtonItemBuy(ButtonHeight(kScoreBooster), Modules::iconScoreBooster, Modules::totalScoreBooster,
                          kScoreBooster);
    }
    // Locked until the hero finds open sky above it (or the tutorial reaches its head-start step).
    Modules::SetAllowHoverbike(false);
}

void PageMainGame::ReCreateButtonItemBuys() {
    if (engine::GameObject* container = Modules::containButtonBuy.Get()) {
        // Taken out of the container at once, so that the buttons made below are its only
        // children already in this frame; they go away at its end.
        while (container->transform().childCount() > 0) {
            engine::Transform* old = container->transform().GetChild(0);
            world().Destroy(old->gameObject());
            // Detaching is what shrinks the child list and ends the loop. Destroy alone would
            // leave the same child at index 0 until the end of the frame.
            old->SetParent(nullptr, false);
        }
    }
    CreateButtonItemBuys();
}

// Expects the pickup to be counted in Modules already, since it shows the total as it stands.
// Going from 1 to 2 changes just the number; going from 0 to 1 also reopens the button.
void PageMainGame::EatBuyItems(const std::string& codeItem) {
    // Other codes stop here, as CountOf would take them for score boosters.
    if (codeItem != kHeadStart && codeItem != kScoreBooster) return;
    const int count = CountOf(codeItem);
    if (engine::GameObject* container = Modules::containButtonBuy.Get()) {
        for (int i = 0; i < container->transform().childCount(); ++i) {
            engine::GameObject& button = container->transform().GetChild(i)->gameObject();
            const auto* item = button.GetComponent<ButtonItemBuy>();
            if (!item || item->codeItem != codeItem) continue;
            if (engine::Text* number = ChildText(button, "Number")) number->text = std::to_string(count);
            if (count == 1) {
                // A used-up button has closed itself; it comes back.
                button.SetActive(true);
                if (auto* animator = button.GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
            }
            return;
        }
    }
    CallButtonItemBuy(ButtonHeight(codeItem), codeItem == kHeadStart ? Modules::iconHeadStart : Modules::iconScoreBooster,
                      count, codeItem);
}

void PageMainGame::ShowMissionsChallenge() {
    // The event-item counter (while an event window is open) comes with the event-window check;
    // until then the mission counter shows.
    Modules::UpdateValueMissions();
    // The challenge runs while letters are still to be found: 3 of 5 shows the panel, 5 of 5 does
    // not, and neither does an empty `dataChallengeUse`.
    const bool challengeRuns = !Modules::dataChallengeUse.empty() &&
                               Modules::listTextColect.size() < Modules::listTextRequire.size();
    if (!challengeRuns) return;
    Modules::UpdateValueChallenge();
    SetActive(Modules::panelChallenge, true);
    Invoke(&PageMainGame::AudoHideChallenge, kChallengeShowSeconds);
}

void PageMainGame::ChangeAllLanguage() {
    // The page's own captions come with the menu; the tutorial's text takes the language's font.
    engine::GameObject* guide = Modules::panelGameGuide.Get();
    // Only the font changes here; the wording of the guide is left as it is.
    if (engine::Text* text = guide ? ChildText(*guide, "TextGuide") : nullptr) {
        text->font = AllLanguages::FontA(Modules::indexLanguage);
    }
}

void PageMainGame::SetHeroSkill() {
    ++heroSkillCalls;
    // A cloth on trial lends its skills to the run in place of those of the cloth in use.
    const int cloth = Modules::videoTryHero != 0 ? Modules::videoTryHero : Modules::currentUseCloth;
    const GameDatabase* tables = GameDatabase::Instance();
    const HeroData* row = tables ? tables->FindHeroCloth(cloth) : nullptr;
    if (!row) {
        engine::log::Warn("main page: cloth {} has no hero row; the run has no hero skill", cloth);
        return;
    }
    for (const SkillValue& skill : row->skillValues) {
        // Assigned, not added: the row's value replaces whatever count stood there before.
        if (skill.code == kSkillFreeRevives) Modules::skillFreeSaveCount = skill.value;
        // One less than the row's value: 3 gives two boosters, and 1 gives none.
        if (skill.code == kHeroSkillScoreBoosters) RaiseMultiplier(skill.value - 1);
    }
}

void PageMainGame::SetSkisSkill() {
    ++skisSkillCalls;
    const GameDatabase* tables = GameDatabase::Instance();
    const SkisData* row = tables ? tables->FindSkis(Modules::codeSkisUse) : nullptr;
    if (!row) {
        engine::log::Warn("main page: board {} has no board row; the run has no board skill", Modules::codeSkisUse);
        return;
    }
    for (const SkillValue& skill : row->skillValues) {
        if (skill.code == kBoardSkillScoreBoosters) RaiseMultiplier(skill.value - 1);
        // Only raised here; a board without this code leaves the flag as it stands.
        if (skill.code == kBoardSkillHeadStart) Modules::skisSkillHeadStart = true;
    }
}

// Needs the hero object in Modules with its HeroController, so it has to come after
// CreateCharacters; otherwise it returns without effect. A count of zero or less runs no step.
void PageMainGame::RaiseMultiplier(const int times) {
    engine::GameObject* heroObject = Modules::mainCharacter.Get();
    auto* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr;
    if (!hero) return;
    for (int i = 0; i < times; ++i) {
        hero->RunFunctionItem(TypeItems::scoreBooster, hero->transform().position().x, true);
    }
}

void PageMainGame::AudoHideChallenge() { SetActive(Modules::panelChallenge, false); }

}  // namespace qv
