/*
 * Walks UTF-8 strings code point by code point, counting any byte that does not start a
 * well-formed sequence as one unit, so counting, slicing and upper-casing never stall on damaged
 * text. decodeAt underlies them all. Non-ASCII upper case comes from a UTF-8 C locale found once,
 * or from a Latin-1 rule when none exists.
 */
#include "core/TextUtils.h"

#include "platform/Utf8.h"

#include <locale.h>
#include <wctype.h>

namespace {

// Decodes one code point at s[i]; returns false for a malformed sequence.
bool decodeAt(std::string_view s, std::size_t i, char32_t& cp, std::size_t& len) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    len = 1;
    return true;
  }
  int extra;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    return false;
  }
  // s[i + extra] is the last continuation byte, so a sequence cut short by the end is malformed.
  // For example, 0xC3 as the final byte fails here.
  if (i + extra >= s.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    // Each continuation adds 6 bits: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  len = static_cast<std::size_t>(extra) + 1;
  return true;
}

locale_t utf8Locale() {
  // Built on first use. It is null when neither locale exists, and upperOf then uses its Latin-1
  // rule.
  static locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!l) l = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
    return l;
  }();
  return loc;
}

char32_t upperOf(char32_t cp) {
  if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
  if (locale_t loc = utf8Locale()) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), loc));
  // Without a Unicode locale at least Latin-1 letters fold.
  if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) return cp - 32;
  if (cp == 0xFF) return 0x178;
  return cp;
}

}  // namespace

std::size_t utf8Length(std::string_view s, std::size_t i) {
  char32_t cp;
  std::size_t len;
  // A malformed start still advances one byte, so every walk over utf8Length ends.
  return decodeAt(s, i, cp, len) ? len : 1;
}

std::size_t codepointCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += utf8Length(s, i)) ++n;
  return n;
}

std::string codepointSlice(std::string_view s, std::size_t first, std::size_t count) {
  std::size_t i = 0;
  // The i < size tests clamp first and count, so a start past the end yields an empty slice.
  for (std::size_t k = 0; k < first && i < s.size(); ++k) i += utf8Length(s, i);
  std::size_t j = i;
  for (std::size_t k = 0; k < count && j < s.size(); ++k) j += utf8Length(s, j);
  return std::string(s.substr(i, j - i));
}

std::string codepointToUtf8(char32_t cp) {
  std::string out;
  platform::appendUtf8(out, cp);
  return out;
}

std::string trimControls(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return std::string(s.substr(b, e - b));
}

std::string upperCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    std::size_t len;
    if (!decodeAt(s, i, cp, len)) {
      // Undecodable bytes are copied unchanged, one at a time.
      out += s[i++];
      continue;
    }
    if (cp < 0x80) {
      out += static_cast<char>(upperOf(cp));
    } else {
      // Surrogates carried through from damaged UTF-16 stay as they are.
      char32_t up = (cp >= 0xD800 && cp <= 0xDFFF) ? cp : upperOf(cp);
      // Code points that do not change keep their original bytes instead of being re-encoded.
      if (up == cp)
        out.append(s.substr(i, len));
      else
        out += codepointToUtf8(up);
    }
    i += len;
  }
  return out;
}

bool sameNoCase(std::string_view a, std::string_view b) {
  // Plain ASCII names, by far the most common, compare without building
  // upper-case copies.
  bool ascii = true;
  for (char c : a) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  for (char c : b) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      char x = a[i], y = b[i];
      if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
      if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
      if (x != y) return false;
    }
    return true;
  }
  return upperCase(a) == upperCase(b);
}
