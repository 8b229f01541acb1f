/*
 * Turns a tap on an in-run item button into an effect on the hero, and works out where the buttons
 * of the container stand. ClickButton checks the state of the run, takes one item through Spend,
 * which saves, reports and redraws the count, then starts the effect and lets CloseWhenUsedUp
 * close an emptied button. The counts live in Modules, so a button keeps only its item code.
 * Heights are not stored as targets either: RestY derives them from the sibling buttons, and
 * Update moves toward the result.
 */
#include "meta/ButtonItemBuy.h"

#include "meta/MissionManager.h"
#include "online/FirebaseManager.h"
#include "run/HeroController.h"
#include "screens/PageMainGame.h"
#include "state/AllLanguages.h"
#include "state/Extend.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/MessageTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr float kRemoveGuideSeconds = 1.0f;
// How long a button takes to glide onto a new rest place.
constexpr float kSettleSeconds = 0.25f;
// At step 5 the tutorial waits for the head-start tap; 6 marks that tap as made.
constexpr int kGuideHeadStartStep = 5;
constexpr int kGuideDoneStep = 6;

HeroController* RunHero() {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

// Null when the panel or the child is missing, so callers skip that part of the tutorial display.
engine::GameObject* GuideChild(const std::string_view name) {
    engine::GameObject* panel = Modules::panelGameGuide.Get();
    engine::Transform* child = panel ? Extend::FindInAllChild(panel->transform(), name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

// A head start that is switched off but still a child does not count, so the booster then belongs
// on the lower place.
bool HasActiveHeadStart(const engine::GameObject& container) {
    for (int i = 0; i < container.transform().childCount(); ++i) {
        const engine::GameObject& button = container.transform().GetChild(i)->gameObject();
        const auto* item = button.GetComponent<ButtonItemBuy>();
        if (item && button.activeSelf() && item->codeItem == ButtonItemBuy::kHeadStart) return true;
    }
    return false;
}

void SetLocalY(engine::Transform& transform, const float y) {
    glm::vec3 at = transform.localPosition();
    at.y = y;
    transform.SetLocalPosition(at);
}

}  // namespace

// The table is built on the first call and then shared by all buttons.
const engine::MessageTable* ButtonItemBuy::Messages() const {
    static const auto table = engine::MessageTable::Of<ButtonItemBuy>({
            {"ClickButton", &ButtonItemBuy::ClickButton},
            {"RemoveGuide", &ButtonItemBuy::RemoveGuide},
            {"AddForeDown", &ButtonItemBuy::AddForeDown},
    });
    return &table;
}

void ButtonItemBuy::DeclareRefs(engine::RefVisitor& v) { ENGINE_FIELDS(v, codeItem); }

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    // The pause box and the resume count-down stop time but leave the state at `play`.
    if (time().timeScale == 0.0f) return;
    const bool inGuide = Modules::gameGuide == "YES";
    // A locked head start fails this test and the booster test below as well, so its tap falls
    // through without effect.
    if (codeItem == kHeadStart && Modules::allowUseHoverbike) {
        if (inGuide) {
            // At any other step the tap ends here, before anything is spent or saved.
            if (Modules::stepGuide != kGuideHeadStartStep) return;
            Modules::stepGuide = kGuideDoneStep;
            if (engine::GameObject* label = GuideChild("TextGuide")) {
                if (auto* text = label->GetComponent<engine::Text>()) {
                    text->text = AllLanguages::Text("playBeginMove", Modules::indexLanguage);
                }
            }
            if (engine::GameObject* icon = GuideChild("IconItemBuy")) {
                if (auto* image = icon->GetComponent<engine::Image>()) image->SetEnabled(false);
            }
            // Must come before Spend: MissionManager::UpdateMission ignores reports while this is
            // "YES", so the tutorial's own head start would not count toward its mission.
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            // The panel stays up with its new text for this long before RemoveGuide hides it.
            Invoke(&ButtonItemBuy::RemoveGuide, kRemoveGuideSeconds);
        }
        if (!Spend(Modules::totalHeadStart, &Modules::SaveHeadStart, kHeadStart)) return;
        if (HeroController* hero = RunHero()) {
            hero->RunFunctionItem(TypeItems::hoverbike, hero->transform().position().x, true);
        }
        CloseWhenUsedUp(Modules::totalHeadStart);
        return;
    }
    if (codeItem == kScoreBooster && !inGuide) {
        if (!Spend(Modules::totalScoreBooster, &Modules::SaveScoreBooster, kScoreBooster)) return;
        if (HeroController* hero = RunHero()) {
            hero->RunFunctionItem(TypeItems::scoreBooster, hero->transform().position().x, true);
        }
        CloseWhenUsedUp(Modules::totalScoreBooster);
    }
}

// `count` is a reference to the value in Modules, because `save` takes no argument and has to find
// the new value there. With 3 left, 2 is saved, reported and shown; at 0 nothing is saved or
// reported and the caller stops.
bool ButtonItemBuy::Spend(int& count, void (*save)(), const char* analyticsName) {
    if (count <= 0) return false;
    count -= 1;
    save();
    if (FirebaseManager* analytics = FirebaseManager::Instance()) {
        analytics->SendUseItemEvent(analyticsName, std::to_string(count));
    }
    if (codeItem == kHeadStart) MissionManager::UpdateMissionIfPresent(MissionKindID::UseHeadStart, 1.0f);
    SetNumber(count);
    return true;
}

// Called after a successful Spend, so the count is 0 or more here: going from 2 to 1 leaves the
// button open, going from 1 to 0 closes it.
void ButtonItemBuy::CloseWhenUsedUp(int& count) {
    if (count > 0) return;
    count = 0;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
}

void ButtonItemBuy::SetNumber(const int count) {
    engine::Transform* number = transform().Find("Number");
    if (auto* text = number ? number->gameObject().GetComponent<engine::Text>() : nullptr) {
        text->text = std::to_string(count);
    }
}

void ButtonItemBuy::ShowLock(const bool locked) {
    engine::Transform* lock = transform().Find("IconLock");
    if (!lock) return;
    if (auto* image = lock->gameObject().GetComponent<engine::Image>()) image->SetEnabled(locked);
    for (int c = 0; c < lock->childCount(); ++c) lock->GetChild(c)->gameObject().SetActive(locked);
}

void ButtonItemBuy::RemoveGuide() {
    if (engine::GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
    if (PageMainGame* page = PageMainGame::FindRunPage()) page->ShowMissionsChallenge();
}

void ButtonItemBuy::AddForeDown() {
    engine::Transform* container = transform().parent();
    if (!container) return;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::Transform& other = *container->GetChild(i);
        const auto* item = other.gameObject().GetComponent<ButtonItemBuy>();
        // Leaves out this button and any other with its code; those reach their place through
        // Update instead.
        if (!item || item->codeItem == codeItem) continue;
        SetLocalY(other, RestY(container->gameObject(), item->codeItem));
    }
}

// The head start's place depends on no other button, so only the others shift when a head start
// appears or goes. Any other code, the empty one included, is placed like the booster.
float ButtonItemBuy::RestY(const engine::GameObject& container, const std::string& codeItem) {
    if (codeItem == kHeadStart) return kLowerY;
    return HasActiveHeadStart(container) ? kUpperY : kLowerY;
}

// Sets the heights at once; a later change of rest place is followed by the glide in Update.
void ButtonItemBuy::PlaceButtons(engine::GameObject& container) {
    for (int i = 0; i < container.transform().childCount(); ++i) {
        engine::Transform& button = *container.transform().GetChild(i);
        if (const auto* item = button.gameObject().GetComponent<ButtonItemBuy>()) {
            SetLocalY(button, RestY(container, item->codeItem));
        }
    }
}

void ButtonItemBuy::Update() {
    const engine::Transform* container = transform().parent();
    if (!container) return;
    const float rest = RestY(container->gameObject(), codeItem);
    const float at = transform().localPosition().y;
    // An exact comparison is enough, because the last step of the glide assigns `rest` itself.
    if (at == rest) return;
    // Equal steps over kSettleSeconds of scaled time from wherever it stands.
    const float step = std::abs(kUpperY - kLowerY) * time().deltaTime / kSettleSeconds;
    // Within one step of the goal the button lands on it, which prevents overshooting; farther
    // away, copysign points the step up or down. With a step of 17.12, a button at 30 lands on
    // 21.38.
    SetLocalY(transform(), std::abs(rest - at) <= step ? rest : at + std::copysign(step, rest - at));
}

}  // namespace qv
