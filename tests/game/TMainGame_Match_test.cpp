// The board rules: the match rule, swaps made by the player's drags, bombs
// made by big matches, the swap-back, cascades and refills.

#include <algorithm>

#include "GameScreenFixture.h"

namespace game_tests {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells cellsOf(const ChipList& list) {
  Cells out;
  for (const ChipPtr& chip : list) out.push_back({chip->tile->r, chip->tile->c});
  return out;
}

// The game screen with a record of every match it scored and every bomb it made.
class RecordingGame : public TMainGame {
 public:
  std::vector<Cells> matches;
  std::vector<int> points;
  Cells bombs;
  void MatchChips(const ChipList& list) override {
    matches.push_back(cellsOf(list));
    int before = level->score;
    TMainGame::MatchChips(list);
    points.push_back(level->score - before);
  }
  void PutPowerUp(TTile* tile) override {
    bombs.push_back({tile->r, tile->c});
    TMainGame::PutPowerUp(tile);
  }
};

class MatchTest : public GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    // The recording screen takes the place of the plain one.
    delete game;
    rec = new RecordingGame();
    game = rec;
    mainGame = rec;
    rec->setup();
  }
  // Frames until the swap in progress has been decided.
  void finishSwaps() {
    for (int i = 0; i < 60 && game->pairsList.count() > 0; ++i) frame();
  }
  RecordingGame* rec = nullptr;
};

