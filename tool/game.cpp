// Level designers' commands around the game screen: try one swap, let the
// bot play a level, take a picture of the game, play a level in a window.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Tool.h"
#include "board/AutoPlayer.h"
#include "board/TBomb.h"
#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TM3Pair.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "effects/TFlyingChain.h"
#include "effects/TParticle.h"
#include "game/ScratchGame.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "progress/TLevelSummary.h"
#include "progress/TProfile.h"

namespace {

bool parseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

// The level file handed to the game screen; null when it cannot be read.
// scratch::loadLevel turns away a missing file with its own line; a file
// that is there but cannot be read (a pipe, a device, no permission, too
// large) would load as an empty board, and is turned away here.
std::shared_ptr<TLevel> loadReadableLevel(const std::string& file) {
  if (platform::fileType(file) == platform::FileType::File && !toolCanRead(file)) return nullptr;
  return scratch::loadLevel(file);
}

// The game screen with a record of what the first match of a swap did.
class RecordingGame : public TMainGame {
 public:
  bool matched = false;
  int points = 0;
  std::vector<std::pair<int, int>> cells;
  int bombR = -1, bombC = -1;
  int shuffles = 0;

  void MatchChips(const ChipList& list) override {
    if (!matched) {
      matched = true;
      int scoreBefore = level ? level->score : 0;
      for (const ChipPtr& chip : list)
        if (chip->tile) cells.push_back({chip->tile->r, chip->tile->c});
      TMainGame::MatchChips(list);
      points = (level ? level->score : 0) - scoreBefore;
      return;
    }
    TMainGame::MatchChips(list);
  }
  void PutPowerUp(TTile* tile) override {
    if (!matched && tile && bombR < 0) {
      bombR = tile->r;
      bombC = tile->c;
    }
    TMainGame::PutPowerUp(tile);
  }
  void Shuffle() override {
    ++shuffles;
    TMainGame::Shuffle();
  }

  // The bot plays at full speed: only what runs inside the drawing (chips
  // turning into bombs, hint, flying chains, bombs, captions) is kept, not
  // the background, tiles, panel and sparks.
  bool lightDrawing = false;
  void draw() override {
    if (!lightDrawing) {
      TMainGame::draw();
      return;
    }
    _drawChips();
    _drawHint();
    UpdateFlyingChains();
    UpdateBombs();
    particles.clear();
    _drawCaptions();
  }
};

platform::HeadlessPlatform& headless() {
  toolUseHeadless();
  return static_cast<platform::HeadlessPlatform&>(platform::current());
}

// Makes the recording screen the game screen before anything else creates one.
RecordingGame& useRecordingGame() {
  static RecordingGame* game = nullptr;
  if (!game) {
    game = new RecordingGame();
    mainGame = game;
  }
  return *game;
}

int runSwap(const ToolArgs& args) {
  const char* usage = "swap FILE R1 C1 R2 C2";
  int r1, c1, r2, c2;
  if (args.size() != 5 || !parseInt(args[1], r1) || !parseInt(args[2], c1) || !parseInt(args[3], r2) ||
      !parseInt(args[4], c2))
    return toolUsage(usage);
  // The level path is taken before the working folder moves to the executable's.
  const std::string file = platform::absolutePath(args[0]);
  headless();
  RecordingGame& game = useRecordingGame();
  scratch::setupBoard();
  scratch::useScratchProfile(1, 0);
  auto level = loadReadableLevel(file);
  if (!level) return 1;
  game.SetData(level);
  delta = 1.0f;

  TTile* a = game.tileAt(r1, c1);
  TTile* b = game.tileAt(r2, c2);
  if (!game.TilesAreNeighbors(a, b)) {
    std::printf("refused\n");
    return 0;
  }
  game.SwapTiles(a, b);
  auto pairs = game.pairsList.items();
  if (pairs.empty()) {
    std::printf("refused\n");
    return 0;
  }
  // Run the pair to its match test: 20 frames there, then either the match or the way back.
  std::shared_ptr<TM3Pair> pair = pairs.front();
  for (int frame = 0; frame < 100 && !game.matched && pair->byloCheck == 0 && game.pairsList.count() > 0; ++frame)
    pair->update();
  if (!game.matched) {
    std::printf("no match\n");
    return 0;
  }
  std::string bomb = game.bombR >= 0 ? std::to_string(game.bombR) + "," + std::to_string(game.bombC) : "none";
  std::printf("match %d points %d bomb %s\n", static_cast<int>(game.cells.size()), game.points, bomb.c_str());
  std::string line = "cells";
  for (auto [r, c] : game.cells) line += " " + std::to_string(r) + "," + std::to_string(c);
  std::printf("%s\n", line.c_str());
  return 0;
}
ToolCommand swapCommand("swap", "swap FILE R1 C1 R2 C2", runSwap);

struct PlayOptions {
  std::string file;
  std::string out;
  unsigned seed = 1;
  bool seedGiven = false;
  bool powerUps = false;
  int maxMoves = 0;
  int frames = 0;
  int moves = 0;
  int questLevel = 0;
  int cash = 0;
  int powerUp = -1;
};

// Quest level of a file named like the quest's own levels, else 1.
int questLevelOf(const std::string& path) {
  auto at = path.rfind("level-");
  int n = 0;
  if (at != std::string::npos) {
    std::string rest = path.substr(at + 6);
    auto dot = rest.find('.');
    if (dot != std::string::npos && parseInt(rest.substr(0, dot), n) && n > 0) return n;
  }
  return 1;
}

std::string clockText(const TLevel& level) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", level.g * 60 + level.m, level.s);
  return buf;
}

