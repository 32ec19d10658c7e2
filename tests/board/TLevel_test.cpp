/*
 * Tests TLevel, the board model built from a level file. It covers screen layout, creator tiles
 * that feed columns, goal counters and collection, the time bonus and random refill chips. It also
 * covers saving and reloading, and how damaged files become a bounded board with a logged
 * diagnostic. Levels come from BoardTest's plainBoard, from levelFrom with a LevelSpec or raw
 * text, and from CreateLevel for files on disk. Save writes the text that CreateLevel reads back.
 */
#include "board/TLevel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "board/BoardFixture.h"
#include "platform/Files.h"
#include "util/Log.h"

namespace board_test {
namespace {

class TLevelTest : public BoardTest {};

// Lists the creator tiles as " r,c" pairs in the order level.creators holds them, so one string
// comparison checks both membership and order.
std::string creatorsOf(const TLevel& level) {
  std::string out;
  for (const auto& t : level.creators) out += " " + std::to_string(t->r) + "," + std::to_string(t->c);
  return out;
}

TEST_F(TLevelTest, EightByEightBoardIsCentredOnTheGrid) {
  auto level = plainBoard(8, 8);
  EXPECT_EQ(level->width, 384);
  EXPECT_EQ(level->height, 384);
  // 8 x 48 = 384 px each way. A first centre at (344, 228) puts the corners at (320, 204) and
  // (704, 588), so the board's centre is (512, 396).
  EXPECT_EQ(level->tile[0][0]->drawX, 344);
  EXPECT_EQ(level->tile[0][0]->drawY, 228);
  // Tiles are drawn around their centres: the outer edge.
  EXPECT_EQ(level->tile[0][0]->drawX - 24, 320);
  EXPECT_EQ(level->tile[0][0]->drawY - 24, 204);
  EXPECT_EQ(level->tile[7][7]->drawX + 24, 704);
  EXPECT_EQ(level->tile[7][7]->drawY + 24, 588);
  EXPECT_EQ(level->tile[3][5]->r, 3);
  EXPECT_EQ(level->tile[3][5]->c, 5);
  EXPECT_EQ(level->tile[3][5]->level, level.get());
  ASSERT_TRUE(level->tile[3][5]->chip);
  EXPECT_EQ(level->tile[3][5]->chip->tile, level->tile[3][5].get());
  EXPECT_EQ(level->GetAllChipsList().size(), 64u);
}

TEST_F(TLevelTest, CreatorsFeedEveryColumnSectionFromItsTop) {
  LevelSpec spec;
  spec.tiles = {"0, 1, 1, 0", "1, 0, 1, 1", "1, 1, 1, 0", "1, 0, 1, 1"};
  spec.chips = {"0, 0, 0, 0", "0, 0, 0, 0", "0, 0, 0, 0", "0, 0, 0, 0"};
  auto level = levelFrom(spec);
  // Column 0: hole at the top; column 1: holes in the middle; column 3:
  // sections below each hole.
  EXPECT_EQ(creatorsOf(*level), " 1,0 0,1 0,2 1,3 2,1 3,3");
  for (const auto& t : level->creators) EXPECT_EQ(t->isCreator, 1);
  EXPECT_EQ(level->tile[2][0]->isCreator, 0);

  LevelSpec oneRow;
  oneRow.tiles = {"1, 1, 1"};
  oneRow.chips = {"1, 2, 3"};
  // A single row whose every tile already holds a chip is expected to get no creators at all.
  EXPECT_TRUE(levelFrom(oneRow)->creators.empty());
}

TEST_F(TLevelTest, GoalsAndCounterPositions) {
  LevelSpec spec;
  spec.tiles = {"1, 1, 1"};
  spec.chips = {"0, 0, 0"};
  spec.available = "3 5 1";
  // Only two goals for three kinds: the missing third reads as 0, like the explicit 0, and a zero
  // goal gives collectA 0 where a live goal gives 1.
  spec.goals = "10 0";
  auto level = levelFrom(spec);
  ASSERT_EQ(level->availableChips.size(), 3u);
  EXPECT_EQ(level->availableChips[0]->id, 3);
  EXPECT_EQ(level->availableChips[0]->Collect, 10);
  EXPECT_FLOAT_EQ(level->availableChips[0]->collectA, 1.0f);
  EXPECT_EQ(level->availableChips[1]->Collect, 0);
  EXPECT_FLOAT_EQ(level->availableChips[1]->collectA, 0.0f);
  EXPECT_EQ(level->availableChips[2]->Collect, 0);
  EXPECT_FLOAT_EQ(level->availableChips[2]->collectA, 0.0f);
  // The counters sit 50 px apart, starting at x 456.
  EXPECT_EQ(level->CounterX(0), 456);
  EXPECT_EQ(level->CounterX(1), 506);
  EXPECT_EQ(level->CounterX(2), 556);

  auto three = GetChip(3);
  auto target = level->ChipIsOneOfAvailables(*three);
  ASSERT_TRUE(target);
  EXPECT_FLOAT_EQ(target->x, 456);
  EXPECT_FLOAT_EQ(target->y, 40);
  // Kind 5 is available but has goal 0, and kind 2 is not in the list, so neither has a target.
  EXPECT_FALSE(level->ChipIsOneOfAvailables(*GetChip(5)));  // no goal
  EXPECT_FALSE(level->ChipIsOneOfAvailables(*GetChip(2)));  // not available

  // Collected chips count down to 0 and no further; a met goal has no target.
  for (int i = 0; i < 12; ++i) level->AddCollect(*three);
  EXPECT_EQ(level->availableChips[0]->Collect, 0);
  EXPECT_FALSE(level->ChipIsOneOfAvailables(*three));
}

TEST_F(TLevelTest, CollectedChipCountsOnTheCounterItFlewTo) {
  // The same kind listed twice, the first one without a goal: chips fly to
  // the second counter, so that is the one that counts down.
  LevelSpec spec;
  spec.tiles = {"1, 1, 1"};
  spec.chips = {"0, 0, 0"};
  spec.available = "2 2";
  spec.goals = "0 2";
  auto level = levelFrom(spec);
  auto two = GetChip(2);
  auto target = level->ChipIsOneOfAvailables(*two);
  ASSERT_TRUE(target);
  // The kind is found at both list entries, but the target is the entry whose goal is still open.
  EXPECT_FLOAT_EQ(target->x, static_cast<float>(level->CounterX(1)));
  level->AddCollect(*two);
  level->AddCollect(*two);
  EXPECT_EQ(level->availableChips[1]->Collect, 0);
}

TEST_F(TLevelTest, TimeBonusByMinutesPlayed) {
  struct Case {
    int g, m, s, bonus;
  };
  // The bonus steps by whole minutes: under 1 minute gives 5000, then 2000, 1000, 500, 250, 100,
  // 50 and 10, and from 8 minutes 0. Any nonzero g also gives 0, even with m at 3.
  const Case cases[] = {{0, 0, 0, 5000}, {0, 0, 59, 5000}, {0, 1, 59, 2000}, {0, 2, 59, 1000}, {0, 3, 0, 500},
                        {0, 4, 30, 250}, {0, 5, 0, 100},   {0, 6, 0, 50},    {0, 7, 59, 10},   {0, 8, 0, 0},
                        {0, 59, 59, 0},  {1, 0, 0, 0},     {2, 3, 0, 0}};
  TLevel level;
  for (const Case& c : cases) {
    level.g = c.g;
    level.m = c.m;
    level.s = c.s;
    EXPECT_EQ(level.CountTimeBonus(), c.bonus) << c.g << ":" << c.m << ":" << c.s;
  }
}

TEST_F(TLevelTest, MarkedTilesAreCountedUnlessTheFileSaysSo) {
  LevelSpec spec;
  spec.tiles = {"2, 1, 2", "0, 2, 1"};
  spec.chips = {"1, 2, 3", "0, 1, 2"};
  // Tiles with id 2 are counted when the spec gives no count: three in this grid.
  EXPECT_EQ(levelFrom(spec)->tilesAtStart, 3);
  spec.tilesAtStart = 7;  // a saved level keeps the count it started with
  EXPECT_EQ(levelFrom(spec)->tilesAtStart, 7);
}

TEST_F(TLevelTest, RandomChipsAreCopiesOfTheAvailableKindsWithoutGoals) {
  LevelSpec spec;
  spec.tiles = {"1"};
  spec.chips = {"0"};
  spec.available = "2 4";
  spec.goals = "5 5";
  auto level = levelFrom(spec);
  // Indexed by chip id, so ids up to 5 fit.
  bool seen[6] = {};
  for (int i = 0; i < 200; ++i) {
    auto chip = level->GetRandomChip();
    ASSERT_TRUE(chip);
    ASSERT_TRUE(chip->id == 2 || chip->id == 4);
    EXPECT_EQ(chip->Collect, 0);
    // Each call returns a new chip, never the entry held in availableChips, and it has Collect 0
    // even though both goals are 5.
    EXPECT_NE(chip, level->availableChips[chip->id == 2 ? 0 : 1]);
    seen[chip->id] = true;
  }
  EXPECT_TRUE(seen[2] && seen[4]);

  TLevel empty;
  // A default-constructed level has no available kinds, so there is nothing to copy.
  EXPECT_EQ(empty.GetRandomChip(), nullptr);
}

TEST_F(TLevelTest, ResetBlaskCancelsPendingFlashes) {
  auto level = plainBoard(2, 2);
  level->tile[1][1]->blaskTime = now() + 300;
  level->ResetBlask();
  // The level's own blaskTime moves 4000 ms ahead, and every tile's pending time is cleared to 0.
  EXPECT_EQ(level->blaskTime, now() + 4000);
  for (auto& line : level->tile)
    for (auto& t : line) EXPECT_EQ(t->blaskTime, 0);
}

TEST_F(TLevelTest, SavedLevelInProgressReloadsToTheSameBoard) {
  LevelSpec spec;
  spec.tiles = {"0, 1, 2, 1", "1, 2, 2, 1", "1, 1, 1, 0"};
  spec.chips = {"0, 1, 2, 3", "2, 3, 1, 2", "3, 101, 2, 0"};
  spec.chains = {"0, 1, 0, 0", "0, 0, 1, 1", "1, 0, 0, 0"};
  spec.available = "1 2 3";
  spec.goals = "4 0 9";
  auto level = levelFrom(spec);

  // Play a little: a mark cleared, a chip gone, a chain broken, goals
  // partly met, time passed.
  level->tile[0][2]->id = 1;
  level->tile[1][0]->chip.reset();
  level->tile[1][2]->chain = 0;
  level->AddCollect(*GetChip(1));
  level->AddCollect(*GetChip(3));
  level->g = 0;
  level->m = 3;
  level->s = 7;

  testing_support::TempFolder folder;
  const std::string path = folder.file("level.txt");
  level->Save(path);
  auto again = CreateLevel(path);

  ASSERT_EQ(again->rows, 3);
  ASSERT_EQ(again->cols, 4);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      const TTile& a = *level->tile[i][j];
      const TTile& b = *again->tile[i][j];
      EXPECT_EQ(a.id, b.id) << i << "," << j;
      EXPECT_EQ(a.chain, b.chain) << i << "," << j;
      EXPECT_EQ(a.chip ? a.chip->id : 0, b.chip ? b.chip->id : 0) << i << "," << j;
    }
  }
  ASSERT_EQ(again->availableChips.size(), 3u);
  // Goals 4 and 9, each less one collection, reload as 3 and 8. The zero goal for kind 2 reloads
  // as 0 with collectA 0.
  EXPECT_EQ(again->availableChips[0]->Collect, 3);
  EXPECT_EQ(again->availableChips[1]->Collect, 0);
  EXPECT_FLOAT_EQ(again->availableChips[1]->collectA, 0.0f);
  EXPECT_EQ(again->availableChips[2]->Collect, 8);
  EXPECT_EQ(again->m, 3);
  EXPECT_EQ(again->s, 7);
  EXPECT_EQ(again->tilesAtStart, level->tilesAtStart);
  // The background is checked by its literal value, the same one SavedFileLayout shows in the
  // written file.
  EXPECT_EQ(again->backgroundUrl, "BG1_city");
}

