// The guard in front of our own drawing: it takes our own turns,
// stretches, blends and kept frames only for the SDL they mirror and its
// software renderer, and with any other SDL the frame is drawn by SDL
// alone, to the same picture.

#include "platform/sdl/DrawingPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/headless/HeadlessGraphics.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/SeeSdl.h"

namespace {

using platform::HeadlessGraphics;
using platform::ImagePtr;
using platform::PixelBuffer;
using testing_support::patterned;
using testing_support::pixelAt;
using testing_support::Rgba;

bool sameVersion(const SDL_version& a, const SDL_version& b) {
  return a.major == b.major && a.minor == b.minor && a.patch == b.patch;
}

TEST(DrawingPath, OwnOnlyForTheMirroredSdlAndItsSoftwareRenderer) {
  struct Case {
    SDL_version linked;
    const char* renderer;
    bool own;
    const char* logged;
  };
  const std::string mirrored = platform::kMirroredProcessor
                                   ? "Drawing: own software path (SDL 2.26.5, software renderer)"
                                   : "Drawing: SDL's own path (SDL 2.26.5 on a processor other than x86-64, own path "
                                     "mirrors x86-64)";
  const Case cases[] = {
      {{2, 26, 5}, "software", platform::kMirroredProcessor, mirrored.c_str()},
      {{2, 28, 1}, "software", false, "Drawing: SDL's own path (SDL 2.28.1 linked, own path mirrors 2.26.5)"},
      // The patch releases beside it have not been held to its bytes.
      {{2, 26, 4}, "software", false, "Drawing: SDL's own path (SDL 2.26.4 linked, own path mirrors 2.26.5)"},
      {{2, 26, 6}, "software", false, "Drawing: SDL's own path (SDL 2.26.6 linked, own path mirrors 2.26.5)"},
      {{3, 26, 5}, "software", false, "Drawing: SDL's own path (SDL 3.26.5 linked, own path mirrors 2.26.5)"},
      {{2, 0, 20}, "software", false, "Drawing: SDL's own path (SDL 2.0.20 linked, own path mirrors 2.26.5)"},
      // Other renderers draw on their own terms, whatever the version.
      {{2, 26, 5}, "opengl", false, "Drawing: SDL's own path (renderer opengl)"},
      {{2, 26, 5}, "opengles2", false, "Drawing: SDL's own path (renderer opengles2)"},
      {{2, 28, 1}, "direct3d11", false, "Drawing: SDL's own path (renderer direct3d11)"},
      {{2, 26, 5}, "software2", false, "Drawing: SDL's own path (renderer software2)"},
      {{2, 26, 5}, "", false, "Drawing: SDL's own path (renderer unknown)"},
      {{2, 26, 5}, nullptr, false, "Drawing: SDL's own path (renderer unknown)"},
  };
  for (const Case& c : cases) {
    const platform::DrawingPath path = platform::chooseDrawingPath(c.linked, c.renderer);
    EXPECT_EQ(path.own, c.own) << c.logged;
    EXPECT_EQ(path.logLine(), c.logged);
  }
}

TEST(DrawingPath, VersionsReadAndWritten) {
  struct Case {
    const char* text;
    bool read;
    SDL_version version;
  };
  const Case cases[] = {
      {"2.28.1", true, {2, 28, 1}},
      {"2.26.5", true, {2, 26, 5}},
      {"0.0.0", true, {0, 0, 0}},
      {"255.255.255", true, {255, 255, 255}},
      {"", false, {}},
      {"2", false, {}},
      {"2.28", false, {}},
      {"2.28.1.0", false, {}},
      {"2.28.x", false, {}},
      {"v2.28.1", false, {}},
      {"2.256.1", false, {}},
      {"2.0028.1", false, {}},
      {" 2.28.1", false, {}},
      {"2.28.1 ", false, {}},
      {"2..1", false, {}},
      {"-2.28.1", false, {}},
  };
  for (const Case& c : cases) {
    SDL_version v{9, 9, 9};
    EXPECT_EQ(platform::parseSdlVersion(c.text, &v), c.read) << '"' << c.text << '"';
    if (!c.read) continue;
    EXPECT_TRUE(sameVersion(v, c.version)) << c.text;
    EXPECT_EQ(platform::sdlVersionText(v), c.text);
  }
}

TEST(DrawingPath, LinkedSdlIsTheRunTimeOneUnlessAnotherIsSeen) {
  const SDL_version before = platform::linkedSdl();
  {
    testing_support::SeeSdl other({2, 28, 1});
    EXPECT_TRUE(sameVersion(platform::linkedSdl(), {2, 28, 1}));
    {
      testing_support::SeeSdl older({2, 0, 20});
      EXPECT_TRUE(sameVersion(platform::linkedSdl(), {2, 0, 20}));
    }
    EXPECT_TRUE(sameVersion(platform::linkedSdl(), {2, 28, 1}));
    // Seeing none is seeing the one SDL_GetVersion names.
    const auto seen = platform::seeLinkedSdlAs(std::nullopt);
    SDL_version real{};
    SDL_GetVersion(&real);
    EXPECT_TRUE(sameVersion(platform::linkedSdl(), real));
    platform::seeLinkedSdlAs(seen);
  }
  EXPECT_TRUE(sameVersion(platform::linkedSdl(), before));
}

// A frame of the drawing our own path takes over: pictures turned smoothed
// and unsmoothed, scaled both ways, faded, tinted and added, rectangles
// upright and turned, and a canvas under it all.
struct Scene {
  HeadlessGraphics& g;
  ImagePtr ground, sprite, smooth, canvas;
  explicit Scene(HeadlessGraphics& graphics) : g(graphics) {
    g.openDisplay(1024, 768, false);
    ground = g.createImage(patterned(1024, 768, 1, false), platform::kImageDefault);
    sprite = g.createImage(patterned(90, 70, 2, true), platform::kImageDefault);
    smooth = g.createImage(patterned(120, 150, 3, true), platform::kImageFiltered);
    smooth->setHandle(60, 140);
    canvas = g.createCanvas();
    g.drawInto(canvas.get());
    g.cls();
    g.drawImage(*ground, 0, 0);
    g.drawInto(nullptr);
  }
  void draw(int t) {
    g.cls();
    g.setColor(255, 255, 255), g.setAlpha(1), g.setBlend(platform::Blend::Alpha), g.setScale(1, 1), g.setRotation(0);
    g.drawImage(*canvas, 0, 0);
    g.drawImage(*sprite, 500, 300);
    g.setRotation(2 * std::sin(t * 0.3f));
    g.drawImage(*smooth, 700, 700);
    g.setScale(1.7f, 1.3f);
    g.setRotation(0);
    g.drawImage(*smooth, 200, 650);
    g.setBlend(platform::Blend::Light);
    g.setAlpha(0.7f);
    g.setColor(250, 120, 30);
    g.setScale(0.5f + 0.1f * (t % 5), 0.5f + 0.1f * (t % 5));
    g.setRotation(17.0f * t);
    g.drawImage(*sprite, 600.0f + t, 420);
    g.setBlend(platform::Blend::Alpha);
    g.setColor(255, 255, 255);
    g.setAlpha(0.6f);
    g.setScale(2.5f, 1.25f);
    g.setRotation(0);
    g.drawImage(*sprite, 100.0f + 5.0f * t, 100);
    g.setScale(1, 1);
    g.setColor(40, 200, 90);
    g.setAlpha(0.5f);
    g.drawRect(100, 500, 10.0f + t, 40);
    g.setRotation(10.0f * t);
    g.drawRect(800, 150, 60, 30);
    g.setRotation(0);
    g.setColor(255, 255, 255);
    g.setAlpha(1);
  }
};

// With another SDL linked the headless frame is drawn by SDL alone: no
// kept frames, no turn of our own, and the same picture as the frame
// beside it, drawn the way the SDL at hand takes (on the one our drawing
// mirrors, our own way, so the two are held to each other's bytes).
TEST(DrawingPath, HeadlessOnAnotherSdlDrawsThroughSdlAlone) {
  HeadlessGraphics usual;
  std::unique_ptr<HeadlessGraphics> other;
  {
    testing_support::SeeSdl seen({2, 28, 1});
    other = std::make_unique<HeadlessGraphics>();
  }
  ASSERT_TRUE(other->renderer());
  EXPECT_FALSE(other->drawingPath().own);
  EXPECT_EQ(other->drawingPath().reason, "SDL 2.28.1 linked, own path mirrors 2.26.5");
  other->setKeptFrames(true);
  EXPECT_FALSE(other->keptFrames()) << "asked for, frames are still not kept";

  Scene a(usual), b(*other);
  const PixelBuffer groundPx = patterned(1024, 768, 1, false);
  for (int t = 0; t < 12; ++t) {
    a.draw(t);
    b.draw(t);
    usual.present();
    other->present();
    EXPECT_EQ(other->lastFrameWork(), platform::SdlGraphics::FrameWork::Full) << t;
    const PixelBuffer frame = other->readFrame();
    ASSERT_EQ(testing_support::differingPixels(usual.readFrame(), frame), 0) << "frame " << t;
    // The ground, as it is where nothing covers it, and the still sprite
    // over it.
    const auto ground = [&groundPx](int x, int y) {
      const std::uint8_t* p = groundPx.at(x, y);
      return Rgba{p[0], p[1], p[2], 255};
    };
    EXPECT_EQ(pixelAt(frame, 5, 5), ground(5, 5));
    EXPECT_EQ(pixelAt(frame, 1000, 300), ground(1000, 300));
    EXPECT_NE(pixelAt(frame, 540, 330), ground(540, 330));
  }
  EXPECT_EQ(other->ownTurnsDrawn(), 0);
  EXPECT_EQ(other->pixelsPutAside(), 0u);
}

}  // namespace
