// Rendered checks of the drawing layer, on the headless software renderer:
// where things land and how they blend, which holds on either drawing path
// (DrawingPath.h).

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "support/HeadlessPlatformFixture.h"

namespace {

using platform::Blend;
using platform::ImagePtr;
using platform::PixelBuffer;
using testing_support::pixelAt;
using testing_support::Rgba;
using testing_support::solidPixels;

// The fixture clears to kBlack, so any other colour in the frame counts as drawn.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class SdlGraphicsTest : public testing_support::HeadlessPlatformFixture {
 protected:
  // Each test starts from a cleared 1024 x 768 display.
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    g().openDisplay(1024, 768, false);
    g().cls();
  }
  platform::Graphics& g() { return hp().graphics(); }

  // A w x h picture whose left half is red and right half blue, so that
  // mirroring and turning show.
  ImagePtr redBlue(int w, int h) {
    // Channel 0 is red and 2 is blue, so setting them to 0 and 255 turns the right half from red
    // to blue.
    PixelBuffer px = solidPixels(w, h, kRed);
    for (int y = 0; y < h; ++y)
      for (int x = w / 2; x < w; ++x) px.at(x, y)[0] = 0, px.at(x, y)[2] = 255;
    return g().createImage(px, platform::kImageDefault);
  }

  // The bounding box of every pixel that is not black.
  struct Box {
    // The start values give way to any lit pixel; an all-black frame keeps right at -1, which the
    // tests read as nothing drawn.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  };
  Box litBox() {
    PixelBuffer f = frame();
    Box b;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        if (!(pixelAt(f, x, y) == kBlack)) {
          b.left = std::min(b.left, x), b.top = std::min(b.top, y);
          b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
        }
    return b;
  }
};

TEST_F(SdlGraphicsTest, ClearedFrameIsWholeLogicalScreenInBlack) {
  PixelBuffer f = frame();
  ASSERT_EQ(f.width, 1024);
  ASSERT_EQ(f.height, 768);
  EXPECT_EQ(pixelAt(f, 0, 0), kBlack);
  EXPECT_EQ(pixelAt(f, 1023, 767), kBlack);
  EXPECT_EQ(pixelAt(f, 512, 384), kBlack);
}

TEST_F(SdlGraphicsTest, PictureLandsWithItsHandleOnThePoint) {
  struct Case {
    const char* what;
    float hx, hy, scaleX, scaleY, x, y;
    Box expected;
  };
  // Boxes are inclusive. The 20 x 10 picture with handle (10, 5) scaled by (2, 3) becomes 40 x 30
  // with the handle 20 and 15 in, so it spans 80..119 across and 35..64 down; at scale -1 it
  // extends left of x, 80..99.
  const Case cases[] = {
      {"top-left handle", 0, 0, 1, 1, 100, 50, {100, 50, 119, 59}},
      {"middle handle", 10, 5, 1, 1, 100, 50, {90, 45, 109, 54}},
      {"scaled around the middle", 10, 5, 2, 3, 100, 50, {80, 35, 119, 64}},
      {"mirrored around the handle", 0, 0, -1, 1, 100, 50, {80, 50, 99, 59}},
      {"upside down", 0, 0, 1, -1, 100, 50, {100, 40, 119, 49}},
  };
  ImagePtr img = redBlue(20, 10);
  ASSERT_TRUE(img);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing per case keeps the box to the current draw; the scale carries over but each case
    // sets it again.
    g().cls();
    img->setHandle(c.hx, c.hy);
    g().setScale(c.scaleX, c.scaleY);
    g().drawImage(*img, c.x, c.y);
    Box b = litBox();
    EXPECT_EQ(b.left, c.expected.left);
    EXPECT_EQ(b.top, c.expected.top);
    EXPECT_EQ(b.right, c.expected.right);
    EXPECT_EQ(b.bottom, c.expected.bottom);
  }
}

TEST_F(SdlGraphicsTest, NegativeScaleMirrorsThePicture) {
  ImagePtr img = redBlue(20, 10);
  g().setScale(-1, 1);
  g().drawImage(*img, 100, 50);  // covers 80..99
  PixelBuffer f = frame();
  // Mirrored, the blue right half lands on the left of the span.
  EXPECT_EQ(pixelAt(f, 82, 55), kBlue);
  EXPECT_EQ(pixelAt(f, 97, 55), kRed);
}

