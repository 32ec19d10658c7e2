// marrowstone-tool quest-report: the bot plays a run of quest levels for a
// few seeds and prints, level by level, what the board asks for and what it
// took to win it, and the cash a player would hold by then. The designers
// tune the quest's curve and its power-up prices with it.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "Tool.h"
#include "board/AutoPlayer.h"
#include "board/TBomb.h"
#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "effects/TFlyingChain.h"
#include "effects/TParticle.h"
#include "game/ScratchGame.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "progress/TProfile.h"

namespace {

const char* const kUsage = "quest-report GAMEDIR [--seeds N] [--from A] [--to B] [--power-ups]";

// A level the bot has not won in this much play is reported as lost; it is
// far past the point where the time bonus runs out.
constexpr int kGiveUpSeconds = 20 * 60;

bool parseCount(const std::string& text, int& out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 6) return false;
  out = std::stoi(text);
  return true;
}

// The stage of the quest a level belongs to: the stories start stages 2..10
// at levels 11, 21, 31, 41, 50, 61, 73, 78 and 86.
int stageOf(int level) {
  static const int kStarts[] = {1, 11, 21, 31, 41, 50, 61, 73, 78, 86};
  int stage = 0;
  for (int start : kStarts)
    if (level >= start) ++stage;
  return stage;
}

