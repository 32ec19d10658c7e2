#pragma once
// For our copies of SDL's software drawing: each case is drawn by SDL's
// software renderer into a frame of noise and by our code into a copy of
// the same frame (once for each set of kernels the processor can run), and
// the two are compared byte for byte, on 1:1 and on scaled, letterboxed
// displays of both 32-bit formats. With an SDL other than the one ours
// mirror, where the game leaves all drawing to SDL, the cases skip.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/SoftTurn.h"

namespace testing_support {

// A round or oval blob on a clear ground: solid inside, a ring of soft
// alpha from ringFrom (of the squared radius) out to 0.8, one pixel in
// holeEvery of random alpha inside, and clear pixels that carry colour or
// not.
std::vector<std::uint32_t> blob(int w, int h, unsigned seed, bool colouredClear, double ringFrom, unsigned holeEvery);

struct Display {
  int w, h;
  Uint32 format;
};
// The four displays every comparison runs on, and their test names.
std::vector<Display> comparisonDisplays();
std::string displayName(const ::testing::TestParamInfo<Display>& info);

// One draw call: the picture, its part, where it goes and how.
struct Case {
  const std::vector<std::uint32_t>* pixels;
  int w, h;
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
  SDL_FPoint centre;
  int flip;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
};

// How the case is drawn: turned or a plain scaled copy, smoothed or not,
// and how our side is asked: with the picture's row spans handed over or
// found by itself, and the whole frame or only a part of it.
// With a name for the picture, our side may keep what it works out for the
// next calls; afresh, each set of kernels starts from nothing kept.
struct Way {
  bool spans = false;
  SDL_Rect only{};
  bool turned = true;
  bool smooth = true;
  std::uint64_t picture = 0;
  bool afresh = false;
};

using OurDrawing = bool (*)(SDL_Surface* frame, const platform::TurnedCopy& copy);

class SdlComparisonFixture : public ::testing::TestWithParam<Display> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // -1: ours declined; else the number of pixels that differ from what
  // they should be: SDL's inside the part asked for, untouched outside it.
  int compare(const Case& k, const Way& way, OurDrawing ours);

  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace testing_support
