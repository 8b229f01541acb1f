/*
 * Gives each of the hero's animation states a fixed number, grouped by kind of movement and then
 * by what the hero wears or rides.
 */
#pragma once
// The hero's animation states: the base runs, and the clip families the commands draw from.

namespace qv {

// The numbers run from 0 to 82 without a gap, so a state added at the end as 83 leaves the
// existing ones unchanged.
enum class TypeAniRun {
    none = 0, idleMenu = 1, runNormal = 2, runMagnet = 3, runSkis = 4, runSkisMagnet = 5, runRocket = 6,
    runRocketMagnet = 7, runCable = 8, runCableMagnet = 9, runJumper = 10, runBonus = 11, runPitCar = 12,
    // Among the jumps a power clip follows its plain one, so the magnet form is two further on:
    // jumpNormal 16, jumpMagnet 18.
    runPitCarMagnet = 13, runSneaker = 14, runSneakerMagnet = 15, jumpNormal = 16, jumpPower = 17, jumpMagnet = 18,
    jumpMagnetPower = 19, jumpSkis = 20, jumpSkisPower = 21, jumpSkisMagnet = 22, jumpSkisMagnetPower = 23,
    jumpPitCar = 24, jumpPitCarMagnet = 25, fallNormal = 26, fallMagnet = 27, fallSkis = 28, fallSkisMagnet = 29,
    fallRocket = 30, fallCable = 31, fallJumper = 32, fallPitCar = 33, moveNormalLeft = 34, moveMagnetLeft = 35,
    moveSkisLeft = 36, moveSkisMagnetLeft = 37, moveRocketLeft = 38, moveRocketMagnetLeft = 39, moveCableLeft = 40,
    // Each right move is its left move plus 10, as with moveSkisLeft 36 and moveSkisRight 46.
    moveCableMagnetLeft = 41, movePitCarLeft = 42, movePitCarMagnetLeft = 43, moveNormalRight = 44,
    moveMagnetRight = 45, moveSkisRight = 46, moveSkisMagnetRight = 47, moveRocketRight = 48,
    moveRocketMagnetRight = 49, moveCableRight = 50, moveCableMagnetRight = 51, movePitCarRight = 52,
    movePitCarMagnetRight = 53, downNormal = 54, downMagnet = 55, downSkis = 56, downSkisMagnet = 57,
    downPitCar = 58, downPitCarMagnet = 59, callSkis = 60, balloonUp = 61, balloonDown = 62, balloonDriver = 63,
    seeSideLeft = 64, seeSideRight = 65, wallLeftSkis = 66, wallRightSkis = 67, wallLeftSkisMagnet = 68,
    wallRightSkisMagnet = 69, dieFront = 70, dieBack = 71, dieBackScene = 72, dieCatch = 73, dieCarCatch = 74,
    dieCarCatchMagnet = 75, diePitCar1 = 76, diePitCarMagnet1 = 77, diePitCar2 = 78, diePitCarMagnet2 = 79,
    usePitCar = 80, enterPit = 81, exitPit = 82
};

}  // namespace qv
