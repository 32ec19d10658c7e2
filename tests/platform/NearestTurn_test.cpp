// Our unsmoothed turned copy must put into the frame exactly the bytes SDL's
// software renderer puts there, or decline and leave the call to SDL. Each
// case is drawn by SDL into one frame and by drawTurnedNearest into a copy
// of the same frame, and the two are compared byte for byte: spinning,
// growing, tinted additive sparks, faded and plain alpha-blended pictures,
// mirrored ones, parts of pictures and pictures half off the edge, at 1:1
// and on scaled, letterboxed displays.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/NearestTurn.h"

namespace {

using platform::TurnedCopy;
using u32 = std::uint32_t;

// A round spark on a clear ground: a soft ring, a few holes, and clear
// pixels that carry colour or not.
std::vector<u32> spark(int w, int h, unsigned seed, bool colouredClear) {
  std::mt19937 rng(seed);
  std::vector<u32> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      const double d = dx * dx + dy * dy;
      u32 a = d > 0.8 ? 0 : d > 0.5 ? rng() % 256 : (rng() % 5 == 0 ? rng() % 256 : 255);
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

class NearestTurnTest : public ::testing::TestWithParam<Display> {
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

  // -1: declined; else the number of pixels that differ from SDL's.
  int compare(const Case& k) {
    std::mt19937 rng(7);
    auto* base = static_cast<std::uint8_t*>(frame_->pixels);
    for (int y = 0; y < frame_->h; ++y) {
      auto* row = reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(y) * frame_->pitch);
      for (int x = 0; x < frame_->w; ++x) row[x] = rng();
    }
    std::vector<std::uint8_t> ours(base, base + static_cast<std::ptrdiff_t>(frame_->pitch) * frame_->h);

    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, k.w, k.h);
    SDL_UpdateTexture(t, nullptr, k.pixels->data(), k.w * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, k.blend);
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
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
    c.filtered = false;
    c.r = k.r, c.g = k.g, c.b = k.b, c.a = k.a, c.blend = k.blend;
    c.scaleX = sx, c.scaleY = sy, c.viewX = view.x, c.viewY = view.y, c.clip = view;
    const bool drawn = platform::drawTurnedNearest(mine, c);
    SDL_FreeSurface(mine);
    if (!drawn) return -1;
    int differing = 0;
    for (int y = 0; y < frame_->h; ++y)
      for (int x = 0; x < frame_->w; ++x) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * frame_->pitch + x * 4;
        if (std::memcmp(base + at, ours.data() + at, 4) != 0) ++differing;
      }
    return differing;
  }

  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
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
  Group groups[] = {{"additive spark, whole pixels"}, {"additive spark, fractions"}, {"alpha-blended picture"},
                    {"part of a picture"},           {"off the edge"},              {"mirrored"}};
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
                              << k.dst.w << "x" << k.dst.h << " angle " << k.angle << " centre " << k.centre.x
                              << "," << k.centre.y << " flip " << k.flip;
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
  const Case k{&odd, 37, 23, {0, 0, 37, 23}, {200, 200, 37, 23}, 30, {18, 11}, 0, 255, 255, 255, 255,
               SDL_BLENDMODE_ADD};
  EXPECT_EQ(compare(k), 0);
  struct Variant {
    const char* name;
    double angle;
    SDL_BlendMode blend;
  };
  for (const Variant& v : {Variant{"quarter turn", 90, SDL_BLENDMODE_ADD}, Variant{"half turn", -180, SDL_BLENDMODE_ADD},
                           Variant{"no blending", 30, SDL_BLENDMODE_NONE}, Variant{"modulate", 30, SDL_BLENDMODE_MOD}}) {
    Case changed = k;
    changed.angle = v.angle, changed.blend = v.blend;
    EXPECT_EQ(compare(changed), -1) << v.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, NearestTurnTest,
                         ::testing::Values(Display{1024, 768, SDL_PIXELFORMAT_ARGB8888},
                                           Display{1024, 768, SDL_PIXELFORMAT_RGB888},
                                           Display{1280, 1024, SDL_PIXELFORMAT_RGB888},
                                           Display{1100, 700, SDL_PIXELFORMAT_ARGB8888}),
                         [](const auto& display) {
                           return std::to_string(display.param.w) + "x" + std::to_string(display.param.h) +
                                  (display.param.format == SDL_PIXELFORMAT_RGB888 ? "_xrgb" : "_argb");
                         });

}  // namespace
