// A kept frame, patched only where its drawing changed, must hold the very
// pixels the whole drawing gives: at 1:1, and scaled with black bars as a
// full-screen window is, through pictures that move, turn, fade, leave the
// screen's edge, or go away in the middle of a frame. Frames are kept only
// on our own drawing path, so these skip where SDL draws alone.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/HeadlessGraphics.h"
#include "support/HeadlessPlatformFixture.h"

namespace {

using platform::Blend;
using platform::HeadlessGraphics;
using platform::ImagePtr;
using platform::PixelBuffer;
using testing_support::patterned;
using testing_support::Rgba;
using testing_support::solidPixels;
using Work = platform::SdlGraphics::FrameWork;

// A figure: clear around an upright oval, soft at its rim, so that each
// row's pixels lie well inside the picture's width.
PixelBuffer oval(int w, int h, int seed) {
  PixelBuffer px(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 3.0), dy = (y - h / 2.0) / (h / 2.0);
      const double d = dx * dx + dy * dy;
      auto* p = px.at(x, y);
      const int a = d > 1.0 ? 0 : d > 0.8 ? static_cast<int>((1.0 - d) * 1270) : 255;
      p[0] = static_cast<std::uint8_t>(x * 7 + seed), p[1] = static_cast<std::uint8_t>(y * 5 + seed);
      p[2] = static_cast<std::uint8_t>((x ^ y) * 3), p[3] = static_cast<std::uint8_t>(a);
      if (a == 0) p[0] = p[1] = p[2] = 0;
    }
  return px;
}

// A frame that draws every call at once, beside the kept one, with the same
// pictures: the truth the kept frame must match. It leaves every turned
// picture to SDL, so the kept side's own turns are held to SDL's pixels too.
struct Side {
  std::unique_ptr<HeadlessGraphics> gfx;
  ImagePtr ground, sprite, smooth, canvas, figure;
  Side(int w, int h, bool kept) : gfx(std::make_unique<HeadlessGraphics>(w, h)) {
    gfx->setKeptFrames(kept);
    gfx->setOwnTurns(kept);
    gfx->openDisplay(1024, 768, false);
    ground = gfx->createImage(patterned(1024, 768, 1, false), platform::kImageDefault);
    sprite = gfx->createImage(patterned(90, 70, 2, true), platform::kImageDefault);
    smooth = gfx->createImage(patterned(120, 150, 3, true), platform::kImageFiltered);
    smooth->setHandle(60, 140);
    figure = gfx->createImage(oval(150, 190, 4), platform::kImageFiltered);
    figure->setHandle(75, 185);
  }
};

// A fresh frame in the plain drawing state, over a whole-screen backdrop.
HeadlessGraphics& startFrame(Side& s, const platform::Image& backdrop) {
  HeadlessGraphics& g = *s.gfx;
  g.cls();
  g.setColor(255, 255, 255), g.setAlpha(1), g.setBlend(Blend::Alpha), g.setScale(1, 1), g.setRotation(0);
  g.drawImage(backdrop, 0, 0);
  return g;
}

class KeptFramesTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    kept_ = std::make_unique<Side>(GetParam().first, GetParam().second, true);
    direct_ = std::make_unique<Side>(GetParam().first, GetParam().second, false);
    ASSERT_TRUE(kept_->gfx->renderer());
    // Frames are kept only on our own drawing path.
    if (const platform::DrawingPath& path = kept_->gfx->drawingPath(); !path.own) GTEST_SKIP() << path.reason;
    ASSERT_TRUE(kept_->gfx->keptFrames());
  }
  HeadlessGraphics& g() { return *kept_->gfx; }

  // Both sides.
  template <class Fn>
  void both(Fn fn) {
    fn(*kept_);
    fn(*direct_);
  }

  // One frame of a scene where a few things move with t; the ground comes
  // from the canvas when asked.
  static void drawScene(Side& side, int t, bool fromCanvas) {
    HeadlessGraphics& g = *side.gfx;
    g.cls();
    g.setColor(255, 255, 255), g.setAlpha(1), g.setBlend(Blend::Alpha), g.setScale(1, 1), g.setRotation(0);
    g.drawImage(fromCanvas ? *side.canvas : *side.ground, 0, 0);
    // Still pictures, over which the moving ones pass, and a row of them
    // out of the way.
    for (int i = 0; i < 16; ++i) g.drawImage(*side.sprite, 30.0f + 60 * i, 500);
    g.drawImage(*side.sprite, 500, 300);
    g.setScale(1.5f, 1.5f);
    g.drawImage(*side.sprite, 100, 600);
    g.setScale(1, 1);
    // A figure swaying from its feet, half off the right edge.
    g.setRotation(2 * std::sin(t * 0.3f));
    g.drawImage(*side.smooth, 990, 700.0f + t % 3);
    g.setRotation(0);
    // A sprite walking across, fading.
    g.setAlpha(0.3f + 0.05f * (t % 10));
    g.drawImage(*side.sprite, 200 + 7.5f * t, 320);
    // Additive sparks, scaled and turned.
    g.setBlend(Blend::Light);
    g.setAlpha(0.7f);
    g.setScale(0.5f + 0.1f * (t % 5), 0.5f + 0.1f * (t % 5));
    g.setRotation(t * 13.0f);
    g.drawImage(*side.smooth, 480.0f + t, 330);
    // An unsmoothed spark, tinted, growing and spinning, and one that fades.
    const float grown = 0.4f + 0.05f * static_cast<float>(t % 20);
    g.setColor(250, 120, 30);
    g.setScale(grown, grown);
    g.setRotation(17.0f * static_cast<float>(t));
    g.drawImage(*side.sprite, 600.0f + static_cast<float>(t), 420);
    g.setBlend(Blend::Alpha);
    g.setColor(255, 255, 255);
    g.setAlpha(0.6f);
    g.setRotation(-23.0f * static_cast<float>(t));
    g.drawImage(*side.sprite, 380, 200);
    g.setAlpha(1);
    g.setScale(1, 1);
    g.setRotation(0);
    // A tinted bar that grows, a turned box, and a still bar at the bottom edge.
    g.setColor(40, 200, 90);
    g.setAlpha(0.5f);
    g.drawRect(100, 90, 10.0f + t, 40);
    g.setRotation(10.0f * t);
    g.drawRect(700, 150, 60, 30);
    g.setRotation(0);
    g.drawRect(0, 740, 1024, 40);
    g.setColor(255, 255, 255);
    g.setAlpha(1);
  }
  void drawScene(int t, bool fromCanvas = false) {
    both([&](Side& s) { drawScene(s, t, fromCanvas); });
  }

  // Presents both and compares what they show.
  void checkShown(int t) {
    both([](Side& s) { s.gfx->present(); });
    ASSERT_EQ(testing_support::differingPixels(kept_->gfx->readFrame(), direct_->gfx->readFrame()), 0) << "frame " << t;
  }

  std::unique_ptr<Side> kept_, direct_;
};

TEST_P(KeptFramesTest, PatchedFramesEqualTheWholeDrawing) {
  int patched = 0, unchanged = 0;
  for (int t = 0; t < 40; ++t) {
    drawScene(t);
    checkShown(t);
    patched += g().lastFrameWork() == Work::Patched;
    // The same frame again changes nothing.
    drawScene(t);
    checkShown(t);
    unchanged += g().lastFrameWork() == Work::Unchanged;
  }
  EXPECT_EQ(unchanged, 40);
  EXPECT_GT(patched, 0) << "small changes are patched, not drawn in full";
  EXPECT_GT(g().ownTurnsDrawn(), 0) << "the kept side turns pictures itself";
  EXPECT_EQ(direct_->gfx->ownTurnsDrawn(), 0);
}

TEST_P(KeptFramesTest, GroundFromACanvasAndCanvasesDrawnAnew) {
  auto fillCanvas = [&](float shift) {
    both([shift](Side& s) {
      s.gfx->drawInto(s.canvas.get());
      s.gfx->cls();
      s.gfx->drawImage(*s.ground, shift, 0);
      s.gfx->drawImage(*s.sprite, 40, 40);
      s.gfx->drawInto(nullptr);
    });
  };
  both([](Side& s) { s.canvas = s.gfx->createCanvas(); });
  ASSERT_TRUE(kept_->canvas);
  fillCanvas(0);
  for (int t = 0; t < 20; ++t) {
    drawScene(t, true);
    checkShown(t);
  }
  // New contents under an unchanged call: the whole canvas is new.
  fillCanvas(3);
  drawScene(19, true);
  checkShown(100);
  // Drawn into in the middle of a frame that already used it.
  drawScene(20, true);
  fillCanvas(5);
  both([](Side& s) { s.gfx->drawImage(*s.canvas, 0, 0); });
  checkShown(101);
}

