#pragma once
// UTF-8 helpers for text entry: limits count characters (code points), never bytes, and a byte
// sequence that is not valid UTF-8 is dropped rather than stored.

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// The code points of `text`; invalid sequences are skipped.
std::vector<char32_t> Decode(std::string_view text);
std::string Encode(const std::vector<char32_t>& codePoints);
std::size_t Length(std::string_view text);

}  // namespace engine::utf8