// Sets up the screen, the profile and the level for a headless run.
bool startHeadlessRun(const PlayOptions& o, RecordingGame*& game) {
  headless();
  game = &useRecordingGame();
  platform::rng().seed(o.seed);
  scratch::setupGameScreen();
  scratch::useScratchProfile(o.questLevel > 0 ? o.questLevel : questLevelOf(o.file), o.cash);
  return loadReadableLevel(o.file) != nullptr;
}

int runAutoplay(const ToolArgs& args) {
  const char* usage = "autoplay FILE [--seed N] [--power-ups] [--max-moves M]";
  PlayOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    int v = 0;
    if (args[i] == "--seed" && i + 1 < args.size() && parseInt(args[i + 1], v)) {
      o.seed = static_cast<unsigned>(v);
      ++i;
    } else if (args[i] == "--power-ups") {
      o.powerUps = true;
    } else if (args[i] == "--max-moves" && i + 1 < args.size() && parseInt(args[i + 1], v)) {
      o.maxMoves = v;
      ++i;
    } else if (o.file.empty() && args[i].rfind("--", 0) != 0) {
      o.file = args[i];
    } else {
      return toolUsage(usage);
    }
  }
  if (o.file.empty()) return toolUsage(usage);
  o.file = platform::absolutePath(o.file);
  // Enough cash to try the power-ups when they are allowed.
  if (o.powerUps) o.cash = 100000;
  RecordingGame* game = nullptr;
  if (!startHeadlessRun(o, game)) return 1;

  AutoPlayer::Options bo;
  bo.powerUps = o.powerUps;
  bo.maxMoves = o.maxMoves;
  AutoPlayer bot(headless(), *game, bo);
  bot.attach();
  game->lightDrawing = true;
  // Nothing is looked at: no pixel needs drawing.
  headless().headlessGraphics().setDrawingEnabled(false);
  game->mainLoop();
  headless().headlessSystem().clearPollHooks();

  const TLevel& level = *game->level;
  bool won = game->state == TMainGame::kStateWin && !bot.gaveUp;
  std::printf("%s moves=%d clock=%s score=%d shuffles=%d\n", won ? "won" : "not won", bot.moves,
              clockText(level).c_str(), level.score, game->shuffles);
  return won ? 0 : 1;
}
ToolCommand autoplayCommand("autoplay", "autoplay FILE [--seed N] [--power-ups] [--max-moves M]", runAutoplay);

