/*
 * Tests a single TTile against the fixture's clock. It covers the flash driven by blaskTime,
 * blaskP and dBlaskP, timed bomb and line hits, and matches that break chains and clear marks. It
 * also covers the fall check, a small bomb at the board's edge, mouse hover and power-up sparkles.
 * Each test moves the clock with nextFrame or advance before update, because update compares the
 * tile's times with now().
 */
#include "board/TTile.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "core/TMouse.h"

namespace board_test {
namespace {

class TTileTest : public BoardTest {
 protected:
  // Runs the tile's update for n frames; returns blaskP after each.
  std::vector<float> flashFrames(TTile& t, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
      nextFrame();
      t.update();
      out.push_back(t.blaskP);
    }
    return out;
  }
};

TEST_F(TTileTest, FlashRisesInTenFramesAndFallsInTen) {
  auto level = plainBoard(1, 1);
  TTile& t = *level->tile[0][0];
  t.blaskTime = now() + 100;
  // Nothing before its moment.
  advance(100);
  t.update();
  EXPECT_EQ(t.blaskP, 0.0f);
  EXPECT_NE(t.blaskTime, 0);

  advance(1);
  t.update();  // starts now
  EXPECT_EQ(t.blaskTime, 0);
  EXPECT_EQ(t.dBlaskP, 1.0f);
  auto p = flashFrames(t, 20);
  // With dBlaskP at 1, blaskP rises by 0.1 a frame and reaches 1 on the tenth frame. dBlaskP then
  // turns 0, and the next ten frames fall by 0.1 to 0.
  EXPECT_FLOAT_EQ(p[0], 0.1f);
  EXPECT_EQ(p[9], 1.0f);  // lands exactly on full strength
  EXPECT_EQ(t.dBlaskP, 0.0f);
  EXPECT_NEAR(p[10], 0.9f, 1e-5f);
  EXPECT_EQ(p[19], 0.0f);
}

TEST_F(TTileTest, FlashScheduledDuringAnotherRestartsFromTheCurrentStrength) {
  auto level = plainBoard(1, 1);
  TTile& t = *level->tile[0][0];
  t.blaskTime = now() - 1;
  t.update();
  auto p = flashFrames(t, 14);  // up to 1, then down to 0.6
  EXPECT_NEAR(p.back(), 0.6f, 1e-5f);
  // Rescheduling during the fall at 0.6 sets dBlaskP back to 1. The flash climbs from where it is,
  // 0.6 to 1 in four more frames, instead of starting again from 0.
  t.blaskTime = now() - 1;
  t.update();
  EXPECT_EQ(t.dBlaskP, 1.0f);
  p = flashFrames(t, 1);
  EXPECT_NEAR(p[0], 0.6f, 1e-5f);  // the update that schedules moved it down once, this one back up
  p = flashFrames(t, 4);
  EXPECT_EQ(p.back(), 1.0f);
}

TEST_F(TTileTest, BombAndLineHitsDestroyWhateverChipLiesThereWhenTheyFire) {
  auto level = plainBoard(1, 2);
  TTile& bombed = *level->tile[0][0];
  TTile& lined = *level->tile[0][1];
  bombed.BombMe(200, 0);
  lined.LineMe(100);
  auto successor = GetChip(4);
  // Replacing the chip before the bomb fires shows that the hit acts on whatever chip is on the
  // tile when it fires.
  bombed.PutChip(successor);  // the chip that lay there first has gone

  advance(100);
  bombed.update();
  lined.update();
  EXPECT_EQ(lined.chip->state, TChip::kResting) << "fires only once the clock is past its moment";
  advance(1);
  lined.update();
  EXPECT_EQ(lined.chip->state, TChip::kDestroying);
  EXPECT_EQ(lined.chip->destroyType, TChip::kDestroyLine);
  EXPECT_EQ(lined.lineTime, 0);
  EXPECT_EQ(successor->state, TChip::kResting);

  advance(100);
  bombed.update();
  EXPECT_EQ(successor->state, TChip::kDestroying);
  EXPECT_EQ(successor->destroyType, TChip::kDestroyBomb);
  // destrTime is the firing moment, and bombTime is cleared so the bomb fires only once.
  EXPECT_EQ(successor->destrTime, now());
  EXPECT_EQ(bombed.bombTime, 0);
}

TEST_F(TTileTest, MatchBreaksChainsOfTheTileAndItsEdgeNeighbours) {
  LevelSpec spec;
  spec.tiles = {"1, 1, 1", "1, 1, 1", "1, 1, 1"};
  spec.chips = {"1, 2, 3", "4, 5, 1", "2, 3, 4"};
  spec.chains = {"1, 1, 1", "1, 1, 1", "1, 1, 1"};
  auto level = levelFrom(spec);
  level->tile[1][1]->MatchTile();
  // A match on the centre breaks its own chain and the four edge neighbours' chains, each with one
  // flying chain and one skull sound; the diagonal corners keep theirs.
  const int expected[3][3] = {{1, 0, 1}, {0, 0, 0}, {1, 0, 1}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(level->tile[i][j]->chain, expected[i][j]) << i << "," << j;
  EXPECT_EQ(flyingChains.count(), 5u);
  EXPECT_EQ(sounds.count("skull"), 5);

  // At the board's corner only the neighbours that exist are touched, and
  // a chain breaks only once.
  level->tile[0][0]->MatchTile();
  EXPECT_EQ(level->tile[0][0]->chain, 0);
  // Only the corner's own chain was still intact, because 0,1 and 1,0 broke above, so one more
  // flying chain and one more sound.
  EXPECT_EQ(flyingChains.count(), 6u);
  EXPECT_EQ(sounds.count("skull"), 6);
}

TEST_F(TTileTest, ClearingAMarkUnlessTheBigBombFlagIsSet) {
  LevelSpec spec;
  spec.tiles = {"2, 2, 1"};
  spec.chips = {"1, 2, 3"};
  auto level = levelFrom(spec);
  TTile& marked = *level->tile[0][0];
  TTile& flagged = *level->tile[0][1];
  TTile& plain = *level->tile[0][2];

  marked.MatchTile();
  EXPECT_EQ(marked.id, TTile::kPlain);
  EXPECT_EQ(marked.TileDestroying, 1);
  EXPECT_EQ(sounds.count("match"), 1);

  // With bombingSpec set through BombMe(0, 1), the next match keeps the mark and clears the flag.
  flagged.BombMe(0, 1);
  flagged.MatchTile();
  EXPECT_EQ(flagged.id, TTile::kMarked);
  EXPECT_EQ(flagged.bombingSpec, 0);
  flagged.MatchTile();  // the flag covers one destruction only
  EXPECT_EQ(flagged.id, TTile::kPlain);

  plain.MatchTile();
  // A plain tile has no mark to clear, so TileDestroying stays 0.
  EXPECT_EQ(plain.TileDestroying, 0);
  EXPECT_EQ(sounds.count("match"), 2);

  // The cleared mark fades out over 20 frames.
  int frames = 0;
  // The fade advances in draw, not in update: 20 draws take destrP to 1, and then TileDestroying
  // changes from 1.
  while (marked.TileDestroying == 1 && frames < 100) {
    marked.draw();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(marked.destrP, 1.0f);
}

TEST_F(TTileTest, CheckFall) {
  LevelSpec spec;
  spec.tiles = {"1, 1, 1, 1, 1", "1, 1, 0, 1, 1"};
  spec.chips = {"1, 2, 3, 4, 5", "0, 1, 0, 0, 0"};
  spec.chains = {"0, 0, 0, 1, 0", "0, 0, 0, 0, 0"};
  auto level = levelFrom(spec);
  // Marking the chip as falling covers the "still falling" case for 0,4.
  level->tile[0][4]->chip->state = TChip::kFalling;
  EXPECT_TRUE(level->tile[0][0]->CheckFall());   // empty tile below
  EXPECT_FALSE(level->tile[0][1]->CheckFall());  // a chip below
  EXPECT_FALSE(level->tile[0][2]->CheckFall());  // a hole below
  EXPECT_FALSE(level->tile[0][3]->CheckFall());  // chained
  EXPECT_FALSE(level->tile[0][4]->CheckFall());  // still falling
  EXPECT_FALSE(level->tile[1][1]->CheckFall());  // bottom row
  EXPECT_FALSE(level->tile[1][0]->CheckFall());  // no chip
}

TEST_F(TTileTest, SmallBombOnACornerTouchesOnlyCellsOnTheBoard) {
  LevelSpec spec;
  spec.tiles = {"1, 1, 1", "1, 0, 1", "1, 1, 1"};
  spec.chips = {"1, 2, 3", "4, 0, 1", "2, 3, 4"};
  auto level = levelFrom(spec);
  // With 1,0 emptied and 1,1 a hole, 0,1 is the only neighbour of the corner with a chip; 0,2 and
  // 2,0 are out of reach.
  level->tile[1][0]->chip.reset();
  level->tile[0][0]->BombMeSmall();
  EXPECT_EQ(level->tile[0][0]->chip->state, TChip::kDestroying);
  EXPECT_EQ(level->tile[0][0]->chip->destroyType, TChip::kDestroyBomb);
  EXPECT_EQ(level->tile[0][1]->chip->state, TChip::kDestroying);
  EXPECT_EQ(level->tile[0][2]->chip->state, TChip::kResting);
  EXPECT_EQ(level->tile[2][0]->chip->state, TChip::kResting);
}

TEST_F(TTileTest, HoleIsNeverUpdatedFreeOrHovered) {
  LevelSpec spec;
  spec.tiles = {"0, 1"};
  spec.chips = {"0, 0"};
  auto level = levelFrom(spec);
  TMouse m;
  // The global mouse is swapped for a local one and restored at the end, so later tests see the
  // original.
  TMouse* saved = mouse;
  mouse = &m;
  TTile& hole = *level->tile[0][0];
  TTile& plain = *level->tile[0][1];
  hole.blaskTime = now() - 1;
  m.x = static_cast<float>(hole.drawX);
  m.y = static_cast<float>(hole.drawY);
  EXPECT_FALSE(hole.update());
  EXPECT_NE(hole.blaskTime, 0) << "a hole is not updated";
  EXPECT_FALSE(hole.isFree());
  EXPECT_TRUE(plain.isFree());

  // The 48 x 48 square, edges included.
  m.x = static_cast<float>(plain.drawX + 24);
  m.y = static_cast<float>(plain.drawY - 24);
  EXPECT_TRUE(plain.update());
  // One pixel past the right edge, 25 px from the centre, no longer counts.
  m.x = static_cast<float>(plain.drawX + 25);
  EXPECT_FALSE(plain.update());
  mouse = saved;
}

TEST_F(TTileTest, PowerUpPreviewSparklesAtMostOncePer25Ms) {
  auto level = plainBoard(1, 2);
  TTile& t = *level->tile[0][0];
  t.GeneratePowerUp_Line();
  // The second call in the same millisecond adds nothing, so one Line preview emits 7 sparkles.
  t.GeneratePowerUp_Line();
  EXPECT_EQ(particles.count(), 7u);
  advance(25);
  t.GeneratePowerUp_DeleteChipType();
  // 25 ms later is still too soon, even for the other preview kind, so the limit is shared between
  // them.
  EXPECT_EQ(particles.count(), 7u);
  advance(1);
  t.GeneratePowerUp_DeleteChipType();
  // At 26 ms the DeleteChipType preview adds 4 sparkles.
  EXPECT_EQ(particles.count(), 11u);
  for (const auto& p : particles.items()) {
    // Every sparkle starts at the tile's centre, ends within about 33 px of it and lives 500 ms.
    EXPECT_EQ(p->x1, t.drawX);
    EXPECT_EQ(p->y1, t.drawY);
    float dx = p->x2 - p->x1, dy = p->y2 - p->y1;
    // Coordinates are truncated on the screen, so up to a pixel further out.
    EXPECT_LE(dx * dx + dy * dy, 33.5f * 33.5f);
    EXPECT_EQ(p->lifeTime, 500);
  }
}

}  // namespace
}  // namespace board_test