TEST_F(MatchTest, MatchRuleFindsRunsThroughOneCellInItsOwnOrder) {
  struct Case {
    const char* name;
    Rows chips;
    int r, c;
    Cells expected;
  };
  const std::vector<Case> cases = {
      {"row of three", {"111", "234"}, 0, 0, {{0, 0}, {0, 1}, {0, 2}}},
      {"two are not a run", {"112", "234"}, 0, 0, {}},
      {"column", {"12", "13", "14"}, 1, 0, {{1, 0}, {2, 0}, {0, 0}}},
      {"cross: below, above, left, right", {".1.", "111", ".1."}, 1, 1, {{1, 1}, {2, 1}, {0, 1}, {1, 0}, {1, 2}}},
      {"L through its corner", {"1..", "1..", "111"}, 2, 0, {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {2, 2}}},
      {"T through its foot", {"111", ".1.", ".1."}, 2, 1, {{2, 1}, {1, 1}, {0, 1}}},
      {"an empty cell ends the run", {"11.11", "23456"}, 0, 0, {}},
      {"bombs match only bombs", {"1B1", "BBB"}, 1, 1, {{1, 1}, {1, 0}, {1, 2}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    board(k.chips);
    EXPECT_EQ(cellsOf(game->CheckMatch(tile(k.r, k.c))), k.expected);
  }
}

TEST_F(MatchTest, MatchRuleSkipsNeighboursInASwapButNotTheCellItself) {
  board({"1111", "2345"});
  TM3Pair pair(*game);
  tile(0, 3)->chip->pair = &pair;
  EXPECT_EQ(cellsOf(game->CheckMatch(tile(0, 0))), (Cells{{0, 0}, {0, 1}, {0, 2}}));
  tile(0, 3)->chip->pair = nullptr;
  tile(0, 0)->chip->pair = &pair;
  EXPECT_EQ(game->CheckMatch(tile(0, 0)).size(), 4u);
  tile(0, 0)->chip->pair = nullptr;
}

TEST_F(MatchTest, SwapScoresByGroupSizeAndBigGroupsLeaveABomb) {
  struct Case {
    const char* name;
    Rows chips;
    int r1, c1, r2, c2;  // the drag
    int points;
    Cells bomb;
    size_t destroyed;
  };
  const std::vector<Case> cases = {
      {"three", {"11234", "34145"}, 0, 2, 1, 2, 45, {}, 3},
      {"four makes no bomb", {"1121", "3415"}, 0, 2, 1, 2, 120, {}, 4},
      {"five in a row: the swapped chip", {"11211", "34156"}, 1, 2, 0, 2, 120, {{0, 2}}, 4},
      {"L of five: the corner", {"134", "143", "211", "156"}, 3, 0, 2, 0, 120, {{2, 0}}, 4},
      // Two runs of three, one through each swapped chip: the first picked chip
      // (now at (1, 2)) becomes the bomb and the other five score 225.
      {"merged six", {"11234", "45122"}, 0, 2, 1, 2, 225, {{1, 2}}, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    board(k.chips);
    profile->cash = 0;
    rec->matches.clear();
    rec->points.clear();
    rec->bombs.clear();
    drag(k.r1, k.c1, k.r2, k.c2);
    finishSwaps();
    ASSERT_FALSE(rec->matches.empty());
    EXPECT_EQ(rec->points.front(), k.points);
    EXPECT_EQ(rec->matches.front().size(), k.destroyed);
    EXPECT_EQ(rec->bombs, k.bomb);
    EXPECT_EQ(profile->cash, level->score);  // every point is cash too
    for (auto [r, c] : k.bomb) {
      ASSERT_TRUE(tile(r, c)->chip);
      ASSERT_TRUE(tile(r, c)->chip->changeChipTo);
      EXPECT_EQ(tile(r, c)->chip->changeChipTo->id, 101);
      EXPECT_NE(tile(r, c)->chip->state, TChip::kDestroying);
    }
  }
}

TEST_F(MatchTest, SwapThatMatchesNothingGoesBackAndCostsNothing) {
  board({"1234", "3412", "1244", "3412"});
  drag(0, 0, 0, 1);
  ASSERT_EQ(game->pairsList.count(), 1u);
  frames(25);
  // Half way: the chips have traded cells and glide back.
  EXPECT_EQ(kind(0, 0), 2);
  EXPECT_EQ(game->pairsList.count(), 1u);
  finishSwaps();
  EXPECT_EQ(kind(0, 0), 1);
  EXPECT_EQ(kind(0, 1), 2);
  EXPECT_EQ(tile(0, 0)->chip->pair, nullptr);
  EXPECT_TRUE(rec->matches.empty());
  EXPECT_EQ(level->score, 0);
}

TEST_F(MatchTest, ChipsTakenOffTheBoardMidSwapStayOff) {
  // Every chip on the board sits on the tile it names, once, and none of
  // the chips that were taken off came back.
  auto expectSoundBoard = [&](const std::vector<ChipPtr>& gone) {
    std::vector<ChipPtr> seen;
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) {
        const ChipPtr& chip = tile(r, c)->chip;
        if (!chip) continue;
        EXPECT_EQ(chip->tile, tile(r, c)) << r << ", " << c;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), chip), 0) << r << ", " << c;
        EXPECT_EQ(std::count(gone.begin(), gone.end(), chip), 0) << r << ", " << c;
        seen.push_back(chip);
      }
    }
  };

  // A power-up throws one chip of the pair off.
  board({"1234", "3412", "1244", "3412"});
  drag(0, 0, 0, 1);
  frames(5);
  ChipPtr thrown = tile(0, 0)->chip;
  ChipPtr other = tile(0, 1)->chip;
  thrown->FlyOut();
  finishSwaps();
  EXPECT_EQ(game->pairsList.count(), 0u);
  EXPECT_EQ(other->pair, nullptr);
  EXPECT_EQ(tile(0, 1)->chip, other);
  expectSoundBoard({thrown});

  // A shuffle takes every chip off while the pair glides.
  board({"1234", "3412", "1244", "3412"});
  drag(1, 0, 1, 1);
  frames(5);
  std::vector<ChipPtr> before;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) before.push_back(tile(r, c)->chip);
  game->Shuffle();
  finishSwaps();
  EXPECT_EQ(game->pairsList.count(), 0u);
  expectSoundBoard(before);
}

TEST_F(MatchTest, CascadeRunOfFiveScoresButMakesNoBomb) {
  // The vertical three in column 2 goes; the 1 above drops into row 3 and completes 1 1 1 1 1.
  board({"34143", "43234", "34243", "11511", "43234"}, {}, {}, "6 7");
  drag(3, 2, 4, 2);
  settle();
  ASSERT_GE(rec->matches.size(), 2u);
  EXPECT_EQ(rec->points[0], 45);
  auto five = std::find_if(rec->matches.begin(), rec->matches.end(), [](const Cells& m) { return m.size() == 5; });
  ASSERT_NE(five, rec->matches.end());
  EXPECT_EQ(rec->points[five - rec->matches.begin()], 225);
  EXPECT_TRUE(rec->bombs.empty());
}

