// Our turned copy must put into the frame exactly the bytes SDL's software
// renderer puts there, or decline and leave the call to SDL. Each case is
// drawn by SDL into one frame and by drawTurned into a copy of the same
// frame; the two are compared byte for byte, over swaying figures, spinning
// tinted additive sparks, cut and scaled parts of pictures, mirrored ones,
// pictures half off the edge, at 1:1 and on scaled, letterboxed displays.
// Asked for only a part of the frame, ours must give SDL's bytes there and
// leave the rest alone. Scaled copies, smoothed or not, are held to the same.

#include "platform/sdl/SoftTurn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "support/SdlComparisonFixture.h"

namespace {

using testing_support::Case;
using testing_support::Way;

// An oval figure on a clear ground, with a ring of soft alpha; the clear
// pixels carry colour or not.
std::vector<std::uint32_t> figure(int w, int h, unsigned seed, bool colouredClear) {
  return testing_support::blob(w, h, seed, colouredClear, 0.6, 4);
}

class SoftTurnTest : public testing_support::SdlComparisonFixture {
 protected:
  // Turned copies are ours to draw by drawTurned, plain scaled ones by
  // drawScaledNearest or drawScaledSmooth.
  int compare(const Case& k, const Way& way = {}) {
    return SdlComparisonFixture::compare(k, way,
                                         way.turned   ? platform::drawTurned
                                         : way.smooth ? platform::drawScaledSmooth
                                                      : platform::drawScaledNearest);
  }
};

TEST_P(SoftTurnTest, GivesSdlsBytesOrDeclines) {
  const auto body = figure(300, 380, 1, false);
  const auto bodyColoured = figure(300, 380, 2, true);
  const auto spark = figure(32, 32, 3, true);
  const auto odd = figure(37, 23, 4, false);
  std::mt19937 rng(123);
  auto in = [&rng](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * (rng() / 4294967296.0)); };
  auto byte = [&rng] { return static_cast<Uint8>(rng() % 256); };