// The game screen with only the drawing that moves the game on: chips that
// turn into bombs, flying chains and bombs, captions. Walking the
// backgrounds, tiles, panel and sparks would cost the run much of its time.
class QuestGame : public TMainGame {
 public:
  void draw() override {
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

// What a level file asks of the player, as the game loads it.
struct LevelFacts {
  int rows = 0, cols = 0, kinds = 0, marks = 0, chains = 0, goals = 0;
};

LevelFacts factsOf(const TLevel& level) {
  LevelFacts f;
  f.rows = level.rows;
  f.cols = level.cols;
  f.kinds = static_cast<int>(level.availableChips.size());
  f.marks = level.tilesAtStart;
  for (const auto& chip : level.availableChips) f.goals += chip->Collect;
  for (const auto& line : level.tile)
    for (const auto& t : line) f.chains += t->id != 0 && t->chain != 0;
  return f;
}

// A player's standing between two levels: what one seed's run carries on.
struct Purse {
  int cash = 0;
  int unlocked[4] = {0, 0, 0, 0};
};

struct Run {
  bool won = false;
  int moves = 0;
  int seconds = 0;
  int powerUps = 0;  // bought uses
};

// The middle value; for an even count the mean of the two middle values,
// rounded down.
int median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string clockText(int seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
  return buf;
}

Run playOnce(QuestGame& game, const std::string& file, int questLevel, unsigned seed, bool powerUps, Purse& purse) {
  Run run;
  platform::rng().seed(seed);
  TProfile* profile = scratch::useScratchProfile(questLevel, purse.cash);
  for (int i = 0; i < 4; ++i) profile->unlockedPowerUp[i] = purse.unlocked[i];
  if (!scratch::loadLevel(file)) return run;

  AutoPlayer::Options options;
  options.powerUps = powerUps;
  options.maxSeconds = kGiveUpSeconds;
  AutoPlayer bot(headless(), game, options);
  bot.attach();
  game.mainLoop();
  headless().headlessSystem().clearPollHooks();

  const TLevel& level = *game.level;
  run.won = game.state == TMainGame::kStateWin && !bot.gaveUp;
  run.moves = bot.moves;
  run.powerUps = bot.powerUpsUsed;
  run.seconds = (level.g * 60 + level.m) * 60 + level.s;
  // The profile has seen what the game credits: every point as it was
  // scored, the summary's score and time bonus, and what was spent.
  purse.cash = currentProfile->cash;
  for (int i = 0; i < 4; ++i) purse.unlocked[i] = currentProfile->unlockedPowerUp[i];
  return run;
}

int runQuestReport(const ToolArgs& args) {
  std::string dir;
  int seeds = 5, from = 1, to = 100;
  bool toGiven = false, powerUps = false;
  for (size_t i = 0; i < args.size(); ++i) {
    int v = 0;
    const bool hasValue = i + 1 < args.size() && parseCount(args[i + 1], v);
    if (args[i] == "--seeds" && hasValue && v > 0) {
      seeds = v;
      ++i;
    } else if (args[i] == "--from" && hasValue && v > 0) {
      from = v;
      ++i;
    } else if (args[i] == "--to" && hasValue && v > 0) {
      to = v;
      toGiven = true;
      ++i;
    } else if (args[i] == "--power-ups") {
      powerUps = true;
    } else if (dir.empty() && args[i].rfind("--", 0) != 0) {
      dir = args[i];
    } else {
      return toolUsage(kUsage);
    }
  }
  if (dir.empty() || from > to) return toolUsage(kUsage);
  // The folder is taken from where the command was given, before the tool
  // moves beside its executable; the game then reads everything from it.
  dir = platform::absolutePath(dir);
  if (dir.back() != '/') dir += '/';
  auto levelFile = [&](int n) { return dir + "data/levels/level-" + std::to_string(n) + ".txt"; };
  if (!toGiven) {
    // Up to the last level of the quest that is there.
    to = from - 1;
    while (platform::fileType(levelFile(to + 1)) == platform::FileType::File) ++to;
    if (to < from) {
      std::fprintf(stderr, "marrowstone-tool: no level file %s\n", levelFile(from).c_str());
      return 1;
    }
  }

  headless();
  gameDir = dir;
  auto* game = new QuestGame();  // the game screen lives as long as the process
  mainGame = game;
  scratch::setupGameScreen();
  // The bot plays without looking: no pixel is drawn.
  headless().headlessGraphics().setDrawingEnabled(false);

  std::vector<Purse> purses(static_cast<size_t>(seeds));
  int wonAll = 0, runsAll = 0;
  for (int n = from; n <= to; ++n) {
    const std::string file = levelFile(n);
    if (platform::fileType(file) != platform::FileType::File) {
      std::printf("level %d missing %s\n", n, file.c_str());
      runsAll += seeds;
      continue;
    }
    // One that is there but cannot be read would load as an empty board,
    // won at once; it is counted as lost.
    if (!toolCanRead(file)) {
      std::printf("level %d unreadable %s\n", n, file.c_str());
      runsAll += seeds;
      continue;
    }
    const LevelFacts facts = factsOf(*CreateLevel(file));
    std::vector<int> moves, clocks, cash;
    int won = 0, powerUpsUsed = 0;
    const std::clock_t cpuStart = std::clock();
    for (int s = 1; s <= seeds; ++s) {
      Purse& purse = purses[static_cast<size_t>(s - 1)];
      const Run run = playOnce(*game, file, n, static_cast<unsigned>(s), powerUps, purse);
      won += run.won;
      powerUpsUsed += run.powerUps;
      moves.push_back(run.moves);
      clocks.push_back(run.seconds);
      cash.push_back(purse.cash);
    }
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    wonAll += won;
    runsAll += seeds;
    std::printf(
        "level %d stage %d size %dx%d kinds %d marks %d chains %d goals %d moves %d/%d/%d clock %s won %d/%d cash %d\n",
        n, stageOf(n), facts.rows, facts.cols, facts.kinds, facts.marks, facts.chains, facts.goals, median(moves),
        *std::min_element(moves.begin(), moves.end()), *std::max_element(moves.begin(), moves.end()),
        clockText(median(clocks)).c_str(), won, seeds, median(cash));
    std::fflush(stdout);
    // The bot's cost, for keeping the full run affordable, and its shopping;
    // not part of the report.
    std::fprintf(stderr, "level %d: %.2f s of CPU per run, %d power-up uses\n", n, cpu / seeds, powerUpsUsed);
  }
  std::printf("won %d of %d\n", wonAll, runsAll);
  return wonAll == runsAll ? 0 : 1;
}

ToolCommand questReportCommand("quest-report", kUsage, runQuestReport);

}  // namespace
