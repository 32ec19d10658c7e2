#pragma once
// The game's small text helpers, used by every layer: UTF-8 code points,
// trimming, the case folding that data-file identifiers and cache keys
// compare with, and cutting text into pieces.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/Utf8.h"

// Byte length of the code point that starts at s[i] (1 for a byte that
// starts no well-formed sequence, so that any byte string can be walked).
std::size_t utf8Length(std::string_view s, std::size_t i);
// The code points [first, first + count) of s (count npos: to the end).
std::string codepointSlice(std::string_view s, std::size_t first, std::size_t count = std::string_view::npos);
std::string codepointToUtf8(char32_t cp);

// Trimmed of characters with codes 0..32 at both ends.
std::string trimControls(std::string_view s);
// Upper case for every letter that has one, non-ASCII letters included.
std::string upperCase(std::string_view s);
bool sameNoCase(std::string_view a, std::string_view b);

// Pieces between separators; empty pieces stay except an empty last one.
// With single-character quotes, separators inside a quoted stretch do not
// split and the quote characters are removed.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator,
                                     const std::string& openQuote = "", const std::string& closeQuote = "");
std::vector<std::string> SplitLines(const std::string& text);
std::vector<std::string> SplitWords(const std::string& text);
std::string RemoveQuotes(const std::string& text);