  struct Group {
    const char* name;
    int drawn = 0, declined = 0;
  };
  Group groups[] = {{"swaying figure"},    {"faded, tinted figure"}, {"additive spark"},
                    {"part of a picture"}, {"figure off the edge"},  {"mirrored"}};
  for (int gi = 0; gi < 6; ++gi) {
    for (int i = 0; i < 12; ++i) {
      Case k{&body, 300, 380, {0, 0, 300, 380}, {}, 0, {}, 0, 255, 255, 255, 255, SDL_BLENDMODE_BLEND};
      switch (gi) {
        case 0:
        case 1: {
          k.pixels = (i % 2) ? &bodyColoured : &body;
          float x = in(50, 600), y = in(50, 350);
          if (i % 3 == 0) x = std::floor(x), y = std::floor(y);
          k.dst = {x, y, 300, 380};
          k.angle = in(-2, 2);
          k.centre = (i % 4 == 0) ? SDL_FPoint{150, 380} : SDL_FPoint{in(0, 300), in(0, 380)};
          if (gi == 1) k.a = static_cast<Uint8>(1 + rng() % 255), k.r = byte();
          break;
        }
        case 2: {
          const float size = in(4, 60);
          k.pixels = &spark, k.w = k.h = 32, k.src = {0, 0, 32, 32};
          k.dst = {in(20, 900), in(20, 700), size, size};
          k.angle = in(-720, 720);
          k.centre = {size / 2, size / 2};
          k.blend = SDL_BLENDMODE_ADD;
          if (i % 5) k.r = byte(), k.g = byte(), k.b = byte(), k.a = static_cast<Uint8>(1 + rng() % 255);
          break;
        }
        case 3: {
          k.pixels = &odd, k.w = 37, k.h = 23;
          k.src = (i % 3 == 1) ? SDL_Rect{3, 2, 20, 15} : SDL_Rect{0, 0, 37, 23};
          k.dst = {in(20, 900), in(20, 700), in(5, 120), in(5, 90)};
          k.angle = in(-360, 360);
          k.centre = {in(0, k.dst.w), in(0, k.dst.h)};
          if (i % 2) k.a = static_cast<Uint8>(1 + rng() % 255), k.g = byte();
          break;
        }
        case 4:
          k.dst = {in(-250, 950), in(-300, 700), 300, 380};
          k.angle = in(-5, 5);
          k.centre = {150, 380};
          break;
        case 5:
          k.pixels = &odd, k.w = 37, k.h = 23, k.src = {0, 0, 37, 23};
          k.dst = {in(20, 900), in(20, 700), in(20, 80), in(20, 60)};
          k.angle = in(-30, 30);
          k.centre = {in(0, k.dst.w), in(0, k.dst.h)};
          k.flip = 1 + i % 3;
          break;
      }
      // Once on its own, once with the picture's spans and only a part of
      // the frame asked for, a part around the picture or cutting it.
      const int cx = static_cast<int>(k.dst.x * 1.1f), cy = static_cast<int>(k.dst.y * 1.1f);
      Way part{true, SDL_Rect{cx - 40 + static_cast<int>(rng() % 200), cy - 40 + static_cast<int>(rng() % 200),
                              static_cast<int>(1 + rng() % 300), static_cast<int>(1 + rng() % 300)}};
      const int differing = compare(k);
      if (differing < 0) {
        ++groups[gi].declined;
        EXPECT_EQ(compare(k, part), -1) << groups[gi].name << " #" << i;
        continue;
      }
      ++groups[gi].drawn;
      const int differingInPart = compare(k, part);
      EXPECT_EQ(differing, 0) << groups[gi].name << " #" << i << " at " << k.dst.x << "," << k.dst.y << " size "
                              << k.dst.w << "x" << k.dst.h << " angle " << k.angle << " centre " << k.centre.x << ","
                              << k.centre.y;
      EXPECT_EQ(differingInPart, 0) << groups[gi].name << " #" << i << " only " << part.only.x << "," << part.only.y
                                    << " " << part.only.w << "x" << part.only.h;
    }
  }
  // The cases the game draws all the time are ours on every display.
  EXPECT_EQ(groups[0].declined, 0);
  EXPECT_EQ(groups[1].declined, 0);
  EXPECT_EQ(groups[2].declined, 0);
}

TEST_P(SoftTurnTest, DeclinesWhatItDoesNotReproduce) {
  const auto odd = figure(37, 23, 4, false);
  Case k{&odd, 37, 23, {0, 0, 37, 23}, {200, 200, 37, 23}, 30, {18, 11}, 0, 255, 255, 255, 255, SDL_BLENDMODE_BLEND};
  EXPECT_EQ(compare(k), 0);
  Case quarter = k;
  quarter.angle = 90;
  EXPECT_EQ(compare(quarter), -1);
  Case none = k;
  none.blend = SDL_BLENDMODE_NONE;
  EXPECT_EQ(compare(none), -1);
  Case modulate = k;
  modulate.blend = SDL_BLENDMODE_MOD;
  EXPECT_EQ(compare(modulate), -1);
}