TEST_F(SdlGraphicsTest, RotationTurnsClockwiseAroundTheHandle) {
  ImagePtr img = redBlue(20, 10);
  g().setRotation(90);
  g().drawImage(*img, 500, 300);  // handle (0, 0): the picture's x axis now points down
  Box b = litBox();
  // The picture's y axis now points left, so its 10 rows fill 490..499 and its 20 columns fill
  // 300..319; one pixel of slack allows for rounding on turned edges.
  EXPECT_NEAR(b.left, 490, 1);
  EXPECT_NEAR(b.right, 499, 1);
  EXPECT_NEAR(b.top, 300, 1);
  EXPECT_NEAR(b.bottom, 319, 1);
  PixelBuffer f = frame();
  // Next to the handle lies the red left half, further down the blue one.
  EXPECT_EQ(pixelAt(f, 495, 304), kRed);
  EXPECT_EQ(pixelAt(f, 495, 315), kBlue);

  // A half turn around the middle handle keeps the box and swaps the halves.
  g().cls();
  // With the handle at (10, 5) the turned picture still covers 190..209, but blue is now on the
  // left.
  img->midHandle();
  g().setRotation(180);
  g().drawImage(*img, 200, 200);
  b = litBox();
  EXPECT_NEAR(b.left, 190, 1);
  EXPECT_NEAR(b.right, 209, 1);
  f = frame();
  EXPECT_EQ(pixelAt(f, 193, 200), kBlue);
  EXPECT_EQ(pixelAt(f, 206, 200), kRed);
}

TEST_F(SdlGraphicsTest, AlphaAndAdditiveBlending) {
  ImagePtr white = g().createImage(solidPixels(10, 10, kWhite), platform::kImageDefault);
  ImagePtr grey = g().createImage(solidPixels(10, 10, Rgba{100, 100, 100, 255}), platform::kImageDefault);
  ImagePtr halfSeen = g().createImage(solidPixels(10, 10, Rgba{255, 255, 255, 128}), platform::kImageDefault);

  // Background for the additive case.
  g().setColor(50, 60, 200);
  g().drawRect(300, 0, 10, 10);
  // Only the rectangle takes that colour; it goes back to white so the pictures below are not
  // tinted.
  g().setColor(255, 255, 255);

  g().setAlpha(0.5f);
  g().drawImage(*white, 0, 0);
  g().setAlpha(1.0f);
  g().drawImage(*halfSeen, 100, 0);
  g().setBlend(Blend::Light);
  g().drawImage(*grey, 300, 0);
  g().setAlpha(0.5f);
  g().drawImage(*grey, 200, 0);
  g().setBlend(Blend::Alpha);
  g().setAlpha(1.0f);

  PixelBuffer f = frame();
  // White at half alpha over black gives about 128, and the picture with alpha 128 gives the same.
  // Additive grey 100 on (50, 60, 200) sums to (150, 160, 300) with blue capped, and additive at
  // half alpha adds 50 to black.
  EXPECT_TRUE(testing_support::near(pixelAt(f, 5, 5), Rgba{128, 128, 128, 255}, 1)) << pixelAt(f, 5, 5);
  EXPECT_TRUE(testing_support::near(pixelAt(f, 105, 5), Rgba{128, 128, 128, 255}, 1)) << pixelAt(f, 105, 5);
  EXPECT_EQ(pixelAt(f, 305, 5), (Rgba{150, 160, 255, 255}));  // saturates at 255
  EXPECT_TRUE(testing_support::near(pixelAt(f, 205, 5), Rgba{50, 50, 50, 255}, 1)) << pixelAt(f, 205, 5);
}

TEST_F(SdlGraphicsTest, ColourTintsThePicture) {
  ImagePtr white = g().createImage(solidPixels(10, 10, kWhite), platform::kImageDefault);
  // The colour multiplies each channel: white times (255, 128, 0) is (255, 128, 0).
  g().setColor(255, 128, 0);
  g().drawImage(*white, 10, 10);
  EXPECT_EQ(framePixel(15, 15), (Rgba{255, 128, 0, 255}));
}

TEST_F(SdlGraphicsTest, RectanglesScaleAndTurnAroundTheirCorner) {
  g().setColor(255, 0, 0);
  g().drawRect(10, 10, 20, 10);
  g().setScale(-1, 2);
  g().drawRect(100, 100, 20, 10);  // 80..99 across, 100..119 down
  g().setScale(1, 1);
  g().setRotation(90);
  g().drawRect(300, 300, 40, 20);  // 280..299 across, 300..339 down
  g().setRotation(0);

  PixelBuffer f = frame();
  // Each edge is checked just inside and just outside: (30, 20) lies past the first rectangle,
  // (101, 110) past the mirrored one's right edge at 99, and (290, 345) below the turned one.
  EXPECT_EQ(pixelAt(f, 10, 10), kRed);
  EXPECT_EQ(pixelAt(f, 29, 19), kRed);
  EXPECT_EQ(pixelAt(f, 30, 20), kBlack);
  EXPECT_EQ(pixelAt(f, 81, 118), kRed);
  EXPECT_EQ(pixelAt(f, 101, 110), kBlack);
  EXPECT_EQ(pixelAt(f, 290, 320), kRed);
  EXPECT_EQ(pixelAt(f, 310, 320), kBlack);
  EXPECT_EQ(pixelAt(f, 290, 345), kBlack);
}

