#pragma once
// UTF-8 encoding and decoding for game text. Decoding is lenient: a byte that does not
// start a well-formed sequence stands for the ISO 8859-1 character of the
// same value, so no input is ever rejected or lost. Surrogate code points
// (from unpaired UTF-16 halves) are kept as three-byte sequences, which lets
// any UTF-16 file survive a read and a write unchanged.

#include <string>
#include <string_view>

// Appends one code point.
void appendUtf8(std::string& out, char32_t cp);
std::string toUtf8(std::u32string_view codePoints);
std::u32string fromUtf8(std::string_view utf8);
// Decodes the code point starting at pos and moves pos past it.
char32_t nextCodePoint(std::string_view utf8, size_t& pos);
// Number of code points (characters as the player sees them counted).
size_t codePointCount(std::string_view utf8);
// Removes the last code point, if any.
void popBackCodePoint(std::string& utf8);
