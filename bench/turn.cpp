// The title screen's swaying figures, turned onto a 1280 x 1024 window's
// frame (1.25 display pixels to the logical one, black bars above and
// below) by our own copy of the software renderer's turn: three pictures
// the size of the title's, mostly clear around an oval body, each frame at
// a slightly different angle.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/sdl/SoftTurn.h"

namespace {

std::vector<std::uint32_t> figure(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 4.0), dy = (y - h / 2.0) / (h / 2.0);
      const double d = dx * dx + dy * dy;
      const std::uint32_t a = d > 1.0 ? 0 : d > 0.9 ? rng() % 256 : 255;
      px[static_cast<std::size_t>(y) * w + x] = a ? (a << 24) | (rng() & 0xffffff) : 0;
    }
  return px;
}

void BM_TitleFigures(benchmark::State& state) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1280, 1024, 32, SDL_PIXELFORMAT_RGB888);
  struct Figure {
    int w, h;
    float x, y, hx, hy;
    std::vector<std::uint32_t> px, spans;
  };
  std::vector<Figure> figures = {{292, 340, 742, 736, 146, 328, {}, {}},
                                 {330, 385, 860, 736, 165, 373, {}, {}},
                                 {358, 383, 996, 780, 179, 371, {}, {}}};
  unsigned seed = 1;
  for (Figure& f : figures) {
    f.px = figure(f.w, f.h, seed++);
    f.spans = platform::rowSpansOf(f.px.data(), f.w, f.h, f.w);
  }
  int t = 0;
  for (auto _ : state) {
    ++t;
    for (std::size_t i = 0; i < figures.size(); ++i) {
      const Figure& f = figures[i];
      platform::TurnedCopy c;
      c.pixels = f.px.data();
      c.width = f.w, c.height = f.h, c.pitch = f.w;
      c.src = SDL_Rect{0, 0, f.w, f.h};
      c.dst = SDL_FRect{f.x - f.hx, f.y - f.hy, static_cast<float>(f.w), static_cast<float>(f.h)};
      c.angle = 2 * std::sin((t * 0.025 + static_cast<double>(i)) * M_PI / 2);
      c.centre = SDL_FPoint{f.hx, f.hy};
      c.scaleX = c.scaleY = 1.25f;
      c.viewX = 0, c.viewY = 32;
      c.clip = SDL_Rect{0, 32, 1280, 960};
      c.rowSpans = f.spans.data();
      benchmark::DoNotOptimize(platform::drawTurned(frame, c));
    }
  }
  SDL_FreeSurface(frame);
}
BENCHMARK(BM_TitleFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