TEST_F(SdlGraphicsTest, FilteredPicturesScaleSmoothly) {
  // A 2 x 1 picture, black then white, four times as wide.
  PixelBuffer px = solidPixels(2, 1, kBlack);
  px.at(1, 0)[0] = px.at(1, 0)[1] = px.at(1, 0)[2] = 255;
  ImagePtr sharp = g().createImage(px, platform::kImageDefault);
  ImagePtr smooth = g().createImage(px, platform::kImageFiltered);
  // At scale 4 the sharp picture's black pixel fills x 0..3 and its white one 4..7.
  g().setScale(4, 4);
  g().drawImage(*sharp, 0, 0);
  g().drawImage(*smooth, 0, 10);

  PixelBuffer f = frame();
  EXPECT_EQ(pixelAt(f, 3, 1).r, 0);
  EXPECT_EQ(pixelAt(f, 4, 1).r, 255);
  // The smooth one ramps between the two.
  int between = 0;
  // Row 11 lies inside the smooth copy drawn at y 10; at least two of its eight pixels must be
  // neither near-black nor near-white.
  for (int x = 0; x < 8; ++x) between += (pixelAt(f, x, 11).r > 10 && pixelAt(f, x, 11).r < 245) ? 1 : 0;
  EXPECT_GE(between, 2);
}

TEST_F(SdlGraphicsTest, InvisibleOrDegenerateDrawsLeaveTheFrame) {
  ImagePtr white = g().createImage(solidPixels(10, 10, kWhite), platform::kImageDefault);
  // Alpha 0 hides both the picture and the rectangle, and a zero x scale leaves no width; the last
  // draw takes a source rectangle with no width.
  g().setAlpha(0);
  g().drawImage(*white, 0, 0);
  g().drawRect(0, 0, 50, 50);
  g().setAlpha(1);
  g().setScale(0, 1);
  g().drawImage(*white, 0, 0);
  g().setScale(1, 1);
  g().drawImageRect(*white, 0, 0, 0, 0, 0, 10, 0, 0);
  EXPECT_EQ(litBox().right, -1);
  // An empty pixel buffer gives no image.
  EXPECT_FALSE(g().createImage(PixelBuffer(), platform::kImageDefault));
}

TEST_F(SdlGraphicsTest, DrawingCanBeSwitchedOffForRunsWithoutPixels) {
  auto& hg = hp().headlessGraphics();
  ImagePtr white = g().createImage(solidPixels(10, 10, kWhite), platform::kImageDefault);
  g().drawRect(0, 0, 5, 5);
  // While drawing is off, images are still made, but cls and draws leave the frame as it was, so
  // the rectangle drawn earlier in the starting white stays at (1, 1).
  hg.setDrawingEnabled(false);
  ImagePtr made = g().createImage(solidPixels(4, 4, kRed), platform::kImageDefault);
  EXPECT_TRUE(made);
  g().cls();
  g().drawImage(*white, 100, 100);
  g().drawRect(200, 200, 5, 5);
  EXPECT_EQ(framePixel(1, 1), kWhite) << "the frame kept what was drawn before";
  EXPECT_EQ(framePixel(105, 105), kBlack);
  hg.setDrawingEnabled(true);
  // The picture made while drawing was off still holds its red pixels.
  g().drawImage(*made, 100, 100);
  EXPECT_EQ(framePixel(101, 101), kRed);
}

TEST_F(SdlGraphicsTest, PictureOfAClosedPlatformDrawsNothing) {
  ImagePtr stale;
  {
    // The picture outlives the platform that made it, and drawing it here must leave the frame
    // black.
    platform::HeadlessPlatform other;
    stale = other.graphics().createImage(solidPixels(4, 4, kWhite), platform::kImageDefault);
    ASSERT_TRUE(stale);
  }
  g().drawImage(*stale, 0, 0);
  EXPECT_EQ(framePixel(1, 1), kBlack);
  stale.reset();  // frees nothing twice
}

