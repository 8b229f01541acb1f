#pragma once
// BarrierInformation: the collision data of one collider of an obstacle, read by the hero's
// contact handling and ground search and by the revive's clearing. Pure data.
//
// The enumerations' numbers are stored in segment data and must stay as they are.

#include "engine/core/World.h"

namespace qv {

// An obstacle's own behaviour (BarrierController::barrierType).
enum class BarrierType {
    None = 0,        // still, or a vehicle that drives toward the hero
    RockBoll = 1,    // rolling boulder
    Wood = 2,        // rolling log with a looping sound
    ShortStone = 3,  // rises out of the ground
    MidStone = 4,    // falls from the sky
    HighStone = 5,   // falls from the sky
    pitCoinBag = 6,  // the pit's coin bag that drops
};

// How a contact with the collider is classified.
enum class TypeBarrier {
    normal = 0,      // by the side of the contact
    alwaysFall = 1,  // head-on unless the collider is a wall side
    neverFall = 2,   // from above or in the middle: standing on it, never head-on (ramps)
    slowSpeed = 3,   // only a stumble
};

// The crash kind handed to the hero's crash handling.
enum class TypeFalling {
    front = 0,
    back = 1,
    backScene = 2,
    policeCatch = 3,
    pitFall = 4,  // any contact is a crash at once
};

// The kind of a contact as the hero classifies it.
enum class TypeCollider {
    top = 0,
    bottom = 1,
    right = 2,
    left = 3,
    front = 4,
    slower = 5,
};

class BarrierInformation final : public engine::ComponentOf<BarrierInformation> {
public:
    // A hero on a hoverboard touching this wall from the side rides along it instead of stumbling.
    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    // A side wall on the hero's left (wins when both are set) or right.
    bool isWallLeft = false;
    bool isWallRight = false;
    // A permanent part of the track: never cleared by a revive, accepted as ground.
    bool neverDestroy = false;
    // The obstacle's root, which carries the BarrierController; empty means this object.
    engine::Ref<engine::GameObject> parentBarrier;

    void Start() override;
    void DeclareRefs(engine::RefVisitor& v) override { v(parentBarrier); }
};

}  // namespace qv
