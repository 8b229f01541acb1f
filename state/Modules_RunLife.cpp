/*
 * Puts the shared run state through its life cycle: a fresh start, a revival paid with keys, and
 * the end of a run with its result page. ResetGame clears the counters, powers and panels of a
 * run, while RebornGame restores only what a continued run needs, so score, coins and speed
 * survive a revival. HandleReborn takes the price and then calls Reborn, which gets the hero off
 * the pit or clears the track around him. HandleGameOver stores the resume point before it picks a
 * page. The smaller methods keep hoverbike locks, the interstitial counter and swipe distances in
 * step with that shared state, and look scene objects up anew, skipping those that are absent.
 */
#include "state/Modules.h"

#include "meta/ButtonItemBuy.h"
#include "online/FirebaseManager.h"
#include "online/LoadListEnemy.h"
#include "online/PageHighScore.h"
#include "run/BarrierController.h"
#include "run/BarrierInformation.h"
#include "run/EnemyController.h"
#include "run/HeroController.h"
#include "run/HighItemsController.h"
#include "run/ItemInformation.h"
#include "run/TerrainInformation.h"
#include "screens/ForestOverManager.h"
#include "screens/GameOverManager.h"
#include "screens/PageMainGame.h"
#include "state/GameHost.h"
#include "state/PageLookup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

