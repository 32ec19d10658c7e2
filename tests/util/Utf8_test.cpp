/*
 * Tests the UTF-8 helpers: counting and back-removal work on whole code points, malformed bytes
 * decode to the code point of their byte value, and lone surrogates survive a round trip.
 */
#include "util/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, CountsAndRemovesWholeCharacters) {
  EXPECT_EQ(codePointCount("Zo\u00EB \U0001F600"), 5u);
  EXPECT_EQ(codePointCount(""), 0u);
  std::string s = "a\u00E9\U0001F600";
  // The first pop removes the 4-byte emoji at once, the next the 2-byte é.
  popBackCodePoint(s);
  EXPECT_EQ(s, "a\u00E9");
  popBackCodePoint(s);
  EXPECT_EQ(s, "a");
  popBackCodePoint(s);
  // A pop on an empty string leaves it empty.
  popBackCodePoint(s);
  EXPECT_EQ(s, "");
}

TEST(Utf8, MalformedBytesStandForThemselves) {
  struct Case {
    const char* what;
    std::string in;
    std::u32string out;
  };
  const Case cases[] = {
      {"stray continuation byte", "a\x80z", U"a\u0080z"},
      {"cut-off sequence at the end", "a\xC3", U"a\u00C3"},
      {"overlong encoding", "\xC0\xAF", U"\u00C0\u00AF"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
      {"a lead byte followed by text",
       "\xE2"
       "ab",
       U"\u00E2"
       "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fromUtf8(c.in), c.out);
  }
  std::string cut = "x\xE2\x82";
  // Only the last byte of the cut three-byte sequence goes, as each stray byte counts as one
  // character.
  popBackCodePoint(cut);
  EXPECT_EQ(cut, "x\xE2");
}

TEST(Utf8, SurrogatesRoundTrip) {
  const std::u32string lone = {U'a', static_cast<char32_t>(0xD83D), U'b', static_cast<char32_t>(0xDE00)};
  EXPECT_EQ(fromUtf8(toUtf8(lone)), lone);
}

}  // namespace