int runShot(const ToolArgs& args) {
  const char* usage = "shot FILE OUT.png [--seed N] [--frames F] [--moves K] [--power-up B]";
  PlayOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    int v = 0;
    if (args[i] == "--seed" && i + 1 < args.size() && parseInt(args[i + 1], v)) {
      o.seed = static_cast<unsigned>(v);
      ++i;
    } else if (args[i] == "--frames" && i + 1 < args.size() && parseInt(args[i + 1], v) && v >= 0) {
      o.frames = v;
      ++i;
    } else if (args[i] == "--moves" && i + 1 < args.size() && parseInt(args[i + 1], v) && v >= 0) {
      o.moves = v;
      ++i;
    } else if (args[i] == "--power-up" && i + 1 < args.size() && parseInt(args[i + 1], v) && v >= 0 && v < 4) {
      o.powerUp = v;
      ++i;
    } else if (args[i].rfind("--", 0) != 0 && o.file.empty()) {
      o.file = args[i];
    } else if (args[i].rfind("--", 0) != 0 && o.out.empty()) {
      o.out = args[i];
    } else {
      return toolUsage(usage);
    }
  }
  if (o.file.empty() || o.out.empty()) return toolUsage(usage);
  o.file = platform::absolutePath(o.file);
  o.out = platform::absolutePath(o.out);
  // A power-up is bought and paid from the scratch profile's cash, on a quest level that shows it.
  if (o.powerUp >= 0) {
    o.cash = 100000;
    o.questLevel = 100;
  }
  RecordingGame* game = nullptr;
  if (!startHeadlessRun(o, game)) return 1;

  AutoPlayer::Options bo;
  bo.stopAfterMoves = o.moves;
  AutoPlayer bot(headless(), *game, bo);
  // Frames are counted once the K-th move has been made (at once for K = 0).
  int startFrame = -1;
  bool saved = false;
  bool pressed = false;
  platform::PixelBuffer picture;
  auto& graphics = headless().headlessGraphics();
  bot.afterStep = [&](int) {
    if (saved) return;
    bool won = game->state == TMainGame::kStateWin;
    if (o.powerUp >= 0 && !pressed && bot.moves >= o.moves && game->state == TMainGame::kStateNormal &&
        game->fade == 0 && bot.boardAtRest()) {
      bot.pressPowerUp(o.powerUp);
      pressed = true;
      startFrame = graphics.framesPresented() + 5;
    }
    // With the button pressed, the mouse moves over the board to show what the power-up would hit.
    if (pressed && graphics.framesPresented() >= startFrame - 1) headless().setMouse(512, 396);
    if (startFrame < 0 && o.powerUp < 0 && (bot.moves >= o.moves || won))
      startFrame = graphics.framesPresented() + (o.moves > 0 && !won ? 3 : 0);
    if (startFrame < 0 || graphics.framesPresented() - startFrame < o.frames) return;
    // The frame shown last is gone by now (each frame starts cleared): draw it again.
    TEkran* shown = game;
    if (bot.inSummary && levelSummary) shown = levelSummary;
    shown->draw();
    picture = platform::gfx().readFrame();
    saved = true;
    for (TEkran* screen : {static_cast<TEkran*>(game), static_cast<TEkran*>(levelSummary)}) {
      if (!screen) continue;
      screen->fade = 1;
      screen->dFade = 1;
    }
  };
  bot.attach();
  game->mainLoop();
  headless().headlessSystem().clearPollHooks();
  if (!saved) picture = platform::gfx().readFrame();
  if (!platform::savePng(picture, o.out)) {
    std::fprintf(stderr, "marrowstone-tool: cannot write %s\n", o.out.c_str());
    return 1;
  }
  return 0;
}
ToolCommand shotCommand("shot", "shot FILE OUT.png [--seed N] [--frames F] [--moves K] [--power-up B]", runShot);

int runPlay(const ToolArgs& args) {
  const char* usage = "play FILE [--quest-level Q] [--cash C]";
  PlayOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    int v = 0;
    if (args[i] == "--quest-level" && i + 1 < args.size() && parseInt(args[i + 1], v) && v >= 0) {
      o.questLevel = v;
      ++i;
    } else if (args[i] == "--cash" && i + 1 < args.size() && parseInt(args[i + 1], v) && v >= 0) {
      o.cash = v;
      ++i;
    } else if (args[i].rfind("--", 0) != 0 && o.file.empty()) {
      o.file = args[i];
    } else {
      return toolUsage(usage);
    }
  }
  if (o.file.empty()) return toolUsage(usage);
  // The level path is taken before the working folder moves to the executable's.
  o.file = platform::absolutePath(o.file);

  static std::unique_ptr<platform::SdlPlatform> sdl = platform::SdlPlatform::create();
  if (!sdl) return 1;
  platform::install(sdl.get());
  if (const std::string folder = platform::executableFolder(); !folder.empty()) platform::changeFolder(folder);
  // Settings and the throw-away profile stay in a scratch folder, never the player's.
  std::string scratchFolder = "/tmp/marrowstone-play-XXXXXX";
  if (!::mkdtemp(scratchFolder.data())) return 1;
  dataPath = scratchFolder + "/" + gameName;
  platform::createFolders(dataPath + "/data");
  platform::rng().seed(static_cast<std::uint32_t>(platform::sys().millisecs()));
  platform::gfx().openDisplay(1024, 768, false);
  platform::gfx().setTitle("Marrowstone - " + o.file);
  cheats = 1;  // the developer keys help when trying a level
  scratch::setupGameScreen();
  scratch::useScratchProfile(o.questLevel > 0 ? o.questLevel : questLevelOf(o.file), o.cash);
  if (!loadReadableLevel(o.file)) return 1;
  int code = mainGame->mainLoop();
  const TLevel& level = *mainGame->level;
  std::printf("%s clock=%s score=%d\n", code == screen::kQuestNextLevel || code == screen::kStory ? "won" : "left",
              clockText(level).c_str(), level.score);
  std::error_code ec;
  std::filesystem::remove_all(scratchFolder, ec);
  return 0;
}
ToolCommand playCommand("play", "play FILE [--quest-level Q] [--cash C]", runPlay);

}  // namespace
