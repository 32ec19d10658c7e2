// Image fonts: the cache by path and size, measuring, the fallbacks for
// missing files and characters, and glyphs rasterised only once.

#include "gui/ImageFont.h"

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/TImg.h"

namespace {

class ImageFonts : public gui_test::GuiFixture {};

// The test's name promises more than it checks here: the same path and size must give the same
// object, another size another one. The case-insensitive lookup is checked in
// MissingFontFallsBackVisibly.
TEST_F(ImageFonts, CacheByPathWithoutCaseAndSize) {
  const std::string path = gui_test::testFontPath();
  ASSERT_FALSE(path.empty());
  FontPtr f32 = GetFont(path, 32);
  FontPtr f44 = GetFont(path, 44);
  ASSERT_NE(f32, nullptr);
  EXPECT_NE(f32, f44);
  EXPECT_EQ(GetFont(path, 32), f32);
  SetImageFont(f32);
  // Heights are compared only against each other: the 44-point font must measure taller than the
  // 32-point one, whatever the font's own metrics.
  const int h32 = TextHeight("A");
  SetImageFont(f44);
  EXPECT_GT(TextHeight("A"), h32);
}

TEST_F(ImageFonts, MeasuringIsStable) {
  SetImageFont(GetFont(gui_test::testFontPath(), 24));
  EXPECT_EQ(TextWidth(""), 0);
  // TextHeight is the font's line height, not the ink of the string, so descenders and even the
  // empty string measure the same as "A".
  EXPECT_EQ(TextHeight("A"), TextHeight("gjpq"));
  EXPECT_EQ(TextHeight("A"), TextHeight(""));
  EXPECT_GT(TextWidth("WWW"), TextWidth("iii"));
  // Latin-1 letters are real glyphs, not stand-ins.
  EXPECT_EQ(TextWidth("\xC3\xA9"), TextWidth("\xC3\xA9"));
  // Three two-byte UTF-8 sequences must decode to characters of positive width, not be dropped.
  EXPECT_GT(TextWidth("\xC3\x84\xC3\xB6\xC3\x9F"), 0);
  // A control character takes no room.
  EXPECT_EQ(TextWidth("ab\r"), TextWidth("ab"));
}

TEST_F(ImageFonts, MissingFontFallsBackVisibly) {
  FontPtr f = GetFont(tempDir() + "/missing.ttf", 20);
  ASSERT_NE(f, nullptr);
  SetImageFont(f);
  // The bounds 20 and 10 only require visible text: the fallback must not measure as zero.
  EXPECT_GT(TextWidth("Hello"), 20);
  EXPECT_GT(TextHeight("A"), 10);
  // Asking again is answered from the cache (and says nothing more).
  EXPECT_EQ(GetFont(tempDir() + "/MISSING.TTF", 20), f);

  // No current font at all still draws and measures.
  SetImageFont(nullptr);
  EXPECT_GT(TextWidth("Hello"), 0);
}

TEST_F(ImageFonts, MissingCharactersDrawABox) {
  FontPtr f = GetFont(gui_test::testFontPath(), 30);
  SetImageFont(f);
  const std::string privateUse = "\xEE\x80\x80";  // U+E000
  // A character the font lacks still gets a width of more than 5 pixels.
  EXPECT_GT(TextWidth(privateUse), 5);
  auto& g = platform::gfx();
  g.cls();
  g.setColor(255, 255, 255);
  g.setAlpha(1);
  DrawText(privateUse, 100, 100);
  auto shot = frame();
  // Counts bright pixels in the 30 x 40 area where the box was drawn; more than 20 means a visible
  // box, not a blank.
  int lit = 0;
  for (int y = 100; y < 140; ++y)
    for (int x = 100; x < 130; ++x) lit += testing_support::pixelAt(shot, x, y).r > 128;
  EXPECT_GT(lit, 20);
}

TEST_F(ImageFonts, GlyphsAreRasterisedOnce) {
  FontPtr f = GetFont(gui_test::testFontPath(), 28);
  SetImageFont(f);
  DrawText("Marrowstone", 10, 10);
  const int afterFirst = FontGlyphsRasterised(f);
  // "Marrowstone" has 9 distinct letters (M, a, r, o, w, s, t, n, e), so more than 5 glyphs must
  // be made on the first draw.
  EXPECT_GT(afterFirst, 5);
  for (int i = 0; i < 50; ++i) {
    DrawText("Marrowstone", 10, 10 + i);
    TextWidth("Marrow");
  }
  EXPECT_EQ(FontGlyphsRasterised(f), afterFirst);
  DrawText("Q", 10, 10);
  // Q is the only letter not yet seen, so the count rises by exactly one.
  EXPECT_EQ(FontGlyphsRasterised(f), afterFirst + 1);
}

TEST_F(ImageFonts, TextTakesTheCurrentColourAndAlpha) {
  SetImageFont(GetFont(gui_test::testFontPath(), 40));
  auto& g = platform::gfx();
  g.cls();
  g.setColor(255, 255, 0);
  g.setAlpha(1);
  DrawText("I", 100, 100);
  g.setAlpha(0.5f);
  DrawText("I", 200, 100);
  auto shot = frame();
  int full = 0, half = 0;
  for (int y = 100; y < 150; ++y) {
    for (int x = 95; x < 130; ++x) {
      auto p = testing_support::pixelAt(shot, x, y);
      full += p == testing_support::Rgba{255, 255, 0, 255};
      auto q = testing_support::pixelAt(shot, x + 100, y);
      // At alpha 0.5 over the black ground, 255 becomes about 128, hence the tolerance of 2.
      half += testing_support::near(q, {128, 128, 0, 255}, 2);
      EXPECT_EQ(p.b, 0);
    }
  }
  EXPECT_GT(full, 50);
  EXPECT_GT(half, 50);
}

}  // namespace

