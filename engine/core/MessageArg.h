#pragma once
// The argument of a message sent by name: none, one whole number or one text.

#include <string>
#include <variant>

namespace engine {

using MessageArg = std::variant<std::monostate, int, std::string>;

}  // namespace engine