// Panels, buttons and letters drawn scaled to the display, unsmoothed and
// smoothed: whole, cut at the frame's right and bottom edges, reaching past
// the frame's edges (a panel sliding in), faded, tinted, added.
TEST_P(SoftTurnTest, ScaledCopiesGiveSdlsBytes) {
  const auto panel = figure(300, 92, 5, false);
  const auto glyph = figure(17, 23, 6, true);
  for (const bool smooth : {false, true}) {
    std::mt19937 rng(321);
    auto in = [&rng](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * (rng() / 4294967296.0)); };
    int drawn = 0, drawnPastEdge = 0;
    for (int i = 0; i < 40; ++i) {
      const bool big = i % 2 == 0;
      Case k{big ? &panel : &glyph,
             big ? 300 : 17,
             big ? 92 : 23,
             {0, 0, big ? 300 : 17, big ? 92 : 23},
             {},
             0,
             {},
             0,
             255,
             255,
             255,
             255,
             SDL_BLENDMODE_BLEND};
      if (i % 5 == 1) k.src = big ? SDL_Rect{20, 10, 200, 60} : SDL_Rect{2, 3, 12, 15};
      const float w = static_cast<float>(k.src.w) * in(0.6, 1.6), h = static_cast<float>(k.src.h) * in(0.6, 1.6);
      k.dst = {in(0, 1024 - w / 2), in(0, 768 - h / 2), w, h};
      if (i % 7 == 3) k.dst.x = std::floor(k.dst.x), k.dst.y = std::floor(k.dst.y);
      // Past the bottom, the left or the top of the frame.
      const bool pastEdge = big && i % 8 != 0;
      if (big && i % 8 == 2) k.dst.y = in(768 - h * 0.9, 768 - h * 0.1);
      if (big && i % 8 == 4) k.dst.x = in(-w * 0.9, -1);
      if (big && i % 8 == 6) k.dst.y = in(-h * 0.9, -1), k.dst.x = in(-w * 0.3, 1024 - w * 0.7);
      if (i % 4 == 2) k.a = static_cast<Uint8>(1 + rng() % 255), k.r = static_cast<Uint8>(rng() % 256);
      if (i % 6 == 5) k.blend = SDL_BLENDMODE_ADD, k.g = static_cast<Uint8>(rng() % 256);
      // An opaque picture is copied unblended, alpha bytes and all.
      if (!smooth && i % 6 == 1) k.blend = SDL_BLENDMODE_NONE;
      const int cx = static_cast<int>(k.dst.x * 1.1f), cy = static_cast<int>(k.dst.y * 1.1f);
      // Smoothed, the picture's row spans are handed over too.
      const Way whole{smooth, {}, false, smooth};
      const Way part{smooth,
                     SDL_Rect{cx - 20 + static_cast<int>(rng() % 100), cy - 20 + static_cast<int>(rng() % 100),
                              static_cast<int>(1 + rng() % 200), static_cast<int>(1 + rng() % 200)},
                     false, smooth};
      const int differing = compare(k, whole);
      if (differing < 0) continue;
      ++drawn;
      if (pastEdge) ++drawnPastEdge;
      EXPECT_EQ(differing, 0) << (smooth ? "smooth" : "unsmoothed") << " #" << i << " at " << k.dst.x << "," << k.dst.y
                              << " size " << k.dst.w << "x" << k.dst.h;
      EXPECT_EQ(compare(k, part), 0) << (smooth ? "smooth" : "unsmoothed") << " #" << i << " only " << part.only.x
                                     << "," << part.only.y;
      if (!smooth) continue;
      // Named, a smoothed copy is stretched whole and kept when it comes
      // again, then drawn over another part from what was kept; earlier
      // cases left copies of the same picture at other sizes and parts.
      Way named = whole, namedPart = part;
      named.picture = namedPart.picture = big ? 1 : 2;
      named.afresh = i % 3 == 0;
      EXPECT_EQ(compare(k, named), 0) << "named #" << i;
      EXPECT_EQ(compare(k, namedPart), 0) << "named #" << i << " only " << part.only.x << "," << part.only.y;
      EXPECT_EQ(compare(k, namedPart), 0) << "named again #" << i;
    }
    // Scaled displays draw nearly all of them; at 1:1 most come out
    // unscaled or scaled, depending on their size.
    EXPECT_GT(drawn, 20) << (smooth ? "smooth" : "unsmoothed");
    // SDL scales an unsmoothed one reaching past the edge aside first; ours
    // draws it in place, with the same bytes.
    if (!smooth) {
      EXPECT_GT(drawnPastEdge, 6);
    }
  }
}

