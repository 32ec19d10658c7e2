#include "util/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, NamesCompareWithoutRegardToCase) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"settings", "SETTINGS", true},
      {"Row1", "rOW1", true},
      {"row1", "row10", false},
      {"a_b", "A_B", true},
      {"@[", "`{", false},                                               // neighbours of the letters are not letters
      {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", true},                  // été / ÉTÉ
      {"\xC5\xBC\xC3\xB3\xC5\x82w", "\xC5\xBB\xC3\x93\xC5\x81W", true},  // żółw / ŻÓŁW
      {"\xC3\xA9", "e", false},
      {"\xFF\xFE", "\xFF\xFE", true},  // stray bytes compare as they are
      {"", "", true},
  };
  for (const auto& c : cases) EXPECT_EQ(sameNoCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(Text, CodePointsTrimmingAndSlices) {
  const std::string s = "a\xC5\x81\xF0\x9F\x8C\x99z";  // a, Ł, a crescent moon, z
  EXPECT_EQ(codePointCount(s), 4u);
  EXPECT_EQ(codepointSlice(s, 1, 2), "\xC5\x81\xF0\x9F\x8C\x99");
  EXPECT_EQ(codepointSlice(s, 3), "z");
  EXPECT_EQ(codepointSlice(s, 9), "");
  EXPECT_EQ(codePointCount("\xC5"), 1u);  // a cut sequence is one character
  EXPECT_EQ(codepointToUtf8(0x141), "\xC5\x81");
  EXPECT_EQ(trimControls(" \t\r\n x y\x01\x1F "), "x y");
  EXPECT_EQ(trimControls("\n\n"), "");
  EXPECT_EQ(upperCase("abc\xC3\xBF"), "ABC\xC5\xB8");  // ÿ -> Ÿ
}

}  // namespace
