// The game screen on a busy 9 x 9 board: one Normal-state update, and one
// full frame drawn with sparks, flying chips and a running swap.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "effects/TFlyingChip.h"
#include "effects/TParticle.h"
#include "game/ScratchGame.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

TMainGame& busyGame() {
  static TMainGame* game = nullptr;
  if (game) return *game;
  static platform::HeadlessPlatform headless;
  platform::install(&headless);
  if (const std::string folder = platform::executableFolder(); !folder.empty()) platform::changeFolder(folder);
  headless.setUserDataRoot(std::filesystem::temp_directory_path().string());
  platform::rng().seed(7);
  scratch::setupGameScreen();
  scratch::useScratchProfile(10, 5000);
  scratch::loadLevel(gameDir + "data/levels/level-10.txt");
  game = mainGame;
  game->prepare();
  scratch::skipBegin();
  game->state = TMainGame::kStateNormal;
  delta = 1.0f;
  return *game;
}

// Keeps the screen busy: a few hundred sparks and a dozen chips in the air.
void stirUp(TMainGame& game) {
  auto rgb = std::make_shared<TRGB>(TRGB{250, 120, 30});
  while (particles.count() < 300) {
    float x = static_cast<float>(platform::Rand(300, 720)), y = static_cast<float>(platform::Rand(200, 600));
    CreateParticle(1, x, y, x + 30, y + 30, x + 15, y - 20, rgb, 1, 0, 1, 2, 0, 360, platform::Blend::Light, 0, 1500);
  }
  while (flyingChips.count() < 12) {
    auto chip = GetChip(platform::Rand(1, 7));
    if (!chip) break;
    chip->drawX = static_cast<float>(platform::Rand(300, 720));
    chip->drawY = 300;
    chip->FlyOut();
  }
  (void)game;
}

void BM_NormalStateUpdate(benchmark::State& state) {
  TMainGame& game = busyGame();
  for (auto _ : state) {
    state.PauseTiming();
    stirUp(game);
    platform::sys().delay(16);
    state.ResumeTiming();
    game._update_STATE_Normal();
  }
}
BENCHMARK(BM_NormalStateUpdate);

void BM_FullFrameDraw(benchmark::State& state) {
  TMainGame& game = busyGame();
  for (auto _ : state) {
    state.PauseTiming();
    stirUp(game);
    platform::sys().delay(16);
    platform::gfx().cls();
    state.ResumeTiming();
    game.draw();
    // Drawing runs when the frame is shown.
    platform::gfx().present();
  }
}
BENCHMARK(BM_FullFrameDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