namespace {

constexpr float kRunSpeedAtStart = 0.78f;
constexpr float kCoinPitchAtStart = 0.95f;
constexpr float kPitRevivalHeight = 0.4f;
constexpr int kBonusFirstCoins = 5000;

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

// The main page is hidden even when the page reference is empty, since the two steps do not depend
// on each other.
void ShowPage(const engine::Ref<engine::GameObject>& page) {
    if (engine::GameObject* o = page.Get()) o->SetActive(true);
    // The reference is resolved again after the activation, so the name is logged only if the
    // object is still there.
    if (const engine::GameObject* o = page.Get()) engine::log::Info("page {} opened in place of the main page", o->name());
    Hide(Modules::containMainGame);
}

// Null when there is no main character or it carries no controller; callers have to test for both
// through this one result.
HeroController* Hero() {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

void ResetGuidePanel() {
    engine::GameObject* guide = Modules::panelGameGuide.Get();
    if (!guide) return;
    engine::Transform& panel = guide->transform();
    // This switches on the icon's object too, which is why further down only its image is disabled
    // and not the object.
    for (int i = 0; i < panel.childCount(); ++i) panel.GetChild(i)->gameObject().SetActive(true);
    if (engine::Transform* text = panel.Find("TextGuide")) {
        if (auto* label = text->gameObject().GetComponent<engine::Text>()) label->text = "Swipe left";
    }
    if (engine::Transform* arrow = panel.Find("ArrowGuide")) arrow->SetLocalEulerAngles(glm::vec3(0.0f));
    if (engine::Transform* icon = panel.Find("IconItemBuy")) {
        if (auto* image = icon->gameObject().GetComponent<engine::Image>()) image->SetEnabled(false);
    }
}

// Destroyed at the end of the frame, but out of the container at once, so that whatever is made
// in its place this frame is already its only content.
void DestroyChildren(const engine::Ref<engine::GameObject>& container) {
    engine::GameObject* parent = container.Get();
    if (!parent) return;
    engine::World& world = parent->world();
    // Taking child 0 each time works because detaching shifts the rest down. The detaching also
    // ends the loop: a destroyed child would otherwise still be counted until the end of the
    // frame.
    while (parent->transform().childCount() > 0) {
        engine::Transform* child = parent->transform().GetChild(0);
        world.Destroy(child->gameObject());
        child->SetParent(nullptr, false);
    }
}

// Back on the rails of the first shown segment after a pit fall, with nothing cleared.
void RevivePitFall(HeroController& hero) {
    const glm::vec3 at = hero.transform().position();
    // Only the height changes; x and z stay, so the hero goes on from where he fell. This happens
    // before the track is looked up, so he is lifted even if no segment is shown.
    hero.transform().SetPosition(glm::vec3(at.x, kPitRevivalHeight, at.z));
    PageMainGame* page = PageMainGame::FindRunPage();
    TerrainController* terrain = page ? page->terrainController.Get() : nullptr;
    if (!terrain || terrain->listShowTerrain.empty() || !terrain->listShowTerrain.front()) return;
    if (TerrainInformation* first = TerrainController::Info(*terrain->listShowTerrain.front())) {
        // The two objects are alternatives: the full one is shown and the partial one hidden, so
        // that they do not stand in the same place together.
        if (engine::GameObject* all = first->allTiegui.Get()) all->SetActive(true);
        if (engine::GameObject* part = first->partTiegui.Get()) part->SetActive(false);
    }
}

// The scene-gate and tunnel markers stay where a revive clears the track: they drive the
// track's branches, not the hero's way.
bool KeptByClearing(const TypeItems kind) {
    return kind == TypeItems::nextGate || kind == TypeItems::startTunner || kind == TypeItems::endTunner;
}

}  // namespace

void Modules::ResetGame() {
    statusGame = StatusGame::menu;
    skisSkillHeadStart = false;
    startBonusRoad = false;
    speedGame = kRunSpeedAtStart;
    speedAddMoreUse = 1.0f;
    timePlayer = 0;
    coinPlayer = 0;
    rollDownCount = jumpCount = swipeLeftCount = swipeRightCount = 0;
    scorePlayer = 0.0f;
    getActiveItem = 0.0f;
    xPointPlayer = 1;
    numberXpoint = 1;
    skillFreeSaveCount = 0;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = enterForest = false;
    // Set directly and not through SetAllowHoverbike, so no button is updated here; the buy
    // buttons are removed further down anyway.
    allowUseHoverbike = true;
    distanceEnemy = 1;
    timeSaveMe = 0;
    totalMysteryBox = 0;
    pitchCoin = kCoinPitchAtStart;
    oldTime = 0.0f;
    showScorePlay = false;
    runGameOverEffect = false;
    getPointFirst = false;
    ResetMissions();
    ResetChallenge();
    Hide(panelCrackGlass);
    if (engine::GameObject* resources = listResources.Get()) {
        if (auto* opponents = resources->GetComponent<LoadListEnemy>()) opponents->CallStart();
    }
    for (const auto* panel : {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
                              &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline}) {
        Hide(*panel);
    }
    // The guide restarts at step 0 with each run as long as the saved setting is "YES"; otherwise
    // step and panel keep their state.
    if (gameGuide == "YES") {
        stepGuide = 0;
        ResetGuidePanel();
    }
    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);
    // Depends on xPointPlayer having been reset above, so the label reads "x1".
    if (engine::Text* text = textXPointPlay.Get()) text->text = "x" + std::to_string(xPointPlayer);
    if (engine::GameObject* others = poolOthers.Get()) {
        if (auto* air = others->GetComponent<HighItemsController>()) air->ResetAllItems();
    }
    startViewOnline = false;
}

// Returns false with nothing changed when the keys do not suffice. With timeSaveMe at 3 the price
// is 8, so 7 keys are refused and 8 leave none.
bool Modules::HandleReborn() {
    // 2^timeSaveMe cut to a whole number: 1, 2, 4, 8 ... Compared before it is made an int, so
    // that a price beyond the int range after many revives is simply out of reach.
    const double price = std::ldexp(1.0, timeSaveMe);
    if (static_cast<double>(totalKey) < price) return false;
    // The cast cannot overflow: the price has just been found to be no larger than totalKey, which
    // is an int.
    const int cost = static_cast<int>(price);
    FirebaseManager* analytics = FirebaseManager::Instance();
    if (analytics) analytics->SendSaveMeEvent("UseKey");
    // Paid and saved before the revival, and the price is fixed before RebornGame raises
    // timeSaveMe, which doubles the next one.
    totalKey -= cost;
    SaveKey();
    if (analytics) analytics->SendUseItemEvent("useKey", std::to_string(totalKey));
    Reborn();
    beFreeReBorn = false;
    return true;
}

