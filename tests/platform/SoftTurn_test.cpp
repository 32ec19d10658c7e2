// Our turned copy must put into the frame exactly the bytes SDL's software
// renderer puts there, or decline and leave the call to SDL. Each case is
// drawn by SDL into one frame and by drawTurned into a copy of the same
// frame; the two are compared byte for byte, over swaying figures, spinning
// tinted additive sparks, cut and scaled parts of pictures, mirrored ones,
// pictures half off the edge, at 1:1 and on scaled, letterboxed displays.
// Asked for only a part of the frame, ours must give SDL's bytes there and
// leave the rest alone. Scaled unsmoothed copies are held to the same.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/sdl/SoftTurn.h"

namespace {

using platform::TurnedCopy;
using u32 = std::uint32_t;

// An oval figure on a clear ground, with a ring of soft alpha; the clear
// pixels carry colour or not.
std::vector<u32> figure(int w, int h, unsigned seed, bool colouredClear) {
  std::mt19937 rng(seed);
  std::vector<u32> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      const double d = dx * dx + dy * dy;
      u32 a = d > 0.8 ? 0 : d > 0.6 ? rng() % 256 : (rng() % 4 == 0 ? rng() % 256 : 255);
      u32 rgb = rng() & 0xffffff;
      if (a == 0 && !colouredClear) rgb = 0;
      px[static_cast<std::size_t>(y) * w + x] = (a << 24) | rgb;
    }
  return px;
}

struct Display {
  int w, h;
  Uint32 format;
};

struct Case {
  const std::vector<u32>* pixels;
  int w, h;
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
  SDL_FPoint centre;
  int flip;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
};

// How our side is asked to draw: with the picture's row spans handed
// over or found by itself, and the whole frame or only a part of it.
struct Way {
  bool spans = false;
  SDL_Rect only{};
  bool unturned = false;  // a plain scaled copy of an unsmoothed picture
};

class SoftTurnTest : public ::testing::TestWithParam<Display> {
 protected:
  void SetUp() override {
    const Display d = GetParam();
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, d.w, d.h, 32, d.format);
    ASSERT_TRUE(frame_);
    renderer_ = SDL_CreateSoftwareRenderer(frame_);
    ASSERT_TRUE(renderer_);
    if (d.w != 1024 || d.h != 768) SDL_RenderSetLogicalSize(renderer_, 1024, 768);
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (frame_) SDL_FreeSurface(frame_);
  }

  // -1: declined; else the number of pixels that differ from what they
  // should be: SDL's inside the part asked for, untouched outside it.
  int compare(const Case& k, const Way& way = {}) {
    std::mt19937 rng(7);
    auto* base = static_cast<std::uint8_t*>(frame_->pixels);
    for (int y = 0; y < frame_->h; ++y) {
      auto* row = reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(y) * frame_->pitch);
      for (int x = 0; x < frame_->w; ++x) row[x] = rng();
    }
    const std::vector<std::uint8_t> before(base, base + static_cast<std::ptrdiff_t>(frame_->pitch) * frame_->h);
    std::vector<std::uint8_t> ours = before;

    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, k.w, k.h);
    SDL_UpdateTexture(t, nullptr, k.pixels->data(), k.w * 4);
    SDL_SetTextureScaleMode(t, way.unturned ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, k.blend);
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
    if (way.unturned)
      SDL_RenderCopyF(renderer_, t, &k.src, &k.dst);
    else
      SDL_RenderCopyExF(renderer_, t, &k.src, &k.dst, k.angle, &k.centre, static_cast<SDL_RendererFlip>(k.flip));
    SDL_RenderFlush(renderer_);
    SDL_DestroyTexture(t);

    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view;
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderGetViewport(renderer_, &view);
    SDL_RenderSetScale(renderer_, sx, sy);

    SDL_Surface* mine =
        SDL_CreateRGBSurfaceWithFormatFrom(ours.data(), frame_->w, frame_->h, 32, frame_->pitch, frame_->format->format);
    TurnedCopy c;
    c.pixels = k.pixels->data();
    c.width = k.w, c.height = k.h, c.pitch = k.w;
    c.src = k.src, c.dst = k.dst, c.angle = k.angle, c.centre = k.centre, c.flip = k.flip;
    c.r = k.r, c.g = k.g, c.b = k.b, c.a = k.a, c.blend = k.blend;
    c.scaleX = sx, c.scaleY = sy, c.viewX = view.x, c.viewY = view.y, c.clip = view;
    const std::vector<u32> spans = platform::rowSpansOf(k.pixels->data(), k.w, k.h, k.w);
    if (way.spans) c.rowSpans = spans.data();
    c.only = way.only;
    c.filtered = !way.unturned;
    const bool drawn = way.unturned ? platform::drawScaledNearest(mine, c) : platform::drawTurned(mine, c);
    SDL_FreeSurface(mine);
    if (!drawn) return -1;
    const bool whole = way.only.w <= 0 || way.only.h <= 0;
    int differing = 0;
    for (int y = 0; y < frame_->h; ++y)
      for (int x = 0; x < frame_->w; ++x) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * frame_->pitch + x * 4;
        const SDL_Point p{x, y};
        const std::uint8_t* expected = (whole || SDL_PointInRect(&p, &way.only)) ? base + at : before.data() + at;
        if (std::memcmp(expected, ours.data() + at, 4) != 0) ++differing;
      }
    return differing;
  }

  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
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
  Group groups[] = {{"swaying figure"}, {"faded, tinted figure"}, {"additive spark"}, {"part of a picture"},
                    {"figure off the edge"}, {"mirrored"}};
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
                              << k.dst.w << "x" << k.dst.h << " angle " << k.angle << " centre " << k.centre.x
                              << "," << k.centre.y;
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

