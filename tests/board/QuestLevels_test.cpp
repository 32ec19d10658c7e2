// The quest's own level files, as they are kept in the repository: each
// loads without a word from the loader, is written back byte for byte,
// fits the screen and has a board of its own.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/TLevel.h"
#include "board/TTile.h"
#include "platform/Files.h"
#include "util/Log.h"

namespace board_test {
namespace {

const std::string kLevels = std::string(MARROWSTONE_SOURCE_DIR) + "/assets/data/levels/";

// The top panel's goal counters reach down to y 114; the power-up buttons
// stand from y 652 on (their pictures are 116 pixels high).
constexpr int kPanelBottom = 114;
constexpr int kButtonsTop = 652;

class QuestLevels : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // The game's own catalogue instead of the fixture's five kinds.
    auto text = platform::readText(std::string(MARROWSTONE_SOURCE_DIR) + "/assets/data/chips.txt");
    ASSERT_TRUE(text);
    TRCMFile catalogue;
    catalogue.LoadFromText(*text);
    logs::LogCapture logged;  // "names no picture" lines
    LoadChipsFrom(catalogue);
    logged.take();
    for (int n = 1; platform::fileType(file(n)) == platform::FileType::File; ++n) count_ = n;
  }

  static std::string file(int n) { return kLevels + "level-" + std::to_string(n) + ".txt"; }

  int count_ = 0;
  testing_support::TempFolder scratch_;
};

TEST_F(QuestLevels, EveryLevelLoadsSilentlyAndIsWrittenBackByteForByte) {
  ASSERT_EQ(count_, 100) << "the quest has 100 levels";
  for (int n = 1; n <= count_; ++n) {
    SCOPED_TRACE(file(n));
    logs::LogCapture logged;
    auto level = CreateLevel(file(n));
    EXPECT_EQ(logged.take(), "");
    const std::string copy = scratch_.file("level.txt");
    level->Save(copy);
    EXPECT_EQ(platform::readText(copy), platform::readText(file(n)));
  }
}

TEST_F(QuestLevels, EveryBoardFitsBetweenThePanelAndTheButtonsAndIsItsOwn) {
  std::map<std::string, int> layouts;
  for (int n = 1; n <= count_; ++n) {
    SCOPED_TRACE(file(n));
    logs::LogCapture logged;
    auto level = CreateLevel(file(n));
    logged.take();
    EXPECT_GT(396 - level->height / 2, kPanelBottom);
    EXPECT_LT(396 + level->height / 2, kButtonsTop);
    EXPECT_LE(level->width, 14 * 48);
    // Chips have to come from somewhere, and something has to be asked for.
    EXPECT_FALSE(level->creators.empty());
    int goals = 0;
    for (const auto& chip : level->availableChips) goals += chip->Collect;
    EXPECT_GT(level->tilesAtStart + goals, 0);

    std::string layout = std::to_string(level->rows) + "x" + std::to_string(level->cols) + ":";
    for (const auto& line : level->tile)
      for (const auto& t : line) layout += static_cast<char>('0' + t->id);
    auto [at, fresh] = layouts.emplace(layout, n);
    EXPECT_TRUE(fresh) << "same tiles as level " << at->second;
  }
}

}  // namespace
}  // namespace board_test
