#pragma once
// The hero's state. The chaser records it each physics step and mirrors it a few steps later.

namespace qv {

enum class StatusHero {
    idle = 0,
    run = 1,
    jump = 2,
    down = 3,
    left = 4,
    right = 5,
    fall = 6,
    fallA = 7,
    fallB = 8,
    fallC = 9,
    fallCPit = 10,
    fallPitCrash = 11,
    pitFall = 12
};

}  // namespace qv
