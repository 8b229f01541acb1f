/*
 * Takes pickups off the track and applies what they give. A trigger goes through the flight work,
 * the letter copy, the eating burst and the pickup's reset before it reaches RunFunctionItem,
 * which switches on the kind and changes the counters, flags and cards kept in Modules. Flight
 * kinds are handed on to RunFlightItem. The Remove methods undo the timed power-ups, and the
 * SetAni methods pick the run clip from typeAniRun and the flags of the other power-ups, so that
 * ending one leaves the clip fitting those still running.
 */
#include "run/HeroController.h"

#include "meta/MissionManager.h"
#include "meta/NoticeController.h"
#include "run/HighItemsController.h"
#include "run/ItemInformation.h"
#include "run/MoveToMagnet.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/Util.h"

#include "engine/animation/Animator.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

// Entries of Modules::listIconItem.
constexpr int kIconSneaker = 1;
constexpr int kIconMagnet = 2;
constexpr int kIconXPoint = 4;

constexpr int kGoldBagCoins = 20;
// Game boxes a run may add to the chest panel's stock: pick-ups raise it to at most 4.
constexpr int kMostBoxCountRaised = 3;
// The score pop-up and the multiplier text follow the pick-up after this many seconds.
constexpr float kPointPopUpSeconds = 0.3f;
constexpr float kChallengePanelSeconds = 2.0f;

// Gives an empty sprite when the icon list is too short, so the card is still requested and
// nothing is read past the end.
engine::Sprite ItemIcon(const int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Modules::listIconItem.size()) return {};
    return Modules::listIconItem[static_cast<std::size_t>(index)];
}

void ShowCoinCount() {
    // Only the display depends on the text object: the count in Modules has already changed when
    // this is called, so a missing text loses no coins.
    if (engine::Text* text = Modules::textCoinPlay.Get()) text->text = Util::ValueFormatComma(std::to_string(Modules::coinPlayer));
}

void ShowXPoint() {
    if (engine::Text* text = Modules::textXPointPlay.Get()) text->text = "x" + std::to_string(Modules::xPointPlayer);
}

void ShowAddPoint(const int points) {
    Modules::ShowPanelEffectAddPoint(points, glm::vec3(0.0f), Modules::containEffectAddPoint.Get(), kPointPopUpSeconds);
}

// Kinds whose trigger has work of the flights: gates of the pit, the flight items that place the
// hero, the balloon, the scene gates and the tunnel markers.
bool HasFlightTriggerWork(const TypeItems kind) {
    // Trampoline, bonus road and balloon have work in both places: here at the trigger and again
    // in RunFlightItem. Jetpack, hoverbike and pit car are not listed because they have just the
    // second part.
    switch (kind) {
        case TypeItems::pitGate:
        case TypeItems::nextLoadGate:
        case TypeItems::exitPitGate:
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
        case TypeItems::balloon:
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            return true;
        default:
            return false;
    }
}

// Trampolines and bonus-road entries stay in view after the hero takes them.
bool StaysInView(const TypeItems kind) { return kind == TypeItems::trampoline || kind == TypeItems::roadBonus; }

// A coin that a magnet pulls, or one not revealed yet, is the magnet's to collect (or no one's).
bool LeftToTheMagnet(const engine::GameObject& coin) {
    if (coin.GetComponent<MoveToMagnet>()) return true;
    // ItemInformation::ShowArmed switches a coin's children off and UpdateShowItems switches them
    // on when it is revealed, so an inactive first child marks a coin that is still hidden.
    const engine::Transform* model = coin.transform().GetChild(0);
    return model && !model->gameObject().activeSelf();
}