TEST_F(TLevelTest, SavedFileLayout) {
  LevelSpec spec;
  spec.tiles = {"1, 2", "0, 1"};
  spec.chips = {"3, 1", "0, 2"};
  spec.available = "1 2 3";
  spec.goals = "5";
  spec.time = "0, 1, 2";
  auto level = levelFrom(spec);
  testing_support::TempFolder folder;
  level->Save(folder.file("out.txt"));
  auto text = platform::readText(folder.file("out.txt"));
  ASSERT_TRUE(text);
  // A short toCollect list is padded with one 0 per remaining available kind, so "5" becomes "5 0
  // 0". tilesAtStart counts the single id-2 tile, and a chains block with isChain = 1 is written
  // even though the spec had no chains.
  EXPECT_EQ(*text,
            "level {\n\n"
            "\tdata {\n"
            "\t\tsize = 2, 2\n"
            "\t\tbackground = \"BG1_city\"\n"
            "\t\ttime = 0, 1, 2\n"
            "\t\ttilesAtStart = 1\n"
            "\t\tavailableChips = \"1 2 3\"\n"
            "\t\ttoCollect = \"5 0 0\"\n"
            "\t}\n\n"
            "\ttile {\n"
            "\t\trow0 = 1, 2\n"
            "\t\trow1 = 0, 1\n"
            "\t}\n\n"
            "\tchips {\n"
            "\t\trow0 = 3, 1\n"
            "\t\trow1 = 0, 2\n"
            "\t}\n\n"
            "\tchains {\n"
            "\t\tisChain = 1\n"
            "\t\trow0 = 0, 0\n"
            "\t\trow1 = 0, 0\n"
            "\t}\n\n"
            "}\n\n");
}