// Panels, buttons and letters drawn scaled to the display, unsmoothed:
// whole, cut at the frame's right and bottom edges, faded, tinted, added.
TEST_P(SoftTurnTest, ScaledUnsmoothedCopiesGiveSdlsBytes) {
  const auto panel = figure(300, 92, 5, false);
  const auto glyph = figure(17, 23, 6, true);
  std::mt19937 rng(321);
  auto in = [&rng](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * (rng() / 4294967296.0)); };
  int drawn = 0;
  for (int i = 0; i < 40; ++i) {
    const bool big = i % 2 == 0;
    Case k{big ? &panel : &glyph, big ? 300 : 17, big ? 92 : 23, {0, 0, big ? 300 : 17, big ? 92 : 23}, {}, 0, {},
           0, 255, 255, 255, 255, SDL_BLENDMODE_BLEND};
    if (i % 5 == 1) k.src = big ? SDL_Rect{20, 10, 200, 60} : SDL_Rect{2, 3, 12, 15};
    const float w = static_cast<float>(k.src.w) * in(0.6, 1.6), h = static_cast<float>(k.src.h) * in(0.6, 1.6);
    k.dst = {in(0, 1024 - w / 2), in(0, 768 - h / 2), w, h};
    if (i % 7 == 3) k.dst.x = std::floor(k.dst.x), k.dst.y = std::floor(k.dst.y);
    if (i % 4 == 2) k.a = static_cast<Uint8>(1 + rng() % 255), k.r = static_cast<Uint8>(rng() % 256);
    if (i % 6 == 5) k.blend = SDL_BLENDMODE_ADD, k.g = static_cast<Uint8>(rng() % 256);
    const int cx = static_cast<int>(k.dst.x * 1.1f), cy = static_cast<int>(k.dst.y * 1.1f);
    const Way whole{false, {}, true};
    const Way part{false, SDL_Rect{cx - 20 + static_cast<int>(rng() % 100), cy - 20 + static_cast<int>(rng() % 100),
                                   static_cast<int>(1 + rng() % 200), static_cast<int>(1 + rng() % 200)},
                   true};
    const int differing = compare(k, whole);
    if (differing < 0) continue;
    ++drawn;
    EXPECT_EQ(differing, 0) << "#" << i << " at " << k.dst.x << "," << k.dst.y << " size " << k.dst.w << "x"
                            << k.dst.h;
    EXPECT_EQ(compare(k, part), 0) << "#" << i << " only " << part.only.x << "," << part.only.y;
  }
  // Scaled displays draw nearly all of them; at 1:1 most come out unscaled
  // or scaled, depending on their size.
  EXPECT_GT(drawn, 20);
}

INSTANTIATE_TEST_SUITE_P(Displays, SoftTurnTest,
                         ::testing::Values(Display{1024, 768, SDL_PIXELFORMAT_ARGB8888},
                                           Display{1024, 768, SDL_PIXELFORMAT_RGB888},
                                           Display{1280, 1024, SDL_PIXELFORMAT_RGB888},
                                           Display{1100, 700, SDL_PIXELFORMAT_ARGB8888}),
                         [](const auto& display) {
                           return std::to_string(display.param.w) + "x" + std::to_string(display.param.h) +
                                  (display.param.format == SDL_PIXELFORMAT_RGB888 ? "_xrgb" : "_argb");
                         });

}  // namespace