TEST_P(KeptFramesTest, PictureGoneBeforeTheFrameIsShown) {
  drawScene(0);
  checkShown(0);
  drawScene(1);
  both([](Side& s) {
    ImagePtr brief = s.gfx->createImage(patterned(50, 50, 9, true), platform::kImageDefault);
    s.gfx->drawImage(*brief, 300, 200);
  });
  checkShown(1);
  // And the next frames, without it, patch it away.
  drawScene(1);
  checkShown(2);
  drawScene(2);
  checkShown(3);
}

TEST_P(KeptFramesTest, ForgottenFrameAndReadsInTheMiddleOfAFrame) {
  drawScene(0);
  checkShown(0);
  g().forgetKeptFrame();
  drawScene(1);
  checkShown(1);
  EXPECT_EQ(g().lastFrameWork(), Work::Full);
  // A frame drawn twice over, read in between, as the screens' tests do.
  drawScene(2);
  const PixelBuffer first = g().readFrame();
  drawScene(3);
  const PixelBuffer second = g().readFrame();
  EXPECT_GT(testing_support::differingPixels(first, second), 0);
  checkShown(3);
  EXPECT_EQ(testing_support::differingPixels(g().readFrame(), second), 0);
  drawScene(4);
  checkShown(4);
  EXPECT_EQ(g().lastFrameWork(), Work::Patched);
}

// A panel over the whole scene dimmed, as the options are shown over the
// title: the dimming is cut to the changed areas like a plain copy, and the
// frame still holds the whole drawing's pixels.
TEST_P(KeptFramesTest, DimmedSceneUnderAPanel) {
  int patched = 0;
  for (int t = 0; t < 30; ++t) {
    both([t](Side& s) {
      drawScene(s, t, false);
      HeadlessGraphics& g = *s.gfx;
      g.setColor(0, 0, 0);
      g.setAlpha(0.45f);
      g.drawRect(0, 0, 1024, 768);
      g.setColor(255, 255, 255);
      g.setAlpha(1);
      // The panel slides up for the first frames, then stands.
      g.drawImage(*s.sprite, 470, 400.0f - static_cast<float>(std::min(t, 12)) * 9.5f);
    });
    checkShown(t);
    patched += g().lastFrameWork() == Work::Patched;
  }
  EXPECT_GT(patched, 0);
}

// One figure sways over still drawing that the patch draws whole, past
// the one damaged area: a translucent bar and an unsmoothed turned sprite,
// which must not be blended twice outside it, beside a scaled smooth
// picture and a scaled panel, which are drawn only inside it.
TEST_P(KeptFramesTest, OneSwayingFigureOverStillDrawingDrawnWhole) {
  auto scene = [this](int t) {
    both([t](Side& s) {
      HeadlessGraphics& g = startFrame(s, *s.ground);
      // Out of the way, so that the frame is patched rather than redrawn.
      for (int i = 0; i < 16; ++i) g.drawImage(*s.sprite, 30.0f + 60 * i, 40);
      g.setRotation(35);
      g.drawImage(*s.sprite, 430, 560);
      g.setRotation(0);
      g.setScale(1.7f, 1.3f);
      g.drawImage(*s.smooth, 620, 700);
      g.drawImage(*s.sprite, 300, 600);
      g.setScale(1, 1);
      g.setRotation(2 * std::sin(t * 0.3f));
      g.drawImage(*s.smooth, 520, 690);
      g.setRotation(0);
      g.setColor(40, 200, 90);
      g.setAlpha(0.5f);
      g.drawRect(0, 660, 1024, 50);
      g.setColor(255, 255, 255);
      g.setAlpha(1);
    });
  };
  int patched = 0;
  for (int t = 0; t < 12; ++t) {
    scene(t);
    checkShown(t);
    patched += g().lastFrameWork() == Work::Patched;
  }
  EXPECT_GT(patched, 0);
}