TEST_F(TLevelTest, MutatedLevelFilesNeverBreakTheBoard) {
  LevelSpec base;
  base.tiles = {"0, 1, 2, 1", "1, 2, 2, 1", "1, 1, 1, 0"};
  base.chips = {"0, 1, 2, 3", "2, 3, 1, 2", "3, 101, 2, 0"};
  base.chains = {"0, 1, 0, 0", "0, 0, 1, 1", "1, 0, 0, 0"};
  const std::string text = levelText(base);
  // Replacement fragments: signs, an overlong number, non-numeric values, and stray separators,
  // braces, quotes and line breaks.
  const char* const pieces[] = {"-", "9", "99999999999", "-7", ",", "\n", "=", "{", "}", "\"", " ", "nan", "1e30"};
  // A fixed seed, so every run tries the same 120 damaged files.
  std::mt19937 random(2024);
  testing_support::TempFolder folder;
  logs::LogCapture logged;
  for (int round = 0; round < 120; ++round) {
    std::string damaged = text;
    for (int cuts = 0; cuts < 4; ++cuts) {
      // Each cut replaces 0 to 3 characters at a random spot with one fragment; a length of 0
      // inserts instead.
      std::size_t at = random() % damaged.size();
      std::size_t len = random() % 4;
      damaged.replace(at, len, pieces[random() % std::size(pieces)]);
    }
    auto level = levelFrom(damaged);
    // Whatever the damage, the size stays within 0 and kMaxSide, the grid matches rows and cols,
    // and no creator is a hole. A refill, a save and a reload must then all run.
    ASSERT_GE(level->rows, 0);
    ASSERT_LE(level->rows, TLevel::kMaxSide);
    ASSERT_LE(level->cols, TLevel::kMaxSide);
    ASSERT_EQ(static_cast<int>(level->tile.size()), level->rows) << damaged;
    for (const auto& line : level->tile) ASSERT_EQ(static_cast<int>(line.size()), level->cols) << damaged;
    for (const auto& t : level->creators) ASSERT_NE(t->id, TTile::kHole);
    level->GetRandomChip();
    level->Save(folder.file("resaved.txt"));
    CreateLevel(folder.file("resaved.txt"));
  }
  // Empties the captured log; the diagnostics are not checked in this test.
  logged.take();
}

