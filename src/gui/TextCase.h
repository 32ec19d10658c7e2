#pragma once
// Case folding and trimming shared by the GUI reader and the caches:
// identifiers and cache keys compare without regard to case.

#include <string>

// ASCII and Latin-1 letters upper-cased; other characters unchanged.
std::string UpperCase(const std::string& utf8);
// Without the characters with codes up to 32 at both ends.
std::string TrimBlanks(const std::string& s);
bool SameNoCase(const std::string& a, const std::string& b);
