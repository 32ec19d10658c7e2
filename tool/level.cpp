// Level files for level designers: what the game makes of a level file
// (size, layout, creators, goals), resaving it, and a picture of its board.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Tool.h"
#include "board/BoardDrawing.h"
#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TTile.h"
#include "effects/BoardPicture.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

const char* const kLevelUsage = "level FILE [--resave OUT]";
const char* const kShotUsage = "shot-level FILE OUT.png [--mini] [--at N]";

// Paths given on the command line are relative to where the tool was
// started, not to the resource folder it moves into.
std::string fromStartFolder(const std::string& path) { return platform::absolutePath(path); }

void printLevel(const TLevel& level) {
  std::printf("size %d %d\n", level.rows, level.cols);
  std::printf("origin %d %d\n", level.drawX, level.drawY);
  std::printf("creators");
  for (const auto& t : level.creators) std::printf(" %d,%d", t->r, t->c);
  std::printf("\ntilesAtStart %d\n", level.tilesAtStart);
  std::printf("chips");
  for (const auto& chip : level.availableChips) std::printf(" %d:%d", chip->id, chip->Collect);
  std::printf("\ncounters");
  for (std::size_t k = 0; k < level.availableChips.size(); ++k) std::printf(" %d", level.CounterX(static_cast<int>(k)));
  std::printf("\n");
}

int runLevel(const ToolArgs& args) {
  std::string file, out;
  if (args.size() == 1) {
    file = args[0];
  } else if (args.size() == 3 && args[1] == "--resave") {
    file = args[0];
    out = args[2];
  } else {
    return toolUsage(kLevelUsage);
  }
  if (!toolCanRead(file)) return 1;
  file = fromStartFolder(file);
  if (!out.empty()) out = fromStartFolder(out);
  toolUseHeadless();
  LoadChips();
  auto level = CreateLevel(file);
  printLevel(*level);
  if (!out.empty() && level->Save(out) != 0) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

// The board on a plain night-blue ground, drawn as the game screen draws it.
void drawBoard(TLevel& level) {
  auto& g = platform::gfx();
  g.cls();
  g.setColor(27, 22, 51);
  g.setAlpha(1);
  g.drawRect(0, 0, 1024, 768);
  DrawBoard(level);
}

int runShotLevel(const ToolArgs& args) {
  if (args.size() < 2) return toolUsage(kShotUsage);
  bool mini = false;
  int at = 0;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--mini") {
      mini = true;
    } else if (args[i] == "--at" && i + 1 < args.size()) {
      char* end = nullptr;
      at = static_cast<int>(std::strtol(args[++i].c_str(), &end, 10));
      if (*end != '\0' || at < 1) return toolUsage(kShotUsage);
    } else {
      return toolUsage(kShotUsage);
    }
  }
  if (!toolCanRead(args[0])) return 1;
  const std::string file = fromStartFolder(args[0]);
  const std::string out = fromStartFolder(args[1]);
  // The map list, stories and tips are drawn as their screens show them.
  if (const int code = shotQuestFile(file, out, mini, at); code >= 0) return code;
  toolUseHeadless();
  LoadChips();
  LoadTileImages();
  chainImage = LoadBoardPicture("gfx/tiles/chain.png", platform::kImageFiltered | platform::kImageMipmapped);
  auto level = CreateLevel(file);
  drawBoard(*level);
  if (!platform::savePng(platform::gfx().readFrame(), out)) {
    std::fprintf(stderr, "marrowstone-tool: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

ToolCommand levelCommand("level", kLevelUsage, runLevel);
ToolCommand shotLevelCommand("shot-level", kShotUsage, runShotLevel);

}  // namespace
