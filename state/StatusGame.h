#pragma once

namespace qv {

// The game state.
enum class StatusGame { menu = 0, start = 1, play = 2, pause = 3, flyScene = 4, over = 5, bonusEffect = 6, stop = 7, enterPit = 8, exitPit = 9 };

}  // namespace qv
