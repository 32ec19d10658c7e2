/*
 * Upper-cases ASCII letters and two-byte Latin-1 letters in UTF-8 text, trims spaces and control
 * characters from both ends, and compares strings without regard to case.
 */
#include "gui/TextCase.h"

std::string UpperCase(const std::string& utf8) {
  std::string out = utf8;
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // Latin-1 small letters U+00E0..U+00FE (not the division sign) sit
      // 0x20 above their capitals inside the same two-byte sequence.
      unsigned char d = static_cast<unsigned char>(out[i + 1]);
      // Example: "é" is C3 A9 and becomes C3 89, which is "É".
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
      // The second byte is skipped so that it is never read as a lead byte of its own.
      ++i;
    }
  }
  return out;
}

std::string TrimBlanks(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

bool SameNoCase(const std::string& a, const std::string& b) {
  // Folding keeps the byte length, so strings of different lengths can never match and are
  // rejected before any folding is done.
  return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}
