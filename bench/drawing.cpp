// A full game frame on the headless software renderer: clear, a 1024 x 768
// background, 300 chip-sized sprites with alpha and a few with additive
// light, as a busy board with effects draws.

#include <benchmark/benchmark.h>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

platform::PixelBuffer gradient(int w, int h, bool soft) {
  platform::PixelBuffer px(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.at(x, y);
      p[0] = static_cast<std::uint8_t>(x * 255 / w);
      p[1] = static_cast<std::uint8_t>(y * 255 / h);
      p[2] = 160;
      // Sprites are round with a soft edge, like chips and particles.
      const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
      const float d = (dx * dx + dy * dy) * 4.0f;
      p[3] = soft ? static_cast<std::uint8_t>(d >= 1.0f ? 0 : (1.0f - d) * 255) : 255;
    }
  }
  return px;
}

struct Sprite {
  float x, y, alpha, rotation, scale;
  bool light;
};

void drawFrame(platform::Graphics& g, const platform::Image& background, const platform::Image& chip,
               const std::vector<Sprite>& sprites) {
  g.cls();
  g.setAlpha(1);
  g.drawImage(background, 0, 0);
  for (const Sprite& s : sprites) {
    g.setBlend(s.light ? platform::Blend::Light : platform::Blend::Alpha);
    g.setAlpha(s.alpha);
    g.setRotation(s.rotation);
    g.setScale(s.scale, s.scale);
    g.drawImage(chip, s.x, s.y);
  }
  g.setBlend(platform::Blend::Alpha);
  g.setRotation(0);
  g.setScale(1, 1);
  g.present();
}

// rotatedShare: how many of every 10 sprites turn (falling and flying
// chips, particles).
void BM_FullFrame(benchmark::State& state) {
  const int rotatedPerTen = static_cast<int>(state.range(0));
  platform::HeadlessPlatform hp;
  platform::install(&hp);
  platform::Graphics& g = hp.graphics();
  auto background = g.createImage(gradient(1024, 768, false), platform::kImageDefault);
  auto chip = g.createImage(gradient(48, 48, true), platform::kImageFiltered);
  chip->midHandle();

  platform::Random r(1);
  std::vector<Sprite> sprites;
  for (int i = 0; i < 300; ++i) {
    const bool turned = i % 10 < rotatedPerTen;
    sprites.push_back({static_cast<float>(r.randFloat(24, 1000)), static_cast<float>(r.randFloat(24, 744)),
                       static_cast<float>(r.randFloat(0.3, 1.0)),
                       turned ? static_cast<float>(r.randFloat(1, 359)) : 0.0f,
                       turned ? static_cast<float>(r.randFloat(0.5, 1.5)) : 1.0f, i % 6 == 0});
  }
  for (auto _ : state) drawFrame(g, *background, *chip, sprites);
  // The frame is only finished once the renderer's queue has run.
  benchmark::DoNotOptimize(g.readFrame().rgba[0]);
  state.SetLabel(std::to_string(rotatedPerTen * 10) + "% turned");
  platform::install(nullptr);
}
BENCHMARK(BM_FullFrame)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