// The eating burst of a pickup; false when the trigger must leave the pickup alone.
bool PlayEatEffect(engine::GameObject& item, const ItemInformation& info) {
    HighItemsController* effects = HighItemsController::Instance();
    const glm::vec3 at = item.transform().position();
    switch (info.typeItem) {
        case TypeItems::pitGoldBag:
            // The bag is an object of its own, hidden here in addition to the pickup;
            // ItemInformation::ShowArmed shows it again at the next arming.
            if (engine::GameObject* bag = info.bag.Get()) bag->SetActive(false);
            if (effects) effects->PlayEffectEatCoins(at);
            return true;
        case TypeItems::coin:
            // Returning false ends OnTriggerEnter before the coin is reset, hidden or counted, so
            // a pulled coin is not credited here as well.
            if (LeftToTheMagnet(item)) return false;
            if (effects) effects->PlayEffectEatCoins(at);
            return true;
        default:
            if (effects) effects->PlayEffectEatItems(at);
            return true;
    }
}

void EndCards(const TypeItems kind) {
    engine::GameObject* container = Modules::containMesItems.Get();
    if (!container) return;
    // Cards are matched by kind, so ending the magnet's card leaves a running sneaker card alone.
    // If several cards of the kind exist, they are all ended.
    for (PanelShowUseItem* card : container->GetComponentsInChildren<PanelShowUseItem>(true)) {
        if (card->codeItemNow == kind) card->RemovePanel(true);
    }
}

}  // namespace

// ------------------------------------------------------------------ trigger entry

void HeroController::OnTriggerEnter(engine::Collider& other) {
    // Outside of play a touch changes nothing: the pickup stays as it is, with no burst and no
    // credit.
    if (Modules::statusGame != StatusGame::play) return;
    engine::GameObject& item = other.gameObject();
    ItemInformation* info = item.GetComponent<ItemInformation>();
    if (!info) return;
    const TypeItems kind = info->typeItem;
    // When the flight work answers false the trigger stops here, so the item is neither eaten nor
    // applied.
    if (HasFlightTriggerWork(kind) && !HandleFlightTrigger(item, kind)) return;
    if (kind == TypeItems::challenge) {
        // CollectLetter takes no arguments and reads the letter and its position from these two
        // fields, so they have to be filled before RunFunctionItem is called below.
        valueChallenge = info->valueText;
        indexChallenge = info->indexText;
    }
    // The balloon's trigger work has taken it off the track already.
    if (kind != TypeItems::balloon) {
        if (!PlayEatEffect(item, *info)) return;
        // Resetting clears startNow, which stops the pickup's own FixedUpdate work until CallStart
        // arms it again from the pool.
        info->ResetItem();
        if (!StaysInView(kind)) item.SetActive(false);
    }
    // Counted at the trigger and not in RunFunctionItem, so a hoverbike applied by a direct call
    // to that method does not advance this mission.
    if (kind == TypeItems::hoverbike) MissionManager::UpdateMissionIfPresent(MissionKindID::EatFly, 1.0f);
    // The item's x is of use to the flight kinds alone. The false means picked up, not bought,
    // which decides what a score booster does.
    RunFunctionItem(kind, item.transform().position().x, false);
}

// ------------------------------------------------------------------ applying a kind

