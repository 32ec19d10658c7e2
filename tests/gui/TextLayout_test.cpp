// Cutting text into pieces, lines and words, and the heights that
// paragraph drawing returns.

#include "gui/TextLayout.h"

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/ImageFont.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(SplitString, Pieces) {
  struct Case {
    std::string text, sep, open, close;
    Pieces expected;
  };
  const Case cases[] = {
      {"12  34", " ", "", "", {"12", "", "34"}},
      {" a b", " ", "", "", {"", "a", "b"}},
      {"a b ", " ", "", "", {"a", "b"}},
      {"a b  ", " ", "", "", {"a", "b", ""}},
      {"", " ", "", "", {}},
      {" ", " ", "", "", {""}},
      {"x::y::::z", "::", "", "", {"x", "y", "", "z"}},
      {"gfx/a.png|Sub|more", "|", "", "", {"gfx/a.png", "Sub", "more"}},
      {"a \"b c\" d", " ", "\"", "\"", {"a", "b c", "d"}},
      {"a \"b c\" d", " ", "", "\"", {"a", "\"b", "c\"", "d"}},
      {"(x y) z)", " ", "(", ")", {"x y", "z"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitString(c.text, c.sep, c.open, c.close), c.expected) << c.text;
}

TEST(SplitString, LinesWordsAndQuotes) {
  EXPECT_EQ(SplitLines("one\r\ntwo\r\n"), (Pieces{"one\r", "two\r"}));
  EXPECT_EQ(SplitLines("a\n\nb"), (Pieces{"a", "", "b"}));
  EXPECT_EQ(SplitWords("to be  or"), (Pieces{"to", "be", "", "or"}));
  EXPECT_EQ(RemoveQuotes("\"gfx/x.lua\""), "gfx/x.lua");
  EXPECT_EQ(RemoveQuotes("a\"b\"\"c"), "abc");
}

class TextBox : public gui_test::GuiFixture {};

TEST_F(TextBox, HeightsCountTheLinesUsed) {
  FontPtr font = GetFont(gui_test::testFontPath(), 20);
  SetImageFont(font);
  const int lineH = TextHeight("A") + 1;

  EXPECT_EQ(DrawTextBox("", 0, 0, 340, "CENTER", font, 1), lineH);
  EXPECT_EQ(DrawTextBox("short", 0, 0, 340, "CENTER", font, 1), lineH);
  // Three lines' worth of words.
  std::string words;
  while (TextWidth(words) < 340 * 2 + 100) words += "moon lantern ";
  int h = DrawTextBox(words, 0, 0, 340, "CENTER", font, 1);
  EXPECT_EQ(h, 3 * lineH);
  // A first word wider than the column leaves line 0 empty.
  EXPECT_EQ(DrawTextBox("Supercalifragilistic", 0, 0, 40, "LEFT", font, 1), 2 * lineH);
  // The font stays current afterwards.
  SetImageFont(nullptr);
  DrawTextBox("x", 0, 0, 100, "", font, 0);
  EXPECT_EQ(GetImageFont(), font);
  // The same paragraph with no font given measures with the current one.
  EXPECT_EQ(DrawTextBox(words, 0, 0, 340, "LEFT", nullptr, 1), 3 * lineH);
}

}  // namespace