// Damaged level files: a diagnostic line and a safe board.
struct DamagedCase {
  const char* name;
  LevelSpec spec;
  const char* diagnostic;
  // Board size expected after repair.
  int rows, cols;
};

// Names each parameterised case in gtest output by its name field.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedLevelTest : public BoardTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedLevelTest, GivesADiagnosticAndASafeBoard) {
  const DamagedCase& c = GetParam();
  logs::LogCapture logged;
  auto level = levelFrom(c.spec);
  std::string out = logged.take();
  EXPECT_NE(out.find(c.diagnostic), std::string::npos) << out;
  EXPECT_EQ(level->rows, c.rows);
  EXPECT_EQ(level->cols, c.cols);
  ASSERT_EQ(static_cast<int>(level->tile.size()), level->rows);
  for (const auto& line : level->tile) {
    ASSERT_EQ(static_cast<int>(line.size()), level->cols);
    for (const auto& t : line) {
      // After repair every tile id lies in 0 to 2, and a hole carries neither chip nor chain.
      // Every chip on the board and every available kind is one that FindChip knows.
      EXPECT_TRUE(t->id >= 0 && t->id <= 2);
      if (t->id == 0) {
        EXPECT_FALSE(t->chip);
        EXPECT_EQ(t->chain, 0);
      }
      if (t->chip) {
        EXPECT_TRUE(FindChip(t->chip->id));
      }
    }
  }
  for (const auto& chip : level->availableChips) EXPECT_TRUE(FindChip(chip->id));
  // The board can be laid out, refilled and saved.
  level->GetRandomChip();
  testing_support::TempFolder folder;
  level->Save(folder.file("resaved.txt"));
}

