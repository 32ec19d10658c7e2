/*
 * Drives single TChip objects through their states by hand on tiny levels and checks the fields
 * each call leaves behind. The BoardTest fixture sets delta to 1, so motion per update() is fixed,
 * while timed steps such as destruction delays and particle throttling follow the virtual clock,
 * which only advance and nextFrame move. Sounds go to the fixture's SoundLog instead of being
 * played. Particles, flights and the chip catalogue are globals that the chip code writes to and
 * the fixture clears. Chip kinds come from the fixture catalogue: 1 to 5 and the bomb, 101.
 */
#include "board/TChip.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "util/Log.h"

namespace board_test {
namespace {

class TChipTest : public BoardTest {
 protected:
  // Updates the chip once per frame until it rests (or a limit); returns
  // the number of frames.
  int framesUntilRest(TChip& chip, int limit = 200) {
    int frames = 0;
    while (chip.state != TChip::kResting && frames < limit) {
      nextFrame();
      chip.update();
      ++frames;
    }
    return frames;
  }
};

// The clock does not move here. With delta 1, vy goes from -48 to 0 over six updates, 8 pixels
// each, so the chip is still falling after five updates and lands on the sixth. One "cash" sound
// is logged when the fall starts and one on landing.
TEST_F(TChipTest, FallsOneTileInSixFramesThenBouncesForTwelve) {
  LevelSpec spec;
  spec.tiles = {"1", "1"};
  spec.chips = {"0", "1"};
  auto level = levelFrom(spec);
  TChip& chip = *level->tile[1][0]->chip;
  chip.Fall();
  EXPECT_EQ(chip.vy, -48.0f);
  EXPECT_EQ(sounds.count("cash"), 1);
  for (int i = 0; i < 5; ++i) {
    chip.update();
    EXPECT_EQ(chip.state, TChip::kFalling);
  }
  chip.update();  // sixth frame: in its tile, resting on the bottom row
  EXPECT_EQ(chip.vy, 0.0f);
  EXPECT_EQ(chip.state, TChip::kLanding);
  EXPECT_EQ(sounds.count("cash"), 2);
  EXPECT_FLOAT_EQ(chip.landVY, -8.0f / 3.0f);

  // The bounce lasts 12 updates. The sixth, its middle, is sampled as the deepest offset, about
  // -8.5, and the bounce ends back at 0.
  float highest = 0;
  int frames = 0;
  while (chip.state == TChip::kLanding && frames < 100) {
    chip.update();
    ++frames;
    if (frames == 6) highest = chip.vy;
  }
  EXPECT_EQ(frames, 12);
  EXPECT_NEAR(highest, -8.5f, 0.01f);
  EXPECT_EQ(chip.vy, 0.0f);
}

// Row 2 is empty, so after landing on row 1 the chip still reports that it can move and its tile
// reports a further fall.
TEST_F(TChipTest, LandingChipThatCanFallFurtherStaysMovable) {
  LevelSpec spec;
  spec.tiles = {"1", "1", "1"};
  spec.chips = {"0", "2", "0"};
  auto level = levelFrom(spec);
  TChip& chip = *level->tile[1][0]->chip;
  chip.Fall();
  for (int i = 0; i < 6; ++i) chip.update();
  EXPECT_EQ(chip.state, TChip::kLanding);
  EXPECT_TRUE(chip.CanMove());
  EXPECT_TRUE(level->tile[1][0]->CheckFall());
}

TEST_F(TChipTest, AppearsFromOneTileAboveWhileFadingIn) {
  auto level = plainBoard(1, 1);
  TChip& chip = *level->tile[0][0]->chip;
  chip.CreateMe();
  EXPECT_EQ(chip.alpha, 0.0f);
  // Alpha follows the same 8-pixel step: 8 / 48 after one update and 1 after six, when the chip
  // switches to landing.
  chip.update();
  EXPECT_FLOAT_EQ(chip.alpha, 8.0f / 48.0f);
  for (int i = 0; i < 5; ++i) chip.update();
  EXPECT_EQ(chip.alpha, 1.0f);
  EXPECT_EQ(chip.state, TChip::kLanding);
}

TEST_F(TChipTest, DestructionWaitsForItsDelayThenShrinksAwayInAbout25Frames) {
  LevelSpec spec;
  spec.tiles = {"2, 1"};
  spec.chips = {"1, 2"};
  spec.chains = {"0, 1"};
  auto level = levelFrom(spec);
  TTile& t = *level->tile[0][0];
  auto chip = t.chip;
  chip->CountPosition();  // as the last frame drew it
  chip->Destroy(500, TChip::kDestroyMatch);
  EXPECT_EQ(chip->state, TChip::kDestroying);
  EXPECT_FALSE(chip->isFree());
  EXPECT_FALSE(chip->CanMove());

  // Untouched while waiting.
  for (int elapsed = 0; elapsed < 500 - 17; elapsed += 17) {
    // The loop stops after 29 steps, 493 ms in, just short of the 500 ms delay, so scale, tile and
    // sounds must be as they were.
    advance(17);
    chip->update();
  }
  EXPECT_EQ(chip->scale, 1.0f);
  EXPECT_EQ(chip->byloDestroy, 0);
  EXPECT_EQ(t.id, TTile::kMarked);
  EXPECT_TRUE(sounds.played.size() == 0);

  // 993 ms have now passed, and the first update past the delay does the one-time work that
  // byloDestroy counts.
  advance(500);
  chip->update();
  // The one-time start: the mark and the neighbour's chain break, one "mark" sound.
  EXPECT_EQ(chip->byloDestroy, 1);
  EXPECT_EQ(t.id, TTile::kPlain);
  EXPECT_EQ(level->tile[0][1]->chain, 0);
  EXPECT_EQ(sounds.count("mark1") + sounds.count("mark2"), 1);
  EXPECT_GT(chip->scale, 1.0f);  // swelling
  EXPECT_GT(particles.count(), 0u);

  // frames starts at 1 to count the update above. The chip leaves its tile on the 25th, fully
  // shrunk, and no second mark sound is played.
  int frames = 1;
  while (t.chip == chip && frames < 100) {
    nextFrame();
    chip->update();
    ++frames;
  }
  EXPECT_EQ(frames, 25);
  EXPECT_EQ(chip->destrPer, 1.0f);
  EXPECT_EQ(chip->scale, 0.0f);
  EXPECT_EQ(sounds.count("mark1") + sounds.count("mark2"), 1);
}

// Each kind of destruction sets its own particle life: 200 ms for a match, 500 for a bomb and 250
// for a line, which gives exactly six particles. drawX and drawY are copied from the tile so the
// burst starts there.
TEST_F(TChipTest, BurstsAreThrottledTo25MsAndShapedByTheKindOfDestruction) {
  auto level = plainBoard(1, 3);
  struct Case {
    int type;
    int lifeTime;
    std::size_t minParticles, maxParticles;
  };
  const Case cases[] = {
      {TChip::kDestroyMatch, 200, 12, 18}, {TChip::kDestroyBomb, 500, 12, 18}, {TChip::kDestroyLine, 250, 6, 6}};
  for (int k = 0; k < 3; ++k) {
    particles.clear();
    auto chip = level->tile[0][k]->chip;
    chip->drawX = static_cast<float>(level->tile[0][k]->drawX);
    chip->drawY = static_cast<float>(level->tile[0][k]->drawY);
    chip->Destroy(0, cases[k].type);
    chip->update();
    chip->update();  // the same millisecond: no second burst
    std::size_t n = particles.count();
    EXPECT_GE(n, cases[k].minParticles) << k;
    EXPECT_LE(n, cases[k].maxParticles) << k;
    for (const auto& p : particles.items()) EXPECT_EQ(p->lifeTime, cases[k].lifeTime) << k;
    // 26 ms is past the 25 ms throttle, so the next update adds a fresh burst.
    advance(26);
    chip->update();
    EXPECT_GT(particles.count(), n) << k;
  }
}

TEST_F(TChipTest, CollectedChipFliesToItsCounterAndCountsOnArrival) {
  LevelSpec spec;
  spec.tiles = {"1, 1, 1, 1, 1, 1, 1, 1"};
  spec.chips = {"1, 2, 3, 1, 2, 3, 1, 2"};
  spec.available = "1 2 3";
  spec.goals = "2 1 0";
  auto level = levelFrom(spec);
  for (auto& t : level->tile[0]) t->chip->CountPosition();

  auto left = level->tile[0][0]->chip;   // x 344: left half
  auto right = level->tile[0][7]->chip;  // x 704: right half
  auto noGoal = level->tile[0][2]->chip;
  // Kinds 1 and 2 still have goals, so their chips leave the board as flights. The kind-3 chip has
  // no goal and stays in its tile.
  left->Destroy(0, 0);
  right->Destroy(0, 0);
  noGoal->Destroy(0, 0);
  left->update();
  right->update();
  noGoal->update();

  // Gone from the board within the same update; kind 3 has no goal and stays.
  EXPECT_FALSE(level->tile[0][0]->chip);
  EXPECT_FALSE(level->tile[0][7]->chip);
  EXPECT_EQ(level->tile[0][2]->chip, noGoal);
  ASSERT_EQ(flyingChips.count(), 2u);
  auto flights = flyingChips.items();
  EXPECT_EQ(flights[0]->img, left->img);
  EXPECT_EQ(flights[0]->rgb, left->rgb) << "the flight trails the chip's own colour";
  // Counter targets stand 50 apart at y 40. The curve's control point is 200 pixels left of the
  // target for the chip on the left and 200 right for the one on the right, at y 190.
  EXPECT_FLOAT_EQ(flights[0]->x2, 456);
  EXPECT_FLOAT_EQ(flights[0]->y2, 40);
  EXPECT_FLOAT_EQ(flights[0]->mx, 456 - 200);
  EXPECT_FLOAT_EQ(flights[0]->my, 190);
  EXPECT_FLOAT_EQ(flights[0]->x1, 344);
  EXPECT_FLOAT_EQ(flights[1]->x2, 506);
  EXPECT_FLOAT_EQ(flights[1]->mx, 506 + 200);

  // The counters go down only when the chips arrive (50 to 100 frames).
  EXPECT_EQ(level->availableChips[0]->Collect, 2);
  EXPECT_EQ(level->availableChips[1]->Collect, 1);
  int frames = 0;
  while (!flyingChips.empty() && frames < 200) {
    nextFrame();
    UpdateFlyingChips();
    ++frames;
    if (frames < 50) {
      EXPECT_EQ(flyingChips.count(), 2u);
    }
  }
  EXPECT_LE(frames, 100);
  // Each arrival takes one off its counter: 2 to 1 for kind 1 and 1 to 0 for kind 2.
  EXPECT_EQ(level->availableChips[0]->Collect, 1);
  EXPECT_EQ(level->availableChips[1]->Collect, 0);
}

TEST_F(TChipTest, TransformationIsRefusedWhileDestroyingOrAlreadyTransforming) {
  auto level = plainBoard(1, 2);
  auto chip = level->tile[0][0]->chip;
  auto bomb = FindChip(101);
  auto five = FindChip(5);
  // The second request is ignored while the first is pending, so the target stays the bomb.
  chip->ChangeTo(bomb);
  chip->ChangeTo(five);
  EXPECT_EQ(chip->changeChipTo, bomb);

  // The cross-fade runs as the chip is drawn and ends in about 20 frames.
  int frames = 0;
  // The cross-fade advances in draw, not in update, and finishes after 20 draws.
  while (chip->changeChipTo && frames < 100) {
    chip->draw();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(chip->id, 101);
  EXPECT_TRUE(chip->isPowerUp());
  ASSERT_TRUE(chip->rgb);
  EXPECT_NE(chip->rgb, bomb->rgb) << "a chip owns its colour";
  EXPECT_EQ(chip->rgb->r, bomb->rgb->r);

  auto other = level->tile[0][1]->chip;
  // A chip that is already being destroyed refuses any transformation.
  other->Destroy(0, 0);
  other->ChangeTo(bomb);
  EXPECT_FALSE(other->changeChipTo);
}

TEST_F(TChipTest, CanMoveAndIsFree) {
  LevelSpec spec;
  spec.tiles = {"1, 1"};
  spec.chips = {"1, 2"};
  spec.chains = {"1, 0"};
  auto level = levelFrom(spec);
  auto chained = level->tile[0][0]->chip;
  auto chip = level->tile[0][1]->chip;
  // States are set as raw numbers 0 to 4. The chained chip never moves. The free one moves only in
  // states 0 and 2, is free in every state but 3, and isHappening returns the state itself.
  for (int state : {0, 1, 2, 3, 4}) {
    chained->state = chip->state = state;
    EXPECT_FALSE(chained->CanMove()) << state;
    EXPECT_EQ(chip->CanMove(), state == 0 || state == 2) << state;
    EXPECT_EQ(chip->isFree(), state != 3) << state;
    EXPECT_EQ(chip->isHappening(), state);
  }
}

TEST_F(TChipTest, KillLeavesASuccessorInPlace) {
  auto level = plainBoard(1, 1);
  TTile& t = *level->tile[0][0];
  auto old = t.chip;
  // KILL empties the tile only while the chip is still its occupant, so the old chip, already
  // replaced, leaves the successor in place.
  auto successor = GetChip(3);
  t.PutChip(successor);
  old->KILL();
  EXPECT_EQ(t.chip, successor);
  successor->KILL();
  EXPECT_FALSE(t.chip);
}

TEST_F(TChipTest, ThrownOutChipLeavesItsTileAndFallsOffTheScreen) {
  auto level = plainBoard(1, 1);
  auto chip = level->tile[0][0]->chip;
  chip->CountPosition();
  // Thrown out, the chip leaves its tile at once and becomes a flight marked endMe. The flight
  // ends at y 800, below the 768-pixel screen, after 34 to 100 frames.
  chip->FlyOut();
  EXPECT_FALSE(level->tile[0][0]->chip);
  ASSERT_EQ(flyingChips.count(), 1u);
  auto flight = flyingChips.items()[0];
  EXPECT_EQ(flight->endMe, 1);
  EXPECT_FLOAT_EQ(flight->y2, 800);
  int frames = 0;
  while (!flyingChips.empty() && frames < 200) {
    nextFrame();
    UpdateFlyingChips();
    ++frames;
  }
  EXPECT_GE(frames, 34);
  EXPECT_LE(frames, 100);
  EXPECT_FLOAT_EQ(flight->y, 800);
}

TEST_F(TChipTest, CatalogueEntriesAndCopies) {
  ASSERT_EQ(chipTypes.count(), 6u);
  auto entry = FindChip(4);
  ASSERT_TRUE(entry);
  EXPECT_EQ(FindChip(4), entry) << "the entry itself";
  // GetChip returns a copy that shares the picture but has its own colour object with the entry's
  // values, so kind 4's green is 250.
  auto copy = GetChip(4);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, entry);
  EXPECT_EQ(copy->img, entry->img);
  ASSERT_TRUE(copy->rgb);
  EXPECT_NE(copy->rgb, entry->rgb);
  EXPECT_EQ(copy->rgb->g, 250);
  // 6 and 0 are not catalogue ids, so no chip comes back.
  EXPECT_FALSE(GetChip(6));
  EXPECT_FALSE(GetChip(0));

  TRCMFile empty;
  empty.LoadFromText("chips {\n\ti = 0\n}\n");
  // Loading replaces the catalogue, so an empty one leaves no kinds at all.
  LoadChipsFrom(empty);
  EXPECT_TRUE(chipTypes.empty());
  EXPECT_FALSE(GetChip(1));

  // More kinds than picture slots: the rest are left out with a diagnostic.
  std::string many = "chips {\n\ti = 25\n";
  // Twenty-five kinds, each naming a picture that is not there: only the first 20 are kept, and
  // the log says so and names the path.
  for (int k = 1; k <= 25; ++k)
    many += "\tchip" + std::to_string(k) + " {\n\t\tid = " + std::to_string(k) + "\n\t\tgfx = \"gfx/none.png\"\n\t}\n";
  many += "}\n";
  TRCMFile big;
  big.LoadFromText(many);
  logs::LogCapture logged;
  LoadChipsFrom(big);
  std::string out = logged.take();
  EXPECT_EQ(chipTypes.count(), 20u);
  EXPECT_NE(out.find("only the first 20"), std::string::npos);
  EXPECT_NE(out.find("gfx/none.png"), std::string::npos);
}

}  // namespace
}  // namespace board_test
