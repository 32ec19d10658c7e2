/*
 * Text helpers built on the lenient UTF-8 decoder: every walk goes through nextCodePoint, so any
 * byte string is stepped one code point at a time. Case folding uses towupper_l with a UTF-8
 * locale made once, falling back to ASCII and Latin-1 rules when none exists. SplitString is a
 * byte-wise splitter with optional single-character quoting, and the line and word forms are fixed
 * separators over it.
 */
#include "util/Text.h"

#include <locale.h>
#include <wctype.h>

#include "util/Utf8.h"

namespace {

locale_t utf8Locale() {
  // Built on the first call and kept for the process; it is null when neither locale can be made,
  // which upperOf checks before each use.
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
  // ÿ (0xFF) has its capital outside Latin-1, at U+0178.
  if (cp == 0xFF) return 0x178;
  return cp;
}

}  // namespace

std::size_t utf8Length(std::string_view s, std::size_t i) {
  std::size_t next = i;
  nextCodePoint(s, next);
  return next - i;
}

std::string codepointSlice(std::string_view s, std::size_t first, std::size_t count) {
  std::size_t i = 0;
  // A first past the end leaves i at s.size() and gives an empty string; both loops stop at the
  // end, so npos for count means the rest.
  for (std::size_t k = 0; k < first && i < s.size(); ++k) i += utf8Length(s, i);
  std::size_t j = i;
  for (std::size_t k = 0; k < count && j < s.size(); ++k) j += utf8Length(s, j);
  return std::string(s.substr(i, j - i));
}

std::string codepointToUtf8(char32_t cp) {
  std::string out;
  appendUtf8(out, cp);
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
    std::size_t next = i;
    const char32_t cp = nextCodePoint(s, next);
    const std::size_t len = next - i;
    // A byte that starts no well-formed sequence is carried through as it is.
    if (len == 1 && cp >= 0x80) {
      // Upper-casing the byte's Latin-1 value would re-encode it as two bytes, so 0xE9 on its own
      // stays 0xE9 instead of becoming C3 89.
      out += s[i++];
      continue;
    }
    if (cp < 0x80) {
      out += static_cast<char>(upperOf(cp));
    } else {
      // Surrogates carried through from damaged UTF-16 stay as they are.
      char32_t up = (cp >= 0xD800 && cp <= 0xDFFF) ? cp : upperOf(cp);
      // An unchanged code point keeps its original bytes, so text with nothing to fold comes back
      // byte for byte.
      if (up == cp)
        out.append(s.substr(i, len));
      else
        out += codepointToUtf8(up);
    }
    i = next;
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
  // Otherwise both sides are folded whole, so "é" and "É" compare equal wherever the locale or the
  // Latin-1 fallback folds them.
  return upperCase(a) == upperCase(b);
}

std::vector<std::string> SplitString(const std::string& text, const std::string& separator,
                                     const std::string& openQuote, const std::string& closeQuote) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  const bool quoting = openQuote.size() == 1 && closeQuote.size() == 1;
  std::string piece;
  bool inQuote = false;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (quoting) {
      if (inQuote && c == closeQuote[0]) {
        inQuote = false;
        ++i;
        continue;
      }
      if (!inQuote && c == openQuote[0]) {
        inQuote = true;
        ++i;
        continue;
      }
      // A close quote outside a quoted stretch is dropped as well.
      if (!inQuote && c == closeQuote[0]) {
        ++i;
        continue;
      }
    }
    // An empty separator never matches, so the whole text comes back as one piece.
    if (!inQuote && !separator.empty() && text.compare(i, separator.size(), separator) == 0) {
      pieces.push_back(piece);
      piece.clear();
      i += separator.size();
      continue;
    }
    piece += c;
    ++i;
  }
  // Example with ",": "a,,b," gives a, an empty piece and b; the empty last piece is not added,
  // nor is an empty quoted last piece.
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

std::vector<std::string> SplitLines(const std::string& text) { return SplitString(text, "\n"); }
std::vector<std::string> SplitWords(const std::string& text) { return SplitString(text, " "); }

std::string RemoveQuotes(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '"') out += c;
  return out;
}
