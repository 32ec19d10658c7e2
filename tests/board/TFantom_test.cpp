/*
 * Tests the phantoms that make a board appear or vanish tile by tile. CreateFantomBegin and
 * CreateFantomEnd attach a phantom to a tile, with a start delay in milliseconds. UpdateFantoms
 * advances every phantom by one frame, and FantomsFinished is true once none is left running. Each
 * loop calls nextFrame before UpdateFantoms, so the fixture clock moves one frame per step.
 */
#include "board/TFantom.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"

namespace board_test {
namespace {

class TFantomTest : public BoardTest {
 protected:
  // Steps frames until FantomsFinished or the limit and returns the count, so a phantom that never
  // ends fails an assertion instead of looping forever.
  int framesUntilFinished(int limit = 1000) {
    int frames = 0;
    while (!FantomsFinished() && frames < limit) {
      nextFrame();
      UpdateFantoms();
      ++frames;
    }
    return frames;
  }
};

TEST_F(TFantomTest, AppearingBoardHidesEachTileUntilItsPhantomHasFinished) {
  auto level = plainBoard(1, 2);
  TTile& first = *level->tile[0][0];
  TTile& second = *level->tile[0][1];
  auto a = CreateFantomBegin(&first, 0);
  auto b = CreateFantomBegin(&second, 100);
  EXPECT_EQ(first._fantom, a);
  EXPECT_EQ(fantoms.count(), 2u);

  UpdateFantoms();
  EXPECT_EQ(b->per, 0.0f) << "waits for its start";
  EXPECT_FLOAT_EQ(b->x, static_cast<float>(second.drawX));
  int frames = 1;
  // frames starts at 1 to count the UpdateFantoms above. The phantom started at 0 ms clears the
  // tile's _fantom after 20 frames, at full progress, scale 1 and a full turn.
  while (first._fantom && frames < 100) {
    nextFrame();
    UpdateFantoms();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(a->per, 1.0f);
  EXPECT_FLOAT_EQ(a->scale, 1.0f);
  EXPECT_FLOAT_EQ(a->rotation, 360.0f);
  EXPECT_TRUE(second._fantom) << "started 100 ms later";
  while (!fantoms.empty() && frames < 200) {
    nextFrame();
    UpdateFantoms();
    ++frames;
  }
  EXPECT_FALSE(second._fantom);
}

TEST_F(TFantomTest, VanishingBoardStaysHiddenAndFinishesAfterTheLastDiagonal) {
  auto level = plainBoard(3, 4);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) CreateFantomEnd(level->tile[r][c].get(), (r + c) * 50);
  auto last = level->tile[2][3]->_fantom;
  ASSERT_TRUE(last);
  EXPECT_EQ(last->scale, 1.0f);
  EXPECT_EQ(last->alpha, 1.0f);

  // About (rows + columns - 2) x 50 ms, then 50 frames.
  int frames = framesUntilFinished();
  // The last tile's delay is (2 + 3) x 50 = 250 ms. At 16 to 17 ms a frame that is 14 or 15 frames
  // of waiting, so the run must take 64 to 66 frames.
  EXPECT_GE(frames, 50 + 250 / 17);
  EXPECT_LE(frames, 50 + 250 / 16 + 1);
  EXPECT_TRUE(fantoms.empty());
  for (auto& line : level->tile)
    for (auto& t : line) EXPECT_TRUE(t->_fantom) << "a won board stays hidden";
  EXPECT_FLOAT_EQ(last->scale, 0.0f);
}

TEST_F(TFantomTest, FinishedWithNoPhantomsAndNotBeforeTheLastOne) {
  EXPECT_TRUE(FantomsFinished());
  auto level = plainBoard(1, 1);
  CreateFantomEnd(level->tile[0][0].get(), 0);
  EXPECT_FALSE(FantomsFinished());
}

TEST_F(TFantomTest, PhantomOfALevelThatIsGoneDoesNothing) {
  auto level = plainBoard(1, 1);
  auto f = CreateFantomBegin(level->tile[0][0].get(), 0);
  // Once the level is released, updating and drawing must not touch the tile, and the phantom
  // stays in the list.
  level.reset();
  UpdateFantoms();
  DrawFantomBorders();
  DrawFantoms();
  EXPECT_EQ(fantoms.count(), 1u);
}

}  // namespace
}  // namespace board_test