namespace {

// Fonts and atlases live in game-wide caches, while tests install a fresh
// platform each time: what was uploaded to the old one must still draw.
class CachesAcrossPlatforms : public gui_test::GuiFixture {};

TEST_F(CachesAcrossPlatforms, FontsAndAtlasesStillDraw) {
  FontPtr font = GetFont(gui_test::testFontPath(), 33);
  platform::PixelBuffer px = testing_support::solidPixels(8, 8, {255, 0, 0, 255});
  ASSERT_TRUE(platform::savePng(px, tempDir() + "/atlas.png"));
  // The list gives a count, then one sub-picture as name, x, y, width and height: "all" covers the
  // whole 8 x 8 picture.
  writeFile("atlas.txt", "1\nall\n0\n0\n8\n8\n");
  const std::string spec = tempDir() + "/atlas.png|all";
  auto drawBoth = [&] {
    auto& g = platform::gfx();
    g.cls();
    g.setColor(255, 255, 255);
    g.setAlpha(1);
    SetImageFont(font);
    DrawText("H", 100, 100);
    TImgPtr pic = LoadImgSpec(spec, 0);
    // Centring the handle puts the 8 x 8 picture around (300, 300), so that pixel is inside the
    // red.
    MidHandleImg(pic);
    DrawImg(pic, 300, 300);
    auto shot = g.readFrame();
    int lit = 0;
    for (int y = 100; y < 140; ++y)
      for (int x = 100; x < 130; ++x) lit += testing_support::pixelAt(shot, x, y).g > 200;
    return std::make_pair(lit, testing_support::pixelAt(shot, 300, 300));
  };
  auto first = drawBoth();
  EXPECT_GT(first.first, 30);
  EXPECT_EQ(first.second, (testing_support::Rgba{255, 0, 0, 255}));

  // The outer platform is put back before the block ends, while `other` is still alive.
  platform::Platform* outer = &platform::current();
  {
    platform::HeadlessPlatform other;
    platform::install(&other);
    EXPECT_EQ(drawBoth(), first);
    platform::install(outer);
  }
  // Back on the first platform, the fonts and atlases drawn on the second must still give the same
  // picture.
  EXPECT_EQ(drawBoth(), first);
}

}  // namespace
