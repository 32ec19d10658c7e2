/*
 * Encodes code points as UTF-8 and decodes them back. nextCodePoint is the one decoder; fromUtf8,
 * codePointCount and popBackCodePoint all walk with it, so they agree on where each character
 * starts even in malformed text.
 */
#include "util/Utf8.h"

void appendUtf8(std::string& out, char32_t cp) {
  // Values past U+10FFFF become U+FFFD; surrogates are not filtered and get three bytes. Example:
  // U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
  if (cp > 0x10FFFF) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string toUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) appendUtf8(out, cp);
  return out;
}

char32_t nextCodePoint(std::string_view s, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  }
  // All extra continuation bytes must lie inside s; the last one is at pos + extra.
  if (extra > 0 && pos + extra < s.size()) {
    bool ok = true;
    for (int i = 1; i <= extra; ++i) {
      const unsigned char c = byte(pos + i);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. ED A0 80
    // gives 0xD800 and passes, which keeps surrogates.
    if (ok && cp >= minimum && cp <= 0x10FFFF) {
      pos += extra + 1;
      return cp;
    }
  }
  // Not well-formed: the byte stands for itself as an ISO 8859-1 character.
  ++pos;
  return lead;
}

std::u32string fromUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) out += nextCodePoint(utf8, pos);
  return out;
}

size_t codePointCount(std::string_view utf8) {
  size_t n = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    nextCodePoint(utf8, pos);
    ++n;
  }
  return n;
}

void popBackCodePoint(std::string& utf8) {
  if (utf8.empty()) return;
  // Walk forward so that a lenient single byte is removed as one character.
  size_t pos = 0;
  size_t last = 0;
  while (pos < utf8.size()) {
    last = pos;
    nextCodePoint(utf8, pos);
  }
  // last is where the final code point starts; the walk is linear in the string's length.
  utf8.resize(last);
}