void HeroController::RunFunctionItem(const TypeItems codeItem, const float pointXItems, const bool useBuy) {
    // Applies one item by kind, whether it was picked up or bought. Timed power-ups follow a
    // common pattern: do the one-time work if the flag is still off, set the flag, then renew the
    // card.
    switch (codeItem) {
        case TypeItems::coin:
            ++Modules::coinPlayer;
            // The mission receives the run's coin total and not a step of one: the 25th coin
            // passes 25. The magnet and hoverbike missions are passed 1 instead.
            MissionManager::UpdateMissionIfPresent(MissionKindID::CollectCoin, static_cast<float>(Modules::coinPlayer));
            ShowCoinCount();
            break;
        case TypeItems::key:
            ++Modules::totalKey;
            Modules::SaveKey();
            break;
        case TypeItems::sneaker:
            // usePower still holds its old value here. A second pair taken while the first is
            // running therefore skips the models, which would otherwise be put on twice, and just
            // renews the card and the clip.
            if (!Modules::usePower) {
                Modules::SetModelUseItem(transform(), codeBody, Modules::itemShoeLeft.Get(), "ShoeLeft", true);
                Modules::SetModelUseItem(transform(), codeBody, Modules::itemShoeRight.Get(), "ShoeRight", true);
            }
            Modules::usePower = true;
            Modules::SetPanelShowItem(TypeItems::sneaker, ItemIcon(kIconSneaker));
            SetAniAddSneaker();
            break;
        case TypeItems::magnet:
            // Tested before the flag is set, for the same reason as the shoes: one magnet model,
            // however many are taken while it runs.
            if (!Modules::useMagnet) Modules::SetModelUseItem(transform(), codeBody, Modules::itemMagnet.Get(), "Magnet", true);
            Modules::useMagnet = true;
            Modules::SetPanelShowItem(TypeItems::magnet, ItemIcon(kIconMagnet));
            SetAniAddMagnet();
            MissionManager::UpdateMissionIfPresent(MissionKindID::GetMagnet, 1.0f);
            break;
        case TypeItems::xpoint:
            // A second pick-up while the card runs only renews the card: the multiplier doubles once.
            if (!Modules::useXPoint) {
                // The amount added is remembered so that RemoveXPointItem can take off exactly
                // that much. At x3, numberXpoint becomes 3 and the multiplier 6.
                Modules::numberXpoint = Modules::xPointPlayer;
                Modules::xPointPlayer += Modules::numberXpoint;
                ShowAddPoint(Modules::numberXpoint);
                // The multiplier itself has already changed; just its text waits, so that it
                // changes together with the pop-up.
                Invoke(&HeroController::UpdateXPoint, kPointPopUpSeconds);
            }
            Modules::useXPoint = true;
            Modules::SetPanelShowItem(TypeItems::xpoint, ItemIcon(kIconXPoint));
            break;
        case TypeItems::hoverboard: {
            ++Modules::totalSkis;
            PageMainGame* page = PageMainGame::FindRunPage();
            // Reaching exactly 1 means the stock was empty before this pick-up, so the page has to
            // bring up its board display first. Later boards go straight to AddSkis.
            if (Modules::totalSkis == 1 && page) page->ShowSkis();
            // Capped before it is shown and saved, so neither ever holds more than the cap.
            Modules::totalSkis = std::min(Modules::totalSkis, Modules::maxHoverboard);
            if (page) page->AddSkis();
            Modules::SaveSkis();
            break;
        }
        case TypeItems::scoreBooster:
            // Bought boosters act at once on the multiplier, while picked-up ones go into the
            // saved stock. The break inside this branch keeps a bought one out of the stock.
            if (useBuy) {
                // A bought booster raises the multiplier for the rest of the run.
                ++Modules::xPointPlayer;
                ShowAddPoint(1);
                Invoke(&HeroController::UpdateXPoint, kPointPopUpSeconds);
                break;
            }
            // At the cap the count stays where it is, but saving and the call to the page still
            // happen.
            Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            if (PageMainGame* page = PageMainGame::FindRunPage()) page->EatBuyItems("scoreBooster");
            break;
        case TypeItems::headStart:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            if (PageMainGame* page = PageMainGame::FindRunPage()) page->EatBuyItems("headStart");
            break;
        case TypeItems::mysteryBox:
            ++Modules::totalMysteryBox;
            // Two counts with different rules: totalMysteryBox rises with each box taken, while
            // currentGameBoxCount stops. At 3 it still goes to 4 and is saved; at 4 a further box
            // leaves it alone.
            if (Modules::currentGameBoxCount <= kMostBoxCountRaised) {
                ++Modules::currentGameBoxCount;
                Modules::SaveGameBoxCount();
            }
            break;
        case TypeItems::missions:
            // The same test chooses the model in ItemInformation::MissionPickupModel. It is asked
            // again here, so the credit goes by the state at the moment of taking: the event item
            // into the bag, or one step of the collect mission.
            if (Modules::CheckBeItemActive()) {
                Modules::AddBagItem(Modules::activeItemId, 1);
                Modules::UpdateActiveItem();
            } else {
                if (MissionManager* missions = MissionManager::Instance()) missions->UpdateCollectItemMission(1);
                Modules::UpdateValueMissions();
            }
            break;
        case TypeItems::challenge:
            CollectLetter();
            break;
        case TypeItems::pitGoldBag:
            Modules::coinPlayer += kGoldBagCoins;
            ShowCoinCount();
            break;
        case TypeItems::jetpack:
        case TypeItems::trampoline:
        case TypeItems::hoverbike:
        case TypeItems::balloon:
        case TypeItems::roadBonus:
        case TypeItems::boxBonus:
        case TypeItems::forestGate:
        case TypeItems::pitCar:
            RunFlightItem(codeItem, pointXItems);
            break;
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
        case TypeItems::pitGate:
        case TypeItems::exitPitGate:
        case TypeItems::nextLoadGate:
            break;  // their work is done at the trigger
    }
}

