// Hints for an idle player, the move check at rest and the shuffle.

#include "GameScreenFixture.h"
#include "board/THint.h"
#include "effects/TFlyingChip.h"

namespace game_tests {
namespace {

class HintTest : public GameScreenFixture {};

// The only matching swap is (2, 0) with (3, 0).
const Rows kOneMove = {"123456", "145612", "561234", "123456", "345612"};
// Not a single matching swap.
const Rows kNoMove = {"123456", "345612", "561234", "123456", "345612"};

TEST_F(HintTest, HintShowsAfterSixIdleSecondsAndFadesAfterAClick) {
  board(kOneMove);
  int start = now();
  while (!game->hint && now() - start < 7000) frame(true);
  ASSERT_TRUE(game->hint);
  EXPECT_GE(now() - start, 6000);
  EXPECT_LT(now() - start, 6100);
  EXPECT_EQ(game->hint->tile1, tile(2, 0));
  EXPECT_EQ(game->hint->tile2, tile(3, 0));
  EXPECT_EQ(game->hint->CountDir(), 3);

  // Fully shown, then a press anywhere fades it out within 20 frames.
  frames(30, true);
  hp().setMouse(20, 20);
  hp().pressMouse(1);
  frame(true);
  game->_handleClicks();
  hp().releaseMouse(1);
  int frameCount = 0;
  while (game->hint && frameCount < 40) {
    frame(true);
    ++frameCount;
  }
  EXPECT_FALSE(game->hint);
  EXPECT_LE(frameCount, 21);

  // The next one comes six seconds after the last has gone.
  int gone = now();
  while (!game->hint && now() - gone < 7000) frame(true);
  ASSERT_TRUE(game->hint);
  EXPECT_GE(now() - gone, 6000);
}

TEST_F(HintTest, HintSearchTakesTheFirstCellThenUpDownLeftRight) {
  // Moves: (1, 1) down to (2, 1) is the first in board order.
  board({"1234", "3412", "1244", "3412"});
  auto h = game->FindHint();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->tile1, tile(1, 1));
  EXPECT_EQ(h->tile2, tile(2, 1));
  // The trial swap leaves the board as it was.
  EXPECT_EQ(kind(1, 1), 4);
  EXPECT_EQ(kind(2, 1), 2);
  EXPECT_EQ(tile(1, 1)->chip->tile, tile(1, 1));
}

TEST_F(HintTest, HintArrowsSitBesideTheLineBetweenTheCells) {
  board(kOneMove);
  THint h(*game);
  h.tile1 = tile(2, 0);
  h.tile2 = tile(2, 1);  // right
  h.CountPositions();
  EXPECT_EQ(h.rot1, 0);
  EXPECT_EQ(h.rot2, -180);
  EXPECT_EQ(h.vx1, 24);
  EXPECT_EQ(h.vx2, -24);
  EXPECT_EQ(h.posY1, tile(2, 0)->drawY + 12);
  EXPECT_EQ(h.posY2, tile(2, 1)->drawY - 12);
  h.tile2 = tile(1, 0);  // up
  h.CountPositions();
  EXPECT_EQ(h.rot1, -90);
  EXPECT_EQ(h.posX1, tile(2, 0)->drawX + 12);
}

TEST_F(HintTest, RestingBoardWithoutMovesIsClearedAndRefilled) {
  board(kNoMove);
  level->score = 300;
  frame();
  // Every chip flies off at once, with the no-moves notice; nothing is scored.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_FALSE(tile(r, c)->chip) << r << "," << c;
  EXPECT_EQ(flyingChips.count(), 30u);
  EXPECT_EQ(captions.count(), 1u);
  EXPECT_EQ(level->score, 300);
  // The emptied board is refilled before the next move check: no second shuffle.
  int shuffled = 0;
  for (int i = 0; i < 40; ++i) {
    frame();
    shuffled += static_cast<int>(captions.count() > 1);
  }
  settle();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_TRUE(tile(r, c)->chip) << r << "," << c;
  EXPECT_EQ(shuffled, 0);
}

TEST_F(HintTest, ABoardThatNoChipCanEnterIsShuffledOnce) {
  // One row has no creators: after the shuffle nothing comes back, and the
  // empty board must not be shuffled again on every frame.
  struct CountingGame : TMainGame {
    int shuffles = 0;
    void Shuffle() override {
      ++shuffles;
      TMainGame::Shuffle();
    }
  };
  delete game;
  auto* counting = new CountingGame();
  game = counting;
  mainGame = counting;
  counting->setup();
  board({"123456"});
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(counting->shuffles, 1);

  // A new board starts afresh.
  board({"123456"});
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(counting->shuffles, 2);
}

TEST_F(HintTest, BoardWhoseOnlyMatchNeedsAChainedChipIsClearedToo) {
  // The single move (2, 0) with (3, 0) cannot be made: (3, 0) is chained.
  board(kOneMove, {}, {"000000", "000000", "000000", "100000", "000000"});
  EXPECT_TRUE(game->FindHint());
  frame();
  EXPECT_FALSE(tile(0, 0)->chip);
  EXPECT_EQ(tile(3, 0)->chain, 1);  // chains stay
}

TEST_F(HintTest, MoveCheckRunsOnceEachTimeTheBoardComesToRest) {
  board(kOneMove);
  frame();
  ASSERT_TRUE(game->tempHint);
  auto known = game->tempHint;
  frame();
  EXPECT_EQ(game->tempHint, known);  // trusted while nothing moves
  drag(2, 0, 3, 0);
  frames(25);
  EXPECT_FALSE(game->tempHint);  // chips are moving
}

}  // namespace
}  // namespace game_tests
