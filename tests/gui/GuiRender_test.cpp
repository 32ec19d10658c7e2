// What the player sees of a GUI: pictures blending between looks, text
// centred on its object, outlines one pixel wide, paragraph alignment.

#include <gtest/gtest.h>

#include <algorithm>

#include "GuiTestSupport.h"
#include "formats/TFormatedText.h"
#include "gui/ImageFont.h"
#include "gui/TextLayout.h"

namespace {

using testing_support::Rgba;

// Every pixel query compares against this colour: clearFrame paints it over the whole frame, and
// ink() treats anything else as drawn.
constexpr Rgba kBackground{27, 22, 51, 255};

// Starts inverted so the first counted pixel sets all four bounds; x1 stays -1 when nothing was
// found. Bounds are inclusive, hence the +1 in the centres: columns 90 to 169 give (90 + 169 + 1)
// / 2 = 130.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
  float cx() const { return (x0 + x1 + 1) / 2.0f; }
  float cy() const { return (y0 + y1 + 1) / 2.0f; }
};

// Draws a GUI into a cleared 1024 by 768 frame, keeps the captured pixels in shot, and measures
// them.
class GuiRender : public gui_test::GuiFixture {
 protected:
  // Scale, rotation and alpha are reset before the background rectangle so it covers the frame
  // exactly; the colour is left white for any text drawn afterwards.
  void clearFrame() {
    auto& g = platform::gfx();
    g.cls();
    g.setScale(1, 1);
    g.setRotation(0);
    g.setAlpha(1);
    g.setColor(kBackground.r, kBackground.g, kBackground.b);
    g.drawRect(0, 0, 1024, 768);
    g.setColor(255, 255, 255);
  }
  // Every check reads shot, so each step of a GUI needs a fresh render before its pixels are
  // tested.
  void render(TGui& gui) {
    clearFrame();
    gui.draw();
    shot = frame();
  }
  // The picture goes into tempDir(); the ASSERT only ends this helper, so callers carry on after a
  // failed save.
  void solidPicture(const std::string& name, int w, int h, Rgba c) {
    ASSERT_TRUE(platform::savePng(testing_support::solidPixels(w, h, c), tempDir() + "/" + name));
  }
  // Pixels of the last shot that differ from the background, inside a region.
  Box ink(int rx0 = 0, int ry0 = 0, int rx1 = 1023, int ry1 = 767) const {
    Box b;
    for (int y = ry0; y <= ry1; ++y) {
      for (int x = rx0; x <= rx1; ++x) {
        if (testing_support::pixelAt(shot, x, y) == kBackground) continue;
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
    }
    return b;
  }
  // Exact colour match, no tolerance. On an empty Box the loops never run and the count is 0.
  int countColour(Rgba c, const Box& in) const {
    int n = 0;
    for (int y = in.y0; y <= in.y1; ++y)
      for (int x = in.x0; x <= in.x1; ++x) n += testing_support::pixelAt(shot, x, y) == c;
    return n;
  }
  Rgba at(int x, int y) const { return testing_support::pixelAt(shot, x, y); }

  // The most recent captured frame.
  platform::PixelBuffer shot;
};

TEST_F(GuiRender, HoverCrossFadesToTheOverPicture) {
  solidPicture("red.png", 40, 20, {255, 0, 0, 255});
  solidPicture("blue.png", 40, 20, {0, 0, 255, 255});
  auto gui = load(
      "OBJECT b {\n GFX = red.png\n POSITION = \"100 100\"\n STEPDELTA = 0.25\n"
      " OVER {\n  GFX = blue.png\n }\n}\n");
  render(*gui);
  EXPECT_TRUE(testing_support::near(at(120, 110), {255, 0, 0, 255}, 1));

  // STEPDELTA 0.25 means four steps finish the fade. After one, sin(22.5 degrees) is about 0.383:
  // red 255 * 0.617 = 157 and blue 255 * 0.383 = 98.
  step(*gui, 120, 110);
  render(*gui);
  // The over picture lies on top with alpha sin(22.5 degrees).
  EXPECT_TRUE(testing_support::near(at(120, 110), {157, 0, 98, 255}, 3)) << at(120, 110);
  for (int i = 0; i < 3; ++i) step(*gui, 120, 110);
  render(*gui);
  EXPECT_TRUE(testing_support::near(at(120, 110), {0, 0, 255, 255}, 1)) << at(120, 110);
  // One pixel left of the picture's x of 100 stays background.
  EXPECT_EQ(at(99, 110), kBackground);

  // Leaving fades back to the standard look.
  for (int i = 0; i < 4; ++i) step(*gui, 5, 5);
  render(*gui);
  EXPECT_TRUE(testing_support::near(at(120, 110), {255, 0, 0, 255}, 1));
}

TEST_F(GuiRender, StateWithoutPictureMorphsColourScaleAndPlace) {
  solidPicture("white.png", 40, 20, {255, 255, 255, 255});
  auto gui = load(
      "OBJECT b {\n GFX = white.png\n POSITION = \"100 100\"\n STEPDELTA = 0.5\n"
      " OVER {\n  RGB = \"0 0 0\"\n }\n CLICK {\n  SCALE = \"2 2\"\n  ADDDIM = \"10 0\"\n }\n}\n");
  // STEPDELTA 0.5: the first step is half way, sin(45 degrees) about 0.707, so white falls to 255
  // * 0.293 = 75.
  step(*gui, 120, 110);
  render(*gui);
  // Half way in time is sin(45 degrees) of the way in colour.
  EXPECT_TRUE(testing_support::near(at(120, 110), {75, 75, 75, 255}, 2)) << at(120, 110);
  step(*gui, 120, 110);
  render(*gui);
  EXPECT_TRUE(testing_support::near(at(120, 110), {0, 0, 0, 255}, 1)) << at(120, 110);

  // Held: twice the size, moved 10 pixels right, centred on (130, 110).
  step(*gui, 120, 110, true, true);
  step(*gui, 120, 110, true);
  render(*gui);
  // The 40 by 20 picture doubled is 80 by 40; centred on (100 + 20 + 10, 110) it spans x 90 to 169
  // and y 90 to 129.
  Box b = ink();
  EXPECT_EQ(b.x0, 90);
  EXPECT_EQ(b.x1, 169);
  EXPECT_EQ(b.y0, 90);
  EXPECT_EQ(b.y1, 129);
}

TEST_F(GuiRender, LabelTextIsCentredAndOutlinedCrisply) {
  auto gui = load("OBJECT title {\n TXT = \"Moonlit Village\"\n FONT = " + fontSpec(36) +
                  "\n POSITION = \"300 200\"\n TEXTRGB = \"0 255 60\"\n TEXTOUTLINE = \"0 0 0\"\n}\n"
                  "OBJECT plain {\n TXT = \"Moonlit Village\"\n FONT = " +
                  fontSpec(36) + "\n POSITION = \"300 400\"\n TEXTRGB = \"0 255 60\"\n}\n");
  render(*gui);
  const TGuiObject& title = *gui->GetObject("title");
  // The two labels differ only in position, so their boxes are compared relative to 200 and 400.
  Box outlined = ink(0, 150, 1023, 300);
  Box plain = ink(0, 350, 1023, 500);
  ASSERT_FALSE(outlined.empty());
  ASSERT_FALSE(plain.empty());
  // Centred on the object (side bearings allow a pixel or two).
  EXPECT_NEAR(plain.cx(), title.dim.cx, 3);
  EXPECT_NEAR(outlined.cx(), title.dim.cx, 3);
  // The outline adds exactly one pixel on every side.
  EXPECT_EQ(outlined.x0, plain.x0 - 1);
  EXPECT_EQ(outlined.x1, plain.x1 + 1);
  EXPECT_EQ(outlined.y0 - 200, plain.y0 - 400 - 1);
  EXPECT_EQ(outlined.y1 - 200, plain.y1 - 400 + 1);
  // Solid black around solid green: crisp, not smeared.
  EXPECT_GT(countColour({0, 0, 0, 255}, outlined), 100);
  EXPECT_GT(countColour({0, 255, 60, 255}, outlined), 100);
  // The plain label has no black pixels, so every black pixel of the outlined one belongs to the
  // outline.
  EXPECT_EQ(countColour({0, 0, 0, 255}, plain), 0);
}

TEST_F(GuiRender, HiddenObjectsAndGuisDrawNothing) {
  solidPicture("red.png", 40, 20, {255, 0, 0, 255});
  auto gui = load("OBJECT b {\n GFX = red.png\n POSITION = \"100 100\"\n}\n");
  gui->objects[0]->SetState(0, 1);
  render(*gui);
  EXPECT_TRUE(ink().empty());
  gui->objects[0]->SetState(1, 1);
  gui->hide();
  render(*gui);
  EXPECT_TRUE(ink().empty());
  gui->show();
  gui->setGuiAlpha(0.5f);
  render(*gui);
  // Half alpha over the background: (255 + 27) / 2 = 141, 22 / 2 = 11, 51 / 2 = 25.
  EXPECT_TRUE(testing_support::near(at(120, 110), {141, 11, 25, 255}, 2)) << at(120, 110);
}

TEST_F(GuiRender, ParagraphAlignment) {
  FontPtr font = GetFont(gui_test::testFontPath(), 20);
  const std::string text = "the quick brown fox jumps over the lazy dog and runs far away into the night";
  struct Case {
    const char* align;
    int x;
  };
  // The alignment words are passed with different case and surrounding spaces; each is still
  // expected to take effect.
  for (const auto& c : {Case{"LEFT", 100}, Case{" right ", 100}, Case{"center", 100}}) {
    clearFrame();
    platform::gfx().setColor(255, 255, 255);
    // The returned height is a whole number of lines, each TextHeight("A") plus the spacing of 2.
    int h = DrawTextBox(text, c.x, 100, 300, c.align, font, 2);
    shot = frame();
    EXPECT_EQ(h % (TextHeight("A") + 2), 0);
    int lineH = TextHeight("A") + 2;
    for (int n = 0; n < h / lineH; ++n) {
      // Each band is trimmed by 2 pixels at top and bottom so glyphs from neighbouring lines stay
      // out of it.
      Box line = ink(0, 100 + n * lineH + 2, 1023, 100 + (n + 1) * lineH - 2);
      ASSERT_FALSE(line.empty()) << c.align << " line " << n;
      std::string a = c.align;
      if (a == "LEFT") {
        // The column runs from x 100 to 400, so left edges sit at 100, right edges at 400 and
        // centres at 250.
        EXPECT_NEAR(line.x0, 100, 3);
      }
      if (a == " right ") {
        EXPECT_NEAR(line.x1, 400, 3);
      }
      if (a == "center") {
        EXPECT_NEAR(line.cx(), 250, 3);
      }
    }
  }

  // Justified: every line but the last spans the column.
  clearFrame();
  int h = DrawTextBox(text, 100, 100, 300, "JUSTIFY", font, 2);
  shot = frame();
  int lineH = TextHeight("A") + 2;
  int lines = h / lineH;
  ASSERT_GE(lines, 3);
  for (int n = 0; n < lines; ++n) {
    Box line = ink(0, 100 + n * lineH + 2, 1023, 100 + (n + 1) * lineH - 2);
    EXPECT_NEAR(line.x0, 100, 3);
    if (n < lines - 1) {
      EXPECT_NEAR(line.x1, 400, 3) << "line " << n;
    } else {
      // The last line is not stretched, so it ends well short of 400.
      EXPECT_LT(line.x1, 390);
    }
  }
}

TEST_F(GuiRender, FormattedTextOutline) {
  FontPtr font = GetFont(gui_test::testFontPath(), 24);
  auto block = createFormatedText("Once upon a time in a village under the moon", font, 200, 4);
  ASSERT_GE(block->lines, 2);
  clearFrame();
  platform::gfx().setColor(255, 255, 255);
  block->Draw(100, 100);
  shot = frame();
  Box plain = ink();
  clearFrame();
  block->DrawOutLined(100, 100, 255, 255, 0);
  shot = frame();
  Box outlined = ink();
  // The outline adds one pixel on the left and below the plain text's extent.
  EXPECT_EQ(outlined.x0, plain.x0 - 1);
  EXPECT_EQ(outlined.y1, plain.y1 + 1);
  EXPECT_GT(countColour({255, 255, 0, 255}, outlined), 100);
  EXPECT_GT(countColour({0, 0, 0, 255}, outlined), 100);
  EXPECT_EQ(platform::gfx().colorB(), 0);  // the colour stays the text's
}

}  // namespace