// Adds the letter just taken to the word. A pickup carries the number of letters collected when it
// was armed, so with two collected it has index 2. If two such pickups are on the track, the first
// raises the size to 3 and the second, still at 2, no longer matches and is dropped.
void HeroController::CollectLetter() {
    auto& collected = Modules::listTextColect;
    // Letters count only in order, and none after the word is complete.
    if (indexChallenge != static_cast<int>(collected.size())) return;
    if (collected.size() >= Modules::listTextRequire.size()) return;
    collected.push_back(valueChallenge);
    Modules::SaveCollectLetter();
    // The letter is stored and saved in any case; the panel appears only when there is challenge
    // data to show, and hides itself through AudoHideChallenge.
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        if (engine::GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(true);
        Invoke(&HeroController::AudoHideChallenge, kChallengePanelSeconds);
    }
    // Letters taken after completion have already returned above, so this is true just once per
    // word, on the push that completes it.
    if (collected.size() == Modules::listTextRequire.size()) {
        engine::GameObject* container = Modules::containNotice.Get();
        if (auto* notice = container ? container->GetComponentInChildren<NoticeController>(true) : nullptr) {
            notice->CallStart("m_collectLetter", true, true);
        }
    }
}

// ------------------------------------------------------------------ ends of the timed power-ups

void HeroController::RemovePowerItem() {
    // Ends the sneakers: flag, both shoe models, then the clip. The last step changes nothing if
    // the hero is on another clip, such as the board's.
    Modules::usePower = false;
    Modules::RemoveModelUseItem(transform(), "ShoeLeft");
    Modules::RemoveModelUseItem(transform(), "ShoeRight");
    SetAniRemoveSneaker();
}

// With setAni false the flag and model go but the current clip is left, for callers that set the
// clip themselves.
void HeroController::RemoveMagnetItem(const bool setAni) {
    Modules::useMagnet = false;
    Modules::RemoveModelUseItem(transform(), "Magnet");
    if (setAni) SetAniRemoveMagnet();
}

// Worked through: x3 doubled is 6, a booster bought meanwhile makes 7, and the end of the card
// takes off the remembered 3, leaving 4. Halving would give the wrong result. The flag test keeps
// a second call from subtracting again.
void HeroController::RemoveXPointItem() {
    // Raises by bought boosters made while the card ran stay: only the doubling is undone.
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        ShowXPoint();
    }
    Modules::useXPoint = false;
}

void HeroController::RemoveSkisItem(const bool setAni) {
    Modules::useSkis = false;
    Modules::RemoveModelUseItem(transform(), "Skis");
    if (setAni) SetAniRemoveSkis();
}