// Two things change far apart, under a large translucent panel drawn
// scaled and over an opaque ground that the display scales: everything
// that touches the two areas is drawn inside them only, so nothing
// between them needs putting aside; a turned, unsmoothed spark drawn whole
// past them still has its surroundings put back.
TEST_P(KeptFramesTest, TwoAreasApartUnderOnePanel) {
  auto scene = [this](int t, bool spark) {
    both([t, spark](Side& s) {
      HeadlessGraphics& g = startFrame(s, *s.ground);
      for (int i = 0; i < 16; ++i) g.drawImage(*s.sprite, 30.0f + 60 * i, 300);
      g.setAlpha(0.3f + 0.05f * static_cast<float>(t % 10));
      g.drawImage(*s.sprite, 40.0f + 3.0f * static_cast<float>(t), 60);
      g.drawImage(*s.sprite, 880.0f - 2.0f * static_cast<float>(t), 620);
      g.setAlpha(1);
      if (spark) {
        g.setRotation(40);
        g.drawImage(*s.sprite, 30, 40);
        g.setRotation(0);
      }
      g.setAlpha(0.8f);
      g.setScale(7.5f, 4.5f);
      g.drawImage(*s.smooth, 512, 700);
      g.setScale(1, 1);
      g.setAlpha(1);
    });
  };
  int patched = 0;
  for (int t = 0; t < 10; ++t) {
    scene(t, false);
    checkShown(t);
    patched += g().lastFrameWork() == Work::Patched;
  }
  EXPECT_GT(patched, 0);
  EXPECT_EQ(g().pixelsPutAside(), 0u);
  for (int t = 10; t < 14; ++t) {
    scene(t, true);
    checkShown(t);
  }
  EXPECT_GT(g().pixelsPutAside(), 0u);
}

// A small change under a large turned picture that is drawn whole: rather
// than put most of the frame aside, the frame is drawn whole, to the same
// pixels.
TEST_P(KeptFramesTest, LargePictureDrawnWholeOverASmallChange) {
  for (int t = 0; t < 6; ++t) {
    both([t](Side& s) {
      HeadlessGraphics& g = startFrame(s, *s.ground);
      g.drawImage(*s.sprite, 400.0f + 2.0f * static_cast<float>(t), 300);
      g.setRotation(3);
      g.setScale(9, 9);
      g.drawImage(*s.sprite, 120, 40);
      g.setRotation(0);
      g.setScale(1, 1);
    });
    checkShown(t);
    EXPECT_EQ(g().lastFrameWork(), Work::Full) << t;
  }
  EXPECT_EQ(g().pixelsPutAside(), 0u);
}

// Figures sway from their feet side by side, as on the title: what
// changes is the rows of their own pixels, not their whole boxes, and the
// backdrop, a panel drawn scaled across their feet and a picture drawn
// smoothed and scaled between them are drawn again only there.
TEST_P(KeptFramesTest, SwayingFiguresDamageOnlyTheRowsOfTheirPixels) {
  both([](Side& s) {
    s.canvas = s.gfx->createCanvas();
    s.gfx->drawInto(s.canvas.get());
    s.gfx->cls();
    s.gfx->drawImage(*s.ground, 0, 0);
    s.gfx->drawInto(nullptr);
  });
  int patched = 0;
  for (int t = 0; t < 24; ++t) {
    both([t](Side& s) {
      HeadlessGraphics& g = startFrame(s, *s.canvas);
      // Out of the way, so that the frame is patched rather than redrawn.
      for (int i = 0; i < 16; ++i) g.drawImage(*s.sprite, 30.0f + 60 * i, 40);
      for (int i = 0; i < 3; ++i) {
        g.setRotation(2 * std::sin(0.4 * t + 1.7 * i));
        g.drawImage(*s.figure, 560.0f + 95.0f * i + (t < 3 ? 30.0f - 10.0f * t : 0.0f), 700.0f + 25.0f * (i % 2));
      }
      g.setRotation(0);
      g.setScale(2.5f, 1.25f);
      g.drawImage(*s.sprite, 700, 690);
      g.setScale(0.8f, 0.8f);
      g.drawImage(*s.smooth, 690, 600);
      g.setScale(1, 1);
    });
    checkShown(t);
    patched += g().lastFrameWork() == Work::Patched;
  }
  EXPECT_GT(patched, 12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeptFramesTest,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1100, 700}),
                         [](const auto& testCase) {
                           return std::to_string(testCase.param.first) + "x" + std::to_string(testCase.param.second);
                         });

}  // namespace
