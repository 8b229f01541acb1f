#pragma once
// UTF-8 to code points and back, for the text pipeline (which shapes and reorders code points).
// Ill-formed input decodes with U+FFFD in place of each bad sequence.

#include <string>
#include <string_view>

namespace engine::gl::utf32 {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

}  // namespace engine::gl::utf32
