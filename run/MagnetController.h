#pragma once
// The coin magnet of a worn model: the magnet power-up, the sneakers or the hoverboard. At most
// ten times a second it looks for revealed coins around the model and hands each one it takes to
// a MoveToMagnet that flies the coin in. The magnet proper pulls every revealed coin within its
// radius to itself; the sneakers and the board pull to the hero only the coins of the hero's lane
// that lie below and behind it (the coins the hero has passed over). A weaker magnet stands aside
// while a stronger item is worn: the board's while the magnet or the sneakers are on, the
// sneakers' while the magnet is on.

#include "run/TypeMagnet.h"

#include "engine/core/World.h"

namespace qv {

class MagnetController final : public engine::ComponentOf<MagnetController> {
public:
    // Seconds of game time between two searches.
    static constexpr float kSearchGap = 0.1f;
    // Largest |hero x - coin x| (units) at which the sneakers and the board still take a coin.
    static constexpr float kLaneReach = 0.5f;

    float radiusMagnet = 10.0f;  // search radius around the model, units
    float speedMove = 0.1f;      // units a pulled coin moves per physics step
    float radiusEnd = 0.1f;      // distance to the target at which a pulled coin has arrived, units
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0.0f;  // game time of the last search, seconds

    // Starts pulling `coinSet` toward `objectFollow` with this magnet's step and arrival distance.
    void SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow);

    void FixedUpdate() override;

private:
    // Whether this magnet gives way to a stronger worn item.
    bool StandsAside() const;
    // A coin within reach that no magnet pulls yet and whose model is revealed.
    static bool IsFreeRevealedCoin(const engine::GameObject& object);
    // Whether the sneakers or the board take `coin`: in the hero's lane, below and behind it.
    static bool PassedOverByHero(const engine::GameObject& coin, const engine::GameObject& hero);
};

}  // namespace qv