TEST_F(SdlGraphicsTest, SourceRectangleDrawsPartOfThePicture) {
  ImagePtr img = redBlue(20, 10);
  // The blue right half, with its own middle on the point.
  g().drawImageRect(*img, 100, 100, 10, 0, 10, 10, 5, 5);
  PixelBuffer f = frame();
  EXPECT_EQ(pixelAt(f, 95, 95), kBlue);
  EXPECT_EQ(pixelAt(f, 104, 104), kBlue);
  EXPECT_EQ(pixelAt(f, 105, 100), kBlack);
  EXPECT_EQ(pixelAt(f, 94, 100), kBlack);
}

// A little of everything the game draws: an opaque ground, half-seen and
// additive pictures, turned and scaled ones, a tinted rectangle.
void drawMixedScene(platform::Graphics& g, const ImagePtr& ground, const ImagePtr& glass, const ImagePtr& smooth) {
  // Every setting is made at the start and put back at the end, so the direct run and the canvas
  // run start from the same state and later draws are unaffected.
  g.setColor(255, 255, 255);
  g.setAlpha(1);
  g.setBlend(Blend::Alpha);
  g.drawImage(*ground, 0, 0);
  g.setAlpha(0.6f);
  g.drawImage(*glass, 30, 20);
  g.setBlend(Blend::Light);
  g.setAlpha(0.4f);
  g.drawImage(*glass, 45, 35);
  g.setBlend(Blend::Alpha);
  g.setAlpha(1);
  g.setScale(1.7f, 1.3f);
  g.setRotation(33);
  g.drawImage(*smooth, 200, 150);
  g.setRotation(0);
  g.setScale(1, 1);
  g.setColor(40, 200, 90);
  g.setAlpha(0.5f);
  g.drawRect(100, 90, 300, 40);
  g.setColor(255, 255, 255);
  g.setAlpha(1);
}

TEST_F(SdlGraphicsTest, CanvasGivesTheSamePixelsAsTheFrame) {
  PixelBuffer groundPx = solidPixels(300, 240, Rgba{30, 60, 90, 255});
  // The red channel wraps through the uint8 cast, giving a varied ground; the glass alpha ramps
  // over 0..252 so blending sees partial coverage.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 300; ++x) groundPx.at(x, y)[0] = static_cast<std::uint8_t>(x * 7 + y);
  PixelBuffer glassPx = solidPixels(64, 48, Rgba{250, 180, 20, 200});
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) glassPx.at(x, y)[3] = static_cast<std::uint8_t>(x * 4);
  ImagePtr ground = g().createImage(groundPx, platform::kImageDefault);
  ImagePtr glass = g().createImage(glassPx, platform::kImageDefault);
  ImagePtr smooth = g().createImage(glassPx, platform::kImageFiltered);
  smooth->midHandle();

  drawMixedScene(g(), ground, glass, smooth);
  // A picture drawn on top of the scene, so the canvas must match a frame with something over the
  // cached part.
  g().drawImage(*glass, 290, 200);
  const PixelBuffer direct = frame();
  g().cls();

  // A canvas has the logical screen's size.
  ImagePtr canvas = g().createCanvas();
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(canvas->usable());
  EXPECT_EQ(canvas->width(), 1024);
  EXPECT_EQ(canvas->height(), 768);
  g().drawInto(canvas.get());
  g().cls();
  drawMixedScene(g(), ground, glass, smooth);
  // drawInto(nullptr) sends drawing back to the frame.
  g().drawInto(nullptr);
  EXPECT_EQ(framePixel(1, 1), kBlack) << "the frame is untouched while the canvas is drawn";

  // The canvas under the rest of the picture, twice: it keeps its pixels.
  for (int pass = 0; pass < 2; ++pass) {
    g().cls();
    g().drawImage(*canvas, 0, 0);
    g().drawImage(*glass, 290, 200);
    const PixelBuffer cached = frame();
    // Byte-for-byte equal on both passes: the canvas drawn at 1:1 changes nothing, and drawing it
    // does not use it up.
    EXPECT_TRUE(cached.rgba == direct.rgba) << "pass " << pass;
  }
}

TEST_F(SdlGraphicsTest, CanvasIsRefusedWhenNothingIsDrawn) {
  auto& hg = hp().headlessGraphics();
  hg.setDrawingEnabled(false);
  // With drawing off, no canvas is made.
  EXPECT_FALSE(g().createCanvas());
  hg.setDrawingEnabled(true);
  ImagePtr canvas = g().createCanvas();
  ASSERT_TRUE(canvas);
  // A canvas dropped while drawn into sends drawing back to the frame.
  g().drawInto(canvas.get());
  canvas.reset();
  g().setColor(255, 0, 0);
  g().drawRect(0, 0, 4, 4);
  EXPECT_EQ(framePixel(1, 1), kRed);
}

}  // namespace
