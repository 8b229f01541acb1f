#pragma once
// The kinds of progress a daily mission counts; the run and the pages report by kind.

namespace qv {

enum class MissionKindID {
    RollDown = 101,           // rolls of the run so far
    CollectCoin = 102,        // coins of the run so far
    GetScore = 103,           // score gained in this frame
    EatFly = 104,             // 1 per jetpack or hoverbike picked up
    OpenBox = 105,            // 1 per chest box opened
    OnGameGetScore = 106,     // score of the run so far
    MagnetCollectCoin = 107,  // 1 per coin pulled in by the magnet
    JumpTime = 108,           // jumps of the run so far
    CollectItem = 109,        // 1 per collect-item pickup (the kind of the set's collect-item mission)
    RightTime = 110,          // right swipes of the run so far
    LeftTime = 111,           // left swipes of the run so far
    UseDraw = 112,            // 1 per spin of the prize wheel
    UseSkis = 113,            // 1 per hoverboard put on
    UseHeadStart = 114,       // 1 per head start used
    GetMagnet = 115,          // 1 per magnet picked up
};

}  // namespace qv
