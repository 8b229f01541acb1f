#pragma once

namespace qv {

// Which worn item a coin magnet belongs to.
enum class TypeMagnet { magnet = 0, sneaker = 1, hoverboard = 2 };

}  // namespace qv