TEST_F(MatchTest, EmptiedCellsFillFromAboveAndFromTheCreators) {
  // The vertical three under the hole goes; its column is fed by the tile below the hole.
  board({".341", "2413", "2134", "4213"}, {"0111", "1111", "1111", "1111"});
  drag(3, 1, 3, 0);
  settle();
  EXPECT_EQ(rec->matches.size() >= 1 ? rec->matches.front().size() : 0u, 3u);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      if (tile(r, c)->id == 0) {
        EXPECT_FALSE(tile(r, c)->chip) << r << "," << c;
      } else {
        EXPECT_TRUE(tile(r, c)->chip) << r << "," << c;
      }
    }
  EXPECT_TRUE(tile(1, 0)->isCreator);
}

TEST_F(MatchTest, PickedBombGoesOffWithTheNextPressAnywhere) {
  board({"1234", "3B12", "1134"});
  clickCell(1, 1);
  EXPECT_EQ(game->picked, tile(1, 1));
  clickAt(60, 400);  // off the board
  EXPECT_EQ(game->picked, nullptr);
  EXPECT_EQ(tile(1, 1)->chip->state, TChip::kDestroying);
  // The plus of radius 3 and the ring of eight; cells beyond the edge are skipped.
  for (auto [r, c] : Cells{{1, 2}, {1, 3}, {1, 0}, {0, 1}, {2, 1}, {0, 0}, {2, 2}})
    EXPECT_NE(tile(r, c)->bombTime, 0) << r << "," << c;
}

TEST_F(MatchTest, DraggedBombSwapsAndGoesOffInItsNewCell) {
  board({"12345", "3B124", "12345", "45123"});
  drag(1, 1, 1, 2);
  finishSwaps();
  EXPECT_EQ(tile(1, 2)->chip->id, 101);
  EXPECT_EQ(tile(1, 2)->chip->state, TChip::kDestroying);
  EXPECT_NE(tile(1, 4)->bombTime, 0);  // two cells right of the new cell
  EXPECT_NE(tile(3, 2)->bombTime, 0);  // two cells below it
  EXPECT_TRUE(rec->matches.empty());
}

TEST_F(MatchTest, PressingPicksMovesTheSelectionOrSwapsWithANeighbour) {
  board({"1234", "3412", "1244", "3412"});
  clickCell(0, 0);
  EXPECT_EQ(game->picked, tile(0, 0));
  clickCell(0, 0);  // the picked chip again: nothing
  EXPECT_EQ(game->picked, tile(0, 0));
  EXPECT_EQ(game->pairsList.count(), 0u);
  clickCell(3, 3);  // not a neighbour: the selection moves
  EXPECT_EQ(game->picked, tile(3, 3));
  clickCell(3, 2);  // a neighbour: they swap
  EXPECT_EQ(game->picked, nullptr);
  EXPECT_EQ(game->pairsList.count(), 1u);
}

TEST_F(MatchTest, ChipsInASwapChainedChipsAndEmptyCellsCannotBeSwapped) {
  board({"123.", "3412", "1234"}, {}, {"0000", "0100", "0000"});
  game->SwapTiles(tile(0, 0), tile(0, 1));
  ASSERT_EQ(game->pairsList.count(), 1u);
  game->SwapTiles(tile(0, 1), tile(0, 2));  // (0, 1) is busy
  game->SwapTiles(tile(1, 1), tile(1, 2));  // (1, 1) is chained
  game->SwapTiles(tile(0, 2), tile(0, 3));  // (0, 3) is empty
  game->SwapTiles(tile(2, 3), nullptr);     // a drag over the edge
  EXPECT_EQ(game->pairsList.count(), 1u);
}

TEST_F(MatchTest, DragDirectionNeedsMoreThanFivePixelsAlongItsMainAxis) {
  struct Case {
    int dx, dy, dir;
  };
  for (Case k : std::vector<Case>{{-6, 0, 0}, {0, -6, 1}, {6, 5, 2}, {0, 6, 3}, {5, 0, 4}, {6, 6, 4}, {-5, 2, 4}})
    EXPECT_EQ(game->CheckDistance(100, 100, 100 + k.dx, 100 + k.dy), k.dir) << k.dx << "," << k.dy;
}

}  // namespace
}  // namespace game_tests
