#pragma once
// Small helpers for the game's UTF-8 text: code points, trimming and the
// case-insensitive comparison that data-file identifiers use.

#include <cstddef>
#include <string>
#include <string_view>

// Byte length of the code point that starts at s[i] (1 for a stray byte,
// so that any byte string can be walked).
std::size_t utf8Length(std::string_view s, std::size_t i);
std::size_t codepointCount(std::string_view s);
// The code points [first, first + count) of s (count npos: to the end).
std::string codepointSlice(std::string_view s, std::size_t first, std::size_t count = std::string_view::npos);
std::string codepointToUtf8(char32_t cp);

// Trimmed of characters with codes 0..32 at both ends.
std::string trimControls(std::string_view s);
// Upper case for every letter that has one, non-ASCII letters included.
std::string upperCase(std::string_view s);
bool sameNoCase(std::string_view a, std::string_view b);
