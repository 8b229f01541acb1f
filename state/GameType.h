#pragma once

namespace qv {

// The kind of a run: a normal one, or the ranked season game.
enum class GameType { Normal = 0, Rank = 1 };

}  // namespace qv
