// Our unsmoothed turned copy must put into the frame exactly the bytes SDL's
// software renderer puts there, or decline and leave the call to SDL. Each
// case is drawn by SDL into one frame and by drawTurnedNearest into a copy
// of the same frame, and the two are compared byte for byte: spinning,
// growing, tinted additive sparks, faded and plain alpha-blended pictures,
// mirrored ones, parts of pictures and pictures half off the edge, at 1:1
// and on scaled, letterboxed displays.

#include "platform/sdl/NearestTurn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "support/SdlComparisonFixture.h"

namespace {

using testing_support::Case;

// A round spark on a clear ground: a soft ring, a few holes, and clear
// pixels that carry colour or not.
std::vector<std::uint32_t> spark(int w, int h, unsigned seed, bool colouredClear) {
  return testing_support::blob(w, h, seed, colouredClear, 0.5, 5);
}

class NearestTurnTest : public testing_support::SdlComparisonFixture {
 protected:
  int compare(const Case& k) {
    return SdlComparisonFixture::compare(k, testing_support::Way{false, {}, true, false}, platform::drawTurnedNearest);
  }
};

TEST_P(NearestTurnTest, GivesSdlsBytesOrDeclines) {
  const auto small = spark(32, 32, 3, true);
  const auto plain = spark(24, 24, 5, false);
  const auto odd = spark(37, 23, 4, false);
  std::mt19937 rng(321);
  auto in = [&rng](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * (rng() / 4294967296.0)); };
  auto byte = [&rng] { return static_cast<Uint8>(rng() % 256); };

  struct Group {
    const char* name;
    int drawn = 0, declined = 0;
  };
  Group groups[] = {{"additive spark, whole pixels"},
                    {"additive spark, fractions"},
                    {"alpha-blended picture"},
                    {"part of a picture"},
                    {"off the edge"},
                    {"mirrored"}};
  for (int gi = 0; gi < 6; ++gi) {
    for (int i = 0; i < 40; ++i) {
      Case k{&small, 32, 32, {0, 0, 32, 32}, {}, 0, {}, 0, 255, 255, 255, 255, SDL_BLENDMODE_ADD};
      const float size = in(2, 96);
      k.dst = {in(20, 900), in(20, 660), size, size};
      k.angle = in(-720, 720);
      k.centre = {size / 2, size / 2};
      switch (gi) {
        case 0:
          // As the game draws sparks: edges on whole pixels.
          k.dst = {std::floor(k.dst.x), std::floor(k.dst.y), std::floor(size), std::floor(size)};
          k.centre = {in(0, k.dst.w), in(0, k.dst.h)};
          if (i % 4) k.r = byte(), k.g = byte(), k.b = byte();
          if (i % 3) k.a = static_cast<Uint8>(1 + rng() % 255);
          break;
        case 1:
          k.dst.h = in(2, 96);
          k.centre = {in(0, k.dst.w), in(0, k.dst.h)};
          if (i % 2) k.r = byte(), k.b = byte(), k.a = static_cast<Uint8>(1 + rng() % 255);
          break;
        case 2:
          k.pixels = (i % 2) ? &plain : &small, k.w = k.h = (i % 2) ? 24 : 32, k.src = {0, 0, k.w, k.h};
          k.blend = SDL_BLENDMODE_BLEND;
          if (i % 3 == 1) k.a = static_cast<Uint8>(1 + rng() % 255);
          if (i % 3 == 2) k.g = byte();
          break;
        case 3:
          k.pixels = &odd, k.w = 37, k.h = 23;
          k.src = (i % 2) ? SDL_Rect{3, 2, 20, 15} : SDL_Rect{5, 4, 32, 19};
          if (i % 4 == 0) k.dst.w = static_cast<float>(k.src.w), k.dst.h = static_cast<float>(k.src.h);
          k.centre = {in(0, k.dst.w), in(0, k.dst.h)};
          k.blend = (i % 3) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
          break;
        case 4:
          k.dst.x = (i % 2) ? in(-60, 10) : in(980, 1030);
          k.dst.y = (i % 3) ? in(-60, 10) : in(720, 770);
          if (i % 2) k.r = byte();
          break;
        case 5:
          k.pixels = &odd, k.w = 37, k.h = 23, k.src = {0, 0, 37, 23};
          k.dst.w = in(20, 80), k.dst.h = in(20, 60);
          k.centre = {in(0, k.dst.w), in(0, k.dst.h)};
          k.flip = 1 + i % 3;
          k.blend = (i % 2) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
          break;
      }
      const int differing = compare(k);
      if (differing < 0) {
        ++groups[gi].declined;
        continue;
      }
      ++groups[gi].drawn;
      EXPECT_EQ(differing, 0) << groups[gi].name << " #" << i << " at " << k.dst.x << "," << k.dst.y << " size "
                              << k.dst.w << "x" << k.dst.h << " angle " << k.angle << " centre " << k.centre.x << ","
                              << k.centre.y << " flip " << k.flip;
    }
  }
  // Sparks are ours; only the thinnest and, on a scaled display, those cut
  // by an edge of the display are left to SDL.
  for (const Group& g : groups) EXPECT_GT(g.drawn, 0) << g.name;
  if (GetParam().w == 1024 && GetParam().h == 768) {
    EXPECT_EQ(groups[0].declined, 0);
    EXPECT_LE(groups[1].declined, 2);
  }
}

TEST_P(NearestTurnTest, DeclinesWhatItDoesNotReproduce) {
  const auto odd = spark(37, 23, 4, false);
  const Case k{&odd, 37,  23,  {0, 0, 37, 23},   {200, 200, 37, 23}, 30, {18, 11}, 0, 255,
               255,  255, 255, SDL_BLENDMODE_ADD};
  EXPECT_EQ(compare(k), 0);
  struct Variant {
    const char* name;
    double angle;
    SDL_BlendMode blend;
  };
  for (const Variant& v :
       {Variant{"quarter turn", 90, SDL_BLENDMODE_ADD}, Variant{"half turn", -180, SDL_BLENDMODE_ADD},
        Variant{"no blending", 30, SDL_BLENDMODE_NONE}, Variant{"modulate", 30, SDL_BLENDMODE_MOD}}) {
    Case changed = k;
    changed.angle = v.angle, changed.blend = v.blend;
    EXPECT_EQ(compare(changed), -1) << v.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, NearestTurnTest, ::testing::ValuesIn(testing_support::comparisonDisplays()),
                         testing_support::displayName);

}  // namespace
