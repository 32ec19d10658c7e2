// Whole frames as the player sees them, and the loading of the game, on the
// headless platform: one frame of the game screen with the board at rest and
// one in the middle of a busy moment (clear, update, draw), one frame of the
// first menu, what comes before the first picture, and everything the game
// loads before its first menu.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/TChip.h"
#include "board/TFantom.h"
#include "board/TMainGame.h"
#include "core/Globals.h"
#include "effects/TCaption.h"
#include "effects/TFlyingChain.h"
#include "effects/TFlyingChip.h"
#include "effects/TParticle.h"
#include "game/Game.h"
#include "game/ScratchGame.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/TMainMenu.h"
#include "screens/TSplash.h"

namespace {

platform::HeadlessPlatform& headless() {
  static platform::HeadlessPlatform* hp = [] {
    static platform::HeadlessPlatform p;
    platform::install(&p);
    if (const std::string folder = platform::executableFolder(); !folder.empty()) platform::changeFolder(folder);
    p.setUserDataRoot((std::filesystem::temp_directory_path() / "marrowstone-bench").string());
    return &p;
  }();
  return *hp;
}

// Level 10 as it stands after its start: the board at rest, nothing in the air.
TMainGame& settledGame() {
  static TMainGame* game = nullptr;
  if (game) return *game;
  headless();
  platform::rng().seed(7);
  scratch::setupGameScreen();
  scratch::useScratchProfile(10, 5000);
  scratch::loadLevel(gameDir + "data/levels/level-10.txt");
  game = mainGame;
  game->prepare();
  scratch::skipBegin();
  game->state = TMainGame::kStateNormal;
  return *game;
}

void clearEffects() {
  particles.clear();
  flyingChips.clear();
  flyingChains.clear();
  fantoms.clear();
  captions.clear();
}

// One pass of the screen loop without its pacing; drawing runs when the
// frame is shown.
void gameFrame(TMainGame& game) {
  platform::gfx().cls();
  game.update();
  game.draw();
  platform::gfx().present();
}

// Argument 0: every frame drawn in full, as the game did before it kept
// frames; 1: frames kept and patched where they changed.
void keepFrames(const benchmark::State& state) { headless().headlessGraphics().setKeptFrames(state.range(0) != 0); }

void BM_IdleGameFrame(benchmark::State& state) {
  TMainGame& game = settledGame();
  clearEffects();
  keepFrames(state);
  for (auto _ : state) {
    state.PauseTiming();
    platform::sys().delay(16);
    state.ResumeTiming();
    gameFrame(game);
  }
}
BENCHMARK(BM_IdleGameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A few hundred sparks, a dozen chips in flight: a big match's aftermath.
void BM_BusyGameFrame(benchmark::State& state) {
  TMainGame& game = settledGame();
  keepFrames(state);
  auto rgb = std::make_shared<TRGB>(TRGB{250, 120, 30});
  for (auto _ : state) {
    state.PauseTiming();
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
    platform::sys().delay(16);
    state.ResumeTiming();
    gameFrame(game);
  }
  clearEffects();
}
BENCHMARK(BM_BusyGameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The screen the game opens on once everything is loaded (its pictures,
// figures and buttons; the loading screen under it is not in view any more).
void BM_MenuFrame(benchmark::State& state) {
  settledGame();  // the frame timer, the mouse and the sound manager
  static TMainMenu* menu = [] {
    createScreens({ScreenId::kMainMenu});
    mainMenu->setup();
    mainMenu->prepare();
    return mainMenu;
  }();
  // 0: the menu drawn part by part, every frame in full; 1: its still
  // parts from a canvas, frames kept.
  keepFrames(state);
  menu->stillEnabled = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::sys().delay(16);
    state.ResumeTiming();
    platform::gfx().cls();
    menu->update();
    menu->draw();
    platform::gfx().present();
  }
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From the start of the program body to the first splash frame drawn: what
// the player waits through before the first picture.
void BM_FirstPicture(benchmark::State& state) {
  headless();
  for (auto _ : state) {
    state.PauseTiming();
    destroyGlobals();
    textureCache.clear();
    fontCache.clear();
    createGlobals();
    state.ResumeTiming();
    openGame();
    platform::gfx().cls();
    splashScreen->draw();
    platform::gfx().present();
  }
}
BENCHMARK(BM_FirstPicture)->Unit(benchmark::kMillisecond);

// From an opened display to a game ready for its first menu, with nothing
// cached from an earlier start.
void BM_LoadingSequence(benchmark::State& state) {
  headless();
  for (auto _ : state) {
    state.PauseTiming();
    destroyGlobals();
    textureCache.clear();
    fontCache.clear();
    createGlobals();
    state.ResumeTiming();
    startGame();
  }
}
BENCHMARK(BM_LoadingSequence)->Unit(benchmark::kMillisecond);

}  // namespace