void Modules::Reborn() {
    HeroController* hero = Hero();
    // Runs before RebornGame clears the use flags, so the hero's own reset still finds them as
    // they were at the fall.
    if (hero) hero->ResetItemUse();
    RebornGame();
    if (hero) hero->ReStart(false);
    if (engine::ParticleSystem* particles = parReborn.Get()) particles->Play();
    PlayAudioClipFree(audioParReborn, false);
    if (hero) {
        // A pit needs a lift back to the rails and no clearing; after any other end, the obstacles
        // nearby would stand in the way again. The radius grows with speedGame, as a faster hero
        // covers more track in the same time.
        if (hero->statusHero == StatusHero::pitFall) {
            RevivePitFall(*hero);
        } else {
            ClearTrackAround(hero->transform().position(), rangeReborn * speedGame);
        }
    }
    if (PageMainGame* page = PageMainGame::FindRunPage()) {
        engine::GameObject* chaserObject = page->createEnemyLeft.Get();
        if (auto* chaser = chaserObject ? chaserObject->GetComponent<EnemyController>() : nullptr) chaser->ReStart(false);
    }
    // Left until last because the choice between pit and clearing above still reads the old
    // status.
    if (hero) hero->statusHero = StatusHero::run;
}

// Unlike ResetGame, this leaves score, coins, speedGame and enterForest alone and puts
// distanceEnemy at 2 instead of 1.
void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1.0f;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
    distanceEnemy = 2;
    timeSaveMe += 1;
    Hide(panelCrackGlass);
    runGameOverEffect = false;
    getPointFirst = false;
}

void Modules::HandleGameOver() {
    UpdateIndexRunTerrain();
    showScorePlay = true;
    bool newBest = false;
    if (gameType == GameType::Normal) {
        // A tie is no new best: equal scores lead to the ordinary game-over page and nothing is
        // saved.
        newBest = scorePlayer > totalScore;
        if (newBest) {
            totalScore = scorePlayer;
            SaveScore();
        } else {
            ShowPage(containGameOver);
            engine::GameObject* page = containGameOver.Get();
            if (auto* over = page ? page->GetComponentInChildren<GameOverManager>(true) : nullptr) over->Init();
            return;
        }
    } else {
        // Outside the normal mode each coin counts as two points: a score of 1000 with 200 coins
        // gives 1400, compared with the season total. That total is only read here, not updated.
        newBest = scorePlayer + 2.0f * static_cast<float>(coinPlayer) > static_cast<float>(CurrentSeasonTotalScore);
        if (!newBest) {
            ShowPage(containForestOver);
            engine::GameObject* page = containForestOver.Get();
            if (auto* over = page ? page->GetComponentInChildren<ForestOverManager>(true) : nullptr) over->CallStart();
            return;
        }
    }
    // Reached only with a new best, since both other outcomes have returned.
    ShowPage(containHighScore);
    if (auto* highScore = PageLookup::InMainCamera<PageHighScore>(containHighScore)) highScore->CallStart();
}

// Coins are added on every call, as bonusFirst is set but not tested here; the board is added only
// if missing. All of it is saved before the dialog opens, so the reward does not depend on the box
// being there.
void Modules::ShowBonusFirst() {
    totalCoin += kBonusFirstCoins;
    SaveCoin();
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    if (engine::GameObject* box = bonusFirstBox.Get()) {
        box->SetActive(true);
        engine::log::Info("dialog {} opened", box->name());
        if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
    }
}

