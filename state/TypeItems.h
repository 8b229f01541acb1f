/*
 * Gives each kind an explicit number, 0 to 25 without a gap, so reordering the names here does not
 * change any value.
 */
#pragma once

namespace qv {

// Pickup and gate kinds on the track.
enum class TypeItems {
    coin = 0, key = 1, sneaker = 2, magnet = 3, jetpack = 4, trampoline = 5, xpoint = 6, hoverboard = 7,
    scoreBooster = 8, headStart = 9, mysteryBox = 10, hoverbike = 11, balloon = 12, missions = 13, challenge = 14,
    nextGate = 15, roadBonus = 16, boxBonus = 17, startTunner = 18, endTunner = 19, forestGate = 20, pitGate = 21,
    pitGoldBag = 22, exitPitGate = 23, nextLoadGate = 24, pitCar = 25
};

}  // namespace qv