// The turned picture is made a row at a time as the frame's rows need it:
// narrow strips of the frame, a single row or column, starting inside the
// figure or at its last rows, cut by the frame's edges, at small angles
// either way and near a half turn.
TEST_P(SoftTurnTest, TurnedRowByRowGivesSdlsBytes) {
  const auto odd = testing_support::blob(37, 53, 9, false, 0.6, 4);
  struct Row {
    float x, y;
    double angle;
    SDL_Rect only;
  };
  const Row rows[] = {
      {300.5f, 200.25f, 2.0, {}},
      {300.5f, 200.25f, -2.0, {}},
      {300.0f, 200.0f, 0.3, {300, 260, 60, 1}},
      {300.0f, 200.0f, -0.3, {330, 200, 1, 80}},
      {301.7f, 199.1f, -1.7, {280, 250, 90, 9}},
      {301.7f, 199.1f, 1.7, {280, 255, 90, 60}},
      {301.7f, 199.1f, 179.7, {290, 215, 50, 17}},
      {1000.0f, 740.0f, 1.1, {}},
      {-20.0f, 740.0f, -1.1, {}},
      {1000.0f, -30.0f, -2.0, {1000, 0, 40, 30}},
  };
  for (const Row& r : rows) {
    const SDL_FRect dst{r.x, r.y, 37, 53};
    Case k{&odd, 37, 53, {0, 0, 37, 53}, dst, r.angle, {18, 53}, 0, 255, 255, 255, 255, SDL_BLENDMODE_BLEND};
    for (const bool spans : {false, true}) {
      const int differing = compare(k, Way{spans, r.only});
      if (differing < 0) continue;
      EXPECT_EQ(differing, 0) << "at " << r.x << "," << r.y << " angle " << r.angle << " only " << r.only.x << ","
                              << r.only.y << " " << r.only.w << "x" << r.only.h;
    }
  }
}

// Letters drawn frame after frame are stretched once and kept: each kept
// copy belongs to its picture, part and size alone, and the oldest make
// room for new ones without disturbing the others.
TEST_P(SoftTurnTest, KeptScaledCopiesGiveSdlsBytes) {
  const auto glyph = testing_support::blob(24, 30, 7, true, 0.5, 5);
  const auto other = testing_support::blob(24, 30, 8, false, 0.5, 5);
  struct Look {
    const std::vector<std::uint32_t>* pixels;
    std::uint64_t name;
    SDL_Rect src;
    float w, h;
  };
  std::vector<Look> looks = {{&glyph, 11, {0, 0, 24, 30}, 30, 37}, {&other, 12, {0, 0, 24, 30}, 30, 37},
                             {&glyph, 11, {1, 2, 20, 25}, 30, 37}, {&glyph, 11, {0, 0, 24, 30}, 31, 37},
                             {&glyph, 11, {0, 0, 24, 30}, 30, 38}, {&glyph, 11, {0, 0, 24, 30}, 17, 21}};
  // Many sizes, to fill what is kept and make the oldest go.
  for (int n = 0; n < 40; ++n)
    looks.push_back({n % 2 ? &glyph : &other, n % 2 ? 11u : 12u, {0, 0, 24, 30}, 40.0f + n * 2, 50.0f + n * 2});
  std::mt19937 rng(99);
  auto in = [&rng](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * (rng() / 4294967296.0)); };
  platform::releaseTurnScratch();
  // Kept the second time, drawn from what was kept the third.
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < looks.size(); ++i) {
      const Look& l = looks[i];
      const SDL_FRect dst{in(0, 900), in(0, 650), l.w, l.h};
      Case k{l.pixels, 24, 30, l.src, dst, 0, {}, 0, 255, 255, 255, 255, SDL_BLENDMODE_BLEND};
      if (i % 4 == 1) k.a = static_cast<Uint8>(1 + rng() % 255), k.b = static_cast<Uint8>(rng() % 256);
      if (i % 5 == 2) k.blend = SDL_BLENDMODE_ADD;
      Way way{true, {}, false, true, l.name, false};
      if (i % 3 == 2) {
        const int cx = static_cast<int>(k.dst.x * 1.1f), cy = static_cast<int>(k.dst.y * 1.1f);
        way.only = SDL_Rect{cx + static_cast<int>(rng() % 20), cy + static_cast<int>(rng() % 20),
                            static_cast<int>(1 + rng() % 60), static_cast<int>(1 + rng() % 60)};
      }
      const int differing = compare(k, way);
      if (differing < 0) continue;
      EXPECT_EQ(differing, 0) << "round " << round << " look " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, SoftTurnTest, ::testing::ValuesIn(testing_support::comparisonDisplays()),
                         testing_support::displayName);

}  // namespace