void Modules::UpdateIndexRunTerrain() {
    TerrainController* terrain = terrainController.Get();
    if (!terrain) {
        engine::log::Warn("no track to take the resume point from; the stored one stays");
        return;
    }
    const glm::vec4 point = terrain->GetPointRunTerrain();
    const int position = engine::mathf::RoundToInt(point.y);
    // A negative position means no usable point. Leaving before the first assignment keeps the
    // fields and their saved copies a matching set from the previous point.
    if (position < 0) return;
    indexTypeTerrain = engine::mathf::RoundToInt(point.x);
    indexRunTerrain = position;
    pointRunTerrain = point.z;
    pointHeroTerrain = 0.0f;
    listCodeTerrain = terrain->listCodeTerrain;
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

void Modules::SetAllowHoverbike(const bool valueSet) {
    // Buttons are touched only when the value changes. The flag is stored before the container is
    // looked up, so it holds even with no buttons on screen.
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    engine::GameObject* container = containButtonBuy.Get();
    if (!container) return;
    for (int i = 0; i < container->transform().childCount(); ++i) {
        auto* item = container->transform().GetChild(i)->gameObject().GetComponent<ButtonItemBuy>();
        if (item && item->codeItem == ButtonItemBuy::kHeadStart) item->ShowLock(!valueSet);
    }
}

// Counts calls round the period: with timeShowInterstitial at 3 the counter goes 1, 2, 0, 1.
void Modules::CheckShowAds() {
    // A non-positive period from a bad setting holds the counter at 0 instead of dividing by it.
    runTimeShowInterstitial = timeShowInterstitial > 0 ? (runTimeShowInterstitial + 1) % timeShowInterstitial : 0;
}

int Modules::SecondsToTimePerFrame(const int seconds) {
    // In whole microseconds, so that 3 s is exactly 150 steps of 0.02 s (a float quotient can land
    // a hair above 150 and round up to 151).
    const std::int64_t micros = static_cast<std::int64_t>(seconds) * engine::Time::kMicrosPerSecond;
    const std::int64_t step = engine::Time::kFixedStepMicros;
    const std::int64_t whole = micros / step;
    // Rounds up, so a wait is not cut short: 3 s divides evenly and stays 150, while a remainder
    // adds one step.
    return static_cast<int>(whole * step < micros ? whole + 1 : whole);
}

void Modules::UpdateValueSensitivity() {
    // Two units of swipe distance per ten points away from 50: a setting of 60 gives -2 and so a
    // shorter swipe, 50 gives 0, and 0 gives 10.
    const float change = ((50.0f - static_cast<float>(valueSensitivity)) / 10.0f) * 2.0f;
    const int a = engine::mathf::RoundToInt(change);
    if (PageMainGame* page = PageMainGame::FindRunPage()) {
        // Computed from the origin distances and not the current ones, so repeated calls do not
        // add up.
        page->minSwipeDistX = page->originSwipeDistX + static_cast<float>(a);
        page->minSwipeDistY = page->originSwipeDistY + static_cast<float>(a);
    }
}

void Modules::ClearTrackAround(const glm::vec3& centre, const float radius) {
    engine::World* world = GameHost::World();
    const engine::Physics* physics = world ? world->GetService<engine::Physics>() : nullptr;
    if (!physics) return;
    for (engine::Collider* collider : physics->OverlapSphere(centre, radius)) {
        engine::GameObject& object = collider->gameObject();
        if (auto* barrier = object.GetComponent<BarrierInformation>()) {
            engine::GameObject* parent = barrier->parentBarrier.Get();
            auto* controller = parent ? parent->GetComponent<BarrierController>() : nullptr;
            // The collider belongs to a part, while reset and hiding act on the parent, so one
            // part within reach removes the whole barrier unless that part is marked neverDestroy.
            if (controller && !barrier->neverDestroy) {
                controller->ResetBarrier();
                parent->SetActive(false);
            }
        }
        // Tested separately from the barrier, so an object carrying both components gets both
        // treatments. The reset comes before the object is switched off.
        if (auto* item = object.GetComponent<ItemInformation>(); item && !KeptByClearing(item->typeItem)) {
            item->ResetItem();
            object.SetActive(false);
        }
    }
}

}  // namespace qv
