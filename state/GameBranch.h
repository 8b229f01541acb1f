#pragma once

namespace qv {

// The branch of the track the hero is on.
enum class GameBranch { Main = 0, Forest = 1, Pit = 2 };

}  // namespace qv