// cols is passed through unchanged, so a case can ask for a negative or enormous width.
LevelSpec spec(std::vector<std::string> tiles, std::vector<std::string> chips, int cols = LevelSpec::kCountCols,
               std::string available = "1 2 3", std::vector<std::string> chains = {}) {
  LevelSpec s;
  s.tiles = std::move(tiles);
  s.chips = std::move(chips);
  s.cols = cols;
  s.available = std::move(available);
  s.chains = std::move(chains);
  return s;
}

// Expected repairs: short rows are padded to the widest row, giving 2 x 3. A negative size gives
// an empty board, and a huge width is clamped to 50 columns. The other cases keep their size and
// only log the offending value.
INSTANTIATE_TEST_SUITE_P(
    Level, DamagedLevelTest,
    testing::Values(
        DamagedCase{"ShortRows", spec({"1, 1, 1", "1, 1"}, {"1, 2, 3", "1"}), "level::tile::row1 has 2 values", 2, 3},
        DamagedCase{"NegativeSize", spec({}, {}, -4), "negative board size", 0, 0},
        DamagedCase{"HugeSize", spec({"1"}, {"1"}, 2000000000), "too large", 1, 50},
        DamagedCase{"UnknownAvailableKind", spec({"1"}, {"1"}, LevelSpec::kCountCols, "1 77 2"),
                    "'77' is not in the chip catalogue", 1, 1},
        DamagedCase{"NoAvailableKinds", spec({"1, 1"}, {"0, 0"}, LevelSpec::kCountCols, ""), "no available chip kinds",
                    1, 2},
        DamagedCase{"UnknownChipOnBoard", spec({"1, 1"}, {"1, 42"}), "chip id 42 is not in the chip catalogue", 1, 2},
        DamagedCase{"ChipInAHole", spec({"0, 1"}, {"3, 1"}), "a hole cannot hold a chip", 1, 2},
        DamagedCase{"ChainOverAHole", spec({"0, 1"}, {"0, 1"}, LevelSpec::kCountCols, "1 2 3", {"1, 1"}),
                    "a hole cannot be chained", 1, 2},
        DamagedCase{"UnknownTileKind", spec({"7, -2, 1"}, {"1, 0, 2"}), "unknown tile kind 7", 1, 3}),
    [](const testing::TestParamInfo<DamagedCase>& testCase) { return testCase.param.name; });

TEST_F(TLevelTest, MissingOrUnreadableFileGivesAnEmptyBoard) {
  logs::LogCapture logged;
  // A missing file logs its path and yields an empty level, not a null pointer, and GetRandomChip
  // on it returns null.
  auto missing = CreateLevel(tempDir() + "/no-such-level.txt");
  std::string out = logged.take();
  EXPECT_NE(out.find("no-such-level.txt"), std::string::npos);
  EXPECT_EQ(missing->rows, 0);
  EXPECT_TRUE(missing->tile.empty());
  EXPECT_TRUE(missing->creators.empty());
  EXPECT_EQ(missing->GetRandomChip(), nullptr);

  logged.take();
  // The level block is never closed, and the 3 x 3 size it declares is not used: the board has 0
  // rows.
  auto braces = levelFrom("level {\n\tdata {\n\t\tsize = 3, 3\n}\n");
  logged.take();
  EXPECT_EQ(braces->rows, 0);
}

}  // namespace
}  // namespace board_test
