// Pre-wrapped text blocks: where lines break and how tall a line is.

#include "formats/TFormatedText.h"

#include <gtest/gtest.h>

#include "GuiTestSupport.h"

namespace {

// The fixture loads the test font at size 20 before each case, so every width and height below is
// measured with the same face that the blocks use.
class FormatedText : public gui_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    font = GetFont(gui_test::testFontPath(), 20);
  }
  FontPtr font;
};

TEST_F(FormatedText, WrapsAtTheWidth) {
  // A limit of 1000 leaves room to spare, so no break happens and the block keeps the font it was
  // given.
  auto fits = createFormatedText("a short line", font, 1000, 0);
  EXPECT_EQ(fits->texts, (std::vector<std::string>{"a short line"}));
  EXPECT_EQ(fits->lines, 1);
  SetImageFont(font);
  EXPECT_EQ(fits->OneHeight, TextHeight("A"));
  EXPECT_EQ(fits->font, font);

  const std::string text = "moon moon lantern moon pumpkin moon moon";
  // The limit is the width of "moon moon lantern" plus one, so three words fit on the first line
  // and the next "moon" has to wrap; the last argument, 3, is added to the font height to give
  // OneHeight.
  auto block = createFormatedText(text, font, TextWidth("moon moon lantern") + 1, 3);
  EXPECT_EQ(block->OneHeight, TextHeight("A") + 3);
  ASSERT_GE(block->lines, 2);
  EXPECT_EQ(block->texts[0], "moon moon lantern");
  // Every word survives, in order.
  std::string joined;
  // Joining with single spaces gives back the input only if each break used up exactly one space
  // and no word was split or dropped.
  for (const auto& l : block->texts) joined += (joined.empty() ? "" : " ") + l;
  EXPECT_EQ(joined, text);
  for (const auto& l : block->texts) EXPECT_LE(TextWidth(l), TextWidth("moon moon lantern") + 1);
}

TEST_F(FormatedText, EdgeCases) {
  auto empty = createFormatedText("", font, 100, 5);
  EXPECT_EQ(empty->lines, 1);
  EXPECT_EQ(empty->texts, (std::vector<std::string>{""}));
  // An empty input still gives one empty line but no font and no height; the two draw calls check
  // that such a block can be drawn.
  EXPECT_EQ(empty->OneHeight, 0);
  EXPECT_EQ(empty->font, nullptr);
  empty->Draw(10, 10);
  empty->DrawOutLined(10, 10, 255, 255, 255);

  auto spaces = createFormatedText("a  b", font, 1000, 0);
  EXPECT_EQ(spaces->texts, (std::vector<std::string>{"a  b"}));

  // A word wider than the limit keeps a line to itself, unsplit, and the short words on either
  // side go to lines of their own.
  auto wide = createFormatedText("x Supercalifragilistic y", font, 30, 0);
  EXPECT_EQ(wide->texts, (std::vector<std::string>{"x", "Supercalifragilistic", "y"}));
}

}  // namespace