// Ends the cards of this kind; the power-up's flag and model are not touched here.
void HeroController::RemoveProgress(const TypeItems codeItem) { EndCards(codeItem); }

// Target of the delayed Invoke calls. It reads the multiplier when it fires, so changes made
// during the delay are shown too.
void HeroController::UpdateXPoint() { ShowXPoint(); }

void HeroController::AudoHideChallenge() {
    if (engine::GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
}

// ------------------------------------------------------------------ run-clip changes (no flags)

void HeroController::SetAniAddSneaker() {
    // usePower is set all the same, and SetAniRemoveSkis reads it to move to the sneaker clip once
    // the board is gone.
    if (Modules::useSkis) return;  // the board clip stays
    SwitchToRun(Modules::useMagnet ? TypeAniRun::runSneakerMagnet : TypeAniRun::runSneaker);
}

// Goes from the current clip to its magnet twin, so the hero's way of moving is kept. ResetDown
// runs even if the clip did not change.
void HeroController::SetAniAddMagnet() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal: SwitchToRun(TypeAniRun::runMagnet); break;
        case TypeAniRun::runSkis: SwitchToRun(TypeAniRun::runSkisMagnet); break;
        case TypeAniRun::runRocket: SwitchToRun(TypeAniRun::runRocketMagnet); break;
        case TypeAniRun::runCable: SwitchToRun(TypeAniRun::runCableMagnet); break;
        case TypeAniRun::runPitCar: SwitchToRun(TypeAniRun::runPitCarMagnet); break;
        default: break;
    }
    ResetDown(false, false);
}

// The reverse mapping of SetAniAddMagnet. It starts from typeAniRun, so a clip without the magnet
// is left as it is.
void HeroController::SetAniRemoveMagnet() {
    switch (typeAniRun) {
        case TypeAniRun::runMagnet: SwitchToRun(TypeAniRun::runNormal); break;
        case TypeAniRun::runSkisMagnet: SwitchToRun(TypeAniRun::runSkis); break;
        case TypeAniRun::runRocketMagnet: SwitchToRun(TypeAniRun::runRocket); break;
        case TypeAniRun::runCableMagnet: SwitchToRun(TypeAniRun::runCable); break;
        case TypeAniRun::runPitCarMagnet: SwitchToRun(TypeAniRun::runPitCar); break;
        default: break;
    }
    ResetDown(false, false);
}

// Whether the magnet stays in the clip is read from typeAniRun, and useSkis picks board or foot:
// runSneakerMagnet without a board becomes runMagnet.
void HeroController::SetAniRemoveSneaker() {
    if (typeAniRun == TypeAniRun::runSneakerMagnet) {
        SwitchToRun(Modules::useSkis ? TypeAniRun::runSkisMagnet : TypeAniRun::runMagnet);
    } else if (typeAniRun == TypeAniRun::runSneaker) {
        SwitchToRun(Modules::useSkis ? TypeAniRun::runSkis : TypeAniRun::runNormal);
    }
}

// The mirror of SetAniRemoveSneaker: usePower decides whether the hero lands in the sneaker clip
// or the plain one, with the magnet part carried over from the old clip.
void HeroController::SetAniRemoveSkis() {
    if (typeAniRun == TypeAniRun::runSkisMagnet) {
        SwitchToRun(Modules::usePower ? TypeAniRun::runSneakerMagnet : TypeAniRun::runMagnet);
    } else if (typeAniRun == TypeAniRun::runSkis) {
        SwitchToRun(Modules::usePower ? TypeAniRun::runSneaker : TypeAniRun::runNormal);
    }
    ResetDown(false, false);
}

// Rebuilds typeAniRun from the flags instead of from its old value. Board and magnet together give
// runSkisMagnet. Just the field is set; no clip is started here.
void HeroController::SetAniAfterFall() {
    if (Modules::useSkis) {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    } else {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
    }
}

}  // namespace qv
