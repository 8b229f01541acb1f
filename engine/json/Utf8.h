#pragma once
// UTF-8 checks for text that crosses a boundary (JSON, the preference store, the network).
// "Valid" means well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates,
// nothing above U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

bool IsValid(std::string_view text);

// Returns `text` with every maximal ill-formed subsequence replaced by U+FFFD (the Unicode
// recommendation, so "\xE2\x82" becomes one replacement character and "\xFF\xFF" two).
std::string ReplaceInvalid(std::string_view text);

// Length in bytes of the first `count` code points of valid UTF-8 `text`; npos when `text`
// holds fewer than `count` code points or is ill-formed before reaching them.
std::size_t PrefixBytes(std::string_view text, std::size_t count);

}  // namespace engine::utf8
