/*
 * Lays coin lines and power-ups ahead of a flying hero and plays pooled particle effects for the
 * pickups. Each fixed step looks at the coin laid last: once it has come near enough, the next
 * free coin is placed at the far end, and after enough coins the line moves to a neighbouring
 * lane. Objects are taken from the pools by being inactive, so switching one off is what returns
 * it. When no flight flag is set, the air pickups are cleared once.
 */
#include "run/HighItemsController.h"

#include "run/ItemInformation.h"
#include "run/PlayParticle.h"
#include "run/TerrainController.h"
#include "state/Modules.h"

#include "engine/core/Mathf.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace qv {

// Looked up anew at each call and null while there is no pool object, so callers have to test the
// result.
HighItemsController* HighItemsController::Instance() {
    return Modules::poolOthers ? Modules::poolOthers->GetComponent<HighItemsController>() : nullptr;
}

void HighItemsController::Awake() { world().DontDestroyOnLoad(gameObject()); }

void HighItemsController::ResetAllItems() {
    for (const auto* pool : {&listCoins, &listItems}) {
        for (const auto& item : *pool) {
            if (item) item->SetActive(false);
        }
    }
}

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!Modules::useJumper && !Modules::useRocket && !Modules::useCable) {
        // A latch: the pools are swept in the first step after a flight and not again until
        // another flight has cleared it.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    // The index survives from earlier flights, so it is brought back into the list's range before
    // use. The list is known not to be empty here, which keeps the upper bound at 0 or more.
    oldIndexCoins = std::clamp(oldIndexCoins, 0, static_cast<int>(listCoins.size()) - 1);
    engine::GameObject* last = listCoins[static_cast<std::size_t>(oldIndexCoins)].Get();
    if (!last) return;
    // The last coin is off at the start of a flight, or when it was taken or removed. There is
    // then nothing to measure the gap from, so this coin is laid again and opens a new line.
    if (!last->activeSelf()) {
        PlaceAirPickup(*last, LaneX(indexLane));
        StartNewLine();
        return;
    }
    // With the default values, 50 - 5 = 45: the next coin waits until the last one has reached z
    // 45.
    if (last->transform().position().z > farMaxItems - distance) return;
    const auto free = std::find_if(listCoins.begin(), listCoins.end(), [](const auto& c) { return c && !c->activeSelf(); });
    if (free == listCoins.end()) return;
    float x = LaneX(indexLane);
    if (indexLane != oldLane) {
        // The first coin after a lane change lies halfway between the lanes. From lane 0 to 1, or
        // from 1 to 0, x is 2.5; oldLane then catches up and the following coins lie on the lane
        // itself. This holds because a line moves by one lane at a time.
        x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    PlaceAirPickup(**free, x);
    oldIndexCoins = static_cast<int>(free - listCoins.begin());
    ++runCoinLane;
    // The count rises by one per coin, so equality is met at a single coin of a line and power-ups
    // are tried once there.
    if (runCoinLane == engine::mathf::RoundToInt(rangeChange.x * 0.5f)) MaybeAddPowerUps();
    if (runCoinLane < totalCoinLane) return;
    oldLane = indexLane;
    // A side line returns to the centre; a centre line goes to either side at random.
    indexLane = indexLane != 0 ? 0 : (world().random().Range(0, 2) == 0 ? 1 : -1);
    StartNewLine();
}

void HighItemsController::PlaceAirPickup(engine::GameObject& pickup, float x) {
    // Activation comes before CallStart, because CallStart may switch the pickup off again when
    // its gates refuse it. The other order would undo that refusal.
    pickup.SetActive(true);
    pickup.transform().SetPosition({x, heighItems, farMaxItems});
    if (auto* item = pickup.GetComponent<ItemInformation>()) item->CallStart();
    const TerrainController* terrain = Modules::terrainController.Get();
    if (terrain && !terrain->listShowTerrain.empty() && terrain->listShowTerrain.back()) {
        pickup.transform().SetParent(&terrain->listShowTerrain.back()->transform(), true);
    }
}

// On a trampoline power-ups are always tried, in both free lanes. In other flights it is a chance
// of percentItems in 100, for one or two lanes, and jetpacks and hoverbikes are left out.
void HighItemsController::MaybeAddPowerUps() {
    const bool trampoline = Modules::useJumper;
    if (!trampoline && world().random().Range(0, 100) >= percentItems) return;
    std::vector<engine::GameObject*> candidates;
    for (const auto& item : listItems) {
        if (!item || item->activeSelf()) continue;
        const auto* info = item->GetComponent<ItemInformation>();
        const bool flightItem = info && (info->typeItem == TypeItems::jetpack || info->typeItem == TypeItems::hoverbike);
        if (flightItem && !trampoline) continue;
        candidates.push_back(item.Get());
    }
    const int lanes = trampoline ? 2 : (world().random().Range(0, 2) == 0 ? 1 : 2);
    std::vector<int> chosen;
    if (lanes == 2) {
        // Two lanes need two different objects, so with a single free one nothing is placed.
        if (candidates.size() < 2) return;
        if (indexLane == -1) chosen = {0, 1};
        else if (indexLane == 0) chosen = {-1, 1};
        else chosen = {0, -1};
    } else {
        if (candidates.empty()) return;
        chosen = {indexLane != 0 ? 0 : (world().random().Range(0, 2) == 0 ? -1 : 1)};
    }
    for (const int lane : chosen) {
        const int pick = world().random().Range(0, static_cast<int>(candidates.size()));
        PlaceAirPickup(*candidates[static_cast<std::size_t>(pick)], LaneX(lane));
        // Removed once placed, so that the same object cannot be drawn for the second lane.
        candidates.erase(candidates.begin() + pick);
    }
}

void HighItemsController::StartNewLine() {
    totalCoinLane = world().random().Range(engine::mathf::RoundToInt(rangeChange.x), engine::mathf::RoundToInt(rangeChange.y));
    runCoinLane = 1;
}

// Uses the first effect that is not playing; if they are all busy, the coin gets none. The effect
// is hung under the coin and so moves with it, unlike the eaten bursts, which stay at a point.
void HighItemsController::PlayEffectCoin(engine::GameObject& parent) {
    for (const auto& effect : listParCoins) {
        auto* particles = effect ? effect->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
        if (!particles || particles->isPlaying()) continue;
        effect->transform().SetParent(&parent.transform(), true);
        effect->transform().SetLocalPosition(glm::vec3(0.0f));
        particles->Play();
        return;
    }
}

void HighItemsController::PlayEffectEatCoins(const glm::vec3& pointShow) {
    for (const auto& effect : listParEatCoins) {
        auto* play = effect ? effect->GetComponent<PlayParticle>() : nullptr;
        if (!play || play->IsPlay()) continue;
        effect->transform().SetPosition(pointShow);
        play->Play(true);
        return;
    }
}

void HighItemsController::PlayEffectEatItems(const glm::vec3& pointShow) {
    for (const auto& effect : listParEatItems) {
        auto* play = effect ? effect->GetComponent<PlayParticle>() : nullptr;
        if (!play || play->IsPlay()) continue;
        effect->transform().SetPosition(pointShow);
        play->Play(false);
        return;
    }
}

}  // namespace qv
