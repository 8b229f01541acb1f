#pragma once
// HighItemsController: the pickups of flight. While the hero flies (trampoline, jetpack or
// hoverbike) it lays lines of coins high above the track, now and then with one or two power-ups
// beside a line, from fixed pools; it also owns the pools of reveal sparkles and eaten bursts. It
// sits on the pool object Modules::poolOthers, which survives scene loads. Lanes are at x = 5 × lane.
//
// The line state (oldIndexCoins, indexLane, oldLane) carries over from one flight to the next.

#include "engine/core/World.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace qv {

class HighItemsController final : public engine::ComponentOf<HighItemsController> {
public:
    float heighItems = 27.0f;  // y of the air pickups
    float farMaxItems = 50.0f;  // z at which they appear
    glm::vec2 rangeChange{15.0f, 30.0f};  // bounds of a line's length; x also sets when power-ups join
    int percentItems = 5;
    std::vector<engine::Ref<engine::GameObject>> listCoins;
    std::vector<engine::Ref<engine::GameObject>> listItems;
    std::vector<engine::Ref<engine::GameObject>> listParCoins;
    std::vector<engine::Ref<engine::GameObject>> listParEatCoins;
    std::vector<engine::Ref<engine::GameObject>> listParEatItems;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5.0f;  // the next coin comes once the last one has moved this far

    // The controller of Modules::poolOthers, or null.
    static HighItemsController* Instance();

    void Awake() override;
    void FixedUpdate() override;

    void ResetAllItems();
    void PlayEffectCoin(engine::GameObject& parent);
    void PlayEffectEatCoins(const glm::vec3& pointShow);
    void PlayEffectEatItems(const glm::vec3& pointShow);

    void DeclareRefs(engine::RefVisitor& v) override {
        v(listCoins, listItems, listParCoins, listParEatCoins, listParEatItems);
    }

private:
    void PlaceAirPickup(engine::GameObject& pickup, float x);
    void MaybeAddPowerUps();
    void StartNewLine();
    static float LaneX(int lane) { return 5.0f * static_cast<float>(lane); }
};

}  // namespace qv
