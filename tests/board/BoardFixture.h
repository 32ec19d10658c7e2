#pragma once
// A headless board for tests: a small chip catalogue, empty effect lists,
// one frame = delta 1 and about 16.7 ms on the virtual clock, and levels
// written inline as text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "board/TChip.h"
#include "board/TFantom.h"
#include "board/TLevel.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "effects/TCaption.h"
#include "effects/TFlyingChain.h"
#include "effects/TFlyingChip.h"
#include "effects/TParticle.h"
#include "formats/TRCMFile.h"
#include "support/HeadlessPlatformFixture.h"
#include "util/Log.h"

namespace board_test {

// Ordinary kinds 1 to 5 and the bomb; no pictures, so nothing is drawn.
inline const char* const kCatalogue =
    "chips {\n\ti = 6\n"
    "\tchip1 {\n\t\tid = 1\n\t\trgb = 200, 20, 40\n\t}\n"
    "\tchip2 {\n\t\tid = 2\n\t\trgb = 250, 120, 20\n\t}\n"
    "\tchip3 {\n\t\tid = 3\n\t\trgb = 250, 220, 40\n\t}\n"
    "\tchip4 {\n\t\tid = 4\n\t\trgb = 80, 250, 60\n\t}\n"
    "\tchip5 {\n\t\tid = 5\n\t\trgb = 70, 130, 250\n\t}\n"
    "\tchip6 {\n\t\tid = 101\n\t\trgb = 250, 120, 30\n\t}\n"
    "}\n";

// The parts of a level file; each row is the text after "rowN = ".
struct LevelSpec {
  std::vector<std::string> tiles;
  std::vector<std::string> chips;
  std::vector<std::string> chains;  // empty: no chain section
  std::string available = "1 2 3";
  std::string goals = "0 0 0";
  static constexpr int kCountCols = -999999;
  int cols = kCountCols;  // by default the values of the first tile row
  std::string time = "0, 0, 0";
  int tilesAtStart = 0;
};

inline std::string levelText(const LevelSpec& spec) {
  int cols = spec.cols;
  if (cols == LevelSpec::kCountCols) {
    cols = spec.tiles.empty() ? 0 : 1;
    for (char ch : spec.tiles.empty() ? std::string() : spec.tiles[0])
      if (ch == ',') ++cols;
  }
  std::string t = "level {\n\n\tdata {\n";
  t += "\t\tsize = " + std::to_string(spec.tiles.size()) + ", " + std::to_string(cols) + "\n";
  t += "\t\tbackground = \"BG1_city\"\n\t\ttime = " + spec.time + "\n";
  t += "\t\ttilesAtStart = " + std::to_string(spec.tilesAtStart) + "\n";
  t += "\t\tavailableChips = \"" + spec.available + "\"\n\t\ttoCollect = \"" + spec.goals + "\"\n\t}\n\n";
  auto section = [&t](const std::string& name, const std::vector<std::string>& rows, const std::string& head) {
    t += "\t" + name + " {\n" + head;
    for (std::size_t i = 0; i < rows.size(); ++i) t += "\t\trow" + std::to_string(i) + " = " + rows[i] + "\n";
    t += "\t}\n\n";
  };
  section("tile", spec.tiles, "");
  section("chips", spec.chips, "");
  if (!spec.chains.empty()) section("chains", spec.chains, "\t\tisChain = 1\n");
  t += "}\n\n";
  return t;
}

// Remembers the ids of the sounds the board asks for instead of playing them.
class SoundLog : public TGlobalSnd {
 public:
  using TGlobalSnd::playMySound;
  void playMySound(const std::string& soundId) override { played.push_back(soundId); }
  int count(const std::string& soundId) const {
    int n = 0;
    for (const auto& p : played) n += p == soundId ? 1 : 0;
    return n;
  }
  std::vector<std::string> played;
};

class BoardTest : public testing_support::HeadlessPlatformFixture {
 protected:
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    savedDelta_ = delta;
    delta = 1.0f;
    savedSnd_ = globalSnd;
    globalSnd = &sounds;
    clearEffects();
    TRCMFile catalogue;
    catalogue.LoadFromText(kCatalogue);
    logs::LogCapture logged;  // "names no picture" lines
    LoadChipsFrom(catalogue);
    logged.take();
  }

  void TearDown() override {
    clearEffects();
    chipTypes.clear();
    globalSnd = savedSnd_;
    delta = savedDelta_;
    HeadlessPlatformFixture::TearDown();
  }

  static void clearEffects() {
    particles.clear();
    fantoms.clear();
    flyingChips.clear();
    flyingChains.clear();
    captions.clear();
  }

  SoundLog sounds;

  static int now() { return platform::now(); }
  void advance(int ms) { hsys().delay(ms); }
  // One 60 Hz frame on the clock (frames alternate 16 and 17 ms).
  void nextFrame() { advance((frame_++ % 3 == 2) ? 16 : 17); }

  std::shared_ptr<TLevel> levelFrom(const std::string& text) {
    TRCMFile file;
    file.LoadFromText(text);
    auto level = std::make_shared<TLevel>();
    level->LoadFrom(file);
    return level;
  }
  std::shared_ptr<TLevel> levelFrom(const LevelSpec& spec) { return levelFrom(levelText(spec)); }

  // A board of plain tiles, every cell holding a chip of kind 1..5 in turn
  // so that nothing matches.
  std::shared_ptr<TLevel> plainBoard(int rows, int cols) {
    LevelSpec spec;
    for (int i = 0; i < rows; ++i) {
      std::string tiles, chips;
      for (int j = 0; j < cols; ++j) {
        tiles += (j ? ", " : "") + std::string("1");
        chips += (j ? ", " : "") + std::to_string(1 + (i * 2 + j) % 5);
      }
      spec.tiles.push_back(tiles);
      spec.chips.push_back(chips);
    }
    return levelFrom(spec);
  }

 private:
  float savedDelta_ = 1.0f;
  TGlobalSnd* savedSnd_ = nullptr;
  int frame_ = 0;
};

}  // namespace board_test
