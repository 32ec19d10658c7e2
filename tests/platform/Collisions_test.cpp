// Pixel-accurate hit tests of pictures, as the map uses for its markers.

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "support/HeadlessPlatformFixture.h"

namespace {

using platform::ImagePtr;
using platform::PixelBuffer;
using testing_support::solidPixels;

class CollisionsTest : public testing_support::HeadlessPlatformFixture {
 protected:
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    // A 20 x 20 disc: its corners are transparent.
    PixelBuffer disc = solidPixels(20, 20, {255, 255, 255, 0});
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if ((x - 9.5f) * (x - 9.5f) + (y - 9.5f) * (y - 9.5f) <= 100.0f) disc.at(x, y)[3] = 200;
    marker = g().createImage(disc, platform::kImageDefault);
    pointer = g().createImage(solidPixels(1, 1, {255, 255, 255, 255}), platform::kImageDefault);
  }
  platform::Graphics& g() { return hp().graphics(); }

  // The map's test: the marker alone in layer 1, then the pointer at (x, y).
  bool over(float mx, float my) {
    g().resetCollisions();
    g().collideImage(*marker, 100, 100, 0, 1);
    return g().collideImage(*pointer, mx, my, 1, 0);
  }

  ImagePtr marker, pointer;
};

TEST_F(CollisionsTest, TransparentPartsDoNotCount) {
  EXPECT_TRUE(over(110, 110));   // middle
  EXPECT_TRUE(over(100, 109));   // left edge of the disc
  EXPECT_FALSE(over(100, 100));  // transparent corner
  EXPECT_FALSE(over(119, 119));
  EXPECT_FALSE(over(99, 110));  // beside it
  EXPECT_FALSE(over(120, 110));
}

TEST_F(CollisionsTest, LayersAreTestedAndClearedSeparately) {
  g().resetCollisions();
  EXPECT_FALSE(g().collideImage(*marker, 100, 100, 0, 1 | 4));
  EXPECT_FALSE(g().collideImage(*pointer, 110, 110, 2, 0)) << "nothing in layer 2";
  EXPECT_TRUE(g().collideImage(*pointer, 110, 110, 4, 0));
  g().resetCollisions(4);
  EXPECT_FALSE(g().collideImage(*pointer, 110, 110, 4, 0));
  EXPECT_TRUE(g().collideImage(*pointer, 110, 110, 1, 0));
  g().resetCollisions();
  EXPECT_FALSE(g().collideImage(*pointer, 110, 110, ~0u, 0));
}

TEST_F(CollisionsTest, PlacementFollowsHandleScaleAndRotation) {
  ImagePtr bar = g().createImage(solidPixels(10, 2, {255, 255, 255, 255}), platform::kImageDefault);
  g().resetCollisions();
  g().setRotation(90);
  g().collideImage(*bar, 50, 50, 0, 1);  // now 2 wide and 10 down, left of x = 50
  g().setRotation(0);
  EXPECT_TRUE(g().collideImage(*pointer, 49, 58, 1, 0));
  EXPECT_FALSE(g().collideImage(*pointer, 51, 58, 1, 0));
  EXPECT_FALSE(g().collideImage(*pointer, 49, 61, 1, 0));

  g().resetCollisions();
  marker->midHandle();
  g().setScale(2, 2);
  g().collideImage(*marker, 300, 300, 0, 1);  // a disc of radius 20
  g().setScale(1, 1);
  EXPECT_TRUE(g().collideImage(*pointer, 318, 300, 1, 0));
  EXPECT_FALSE(g().collideImage(*pointer, 322, 300, 1, 0));
}

}  // namespace
