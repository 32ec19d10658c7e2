// The power-up buttons: paying, unlocking, the waiting modes and the blasts;
// the flying bombs and their targets.

#include <set>

#include "GameScreenFixture.h"
#include "board/TBomb.h"
#include "board/TPowerUp.h"

namespace game_tests {
namespace {

class PowerUpTest : public GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    savedUse = useCost;
    savedUnlock = unlockingCost;
  }
  void TearDown() override {
    useCost = savedUse;
    unlockingCost = savedUnlock;
    GameScreenFixture::TearDown();
  }
  // A board with plenty of moves, every button shown.
  void readyBoard() {
    profile->questLevelId = 100;
    board({"123456", "214365", "341256", "432165", "123456"});
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(game->powerUp[i]->visible);
  }
  void clickButton(int i) {
    TPowerUp& b = *game->powerUp[i];
    clickAt(static_cast<float>(b.x + b.width() / 2), static_cast<float>(b.y + b.height() / 2));
  }
  std::array<int, 4> savedUse{}, savedUnlock{};
};

TEST_F(PowerUpTest, UseIsPaidOnlyWhenTheCashIsThere) {
  readyBoard();
  useCost[0] = 100;
  profile->unlockedPowerUp[0] = 1;
  profile->cash = 90;
  clickButton(0);
  EXPECT_EQ(profile->cash, 90);
  EXPECT_EQ(game->gameMode, 0);
  EXPECT_EQ(captions.count(), 1u);  // the no-cash notice
  profile->cash = 100;
  clickButton(0);
  EXPECT_EQ(profile->cash, 0);
  EXPECT_EQ(game->gameMode, 1);
}

TEST_F(PowerUpTest, UnlockingChargesItsOwnPriceAndUsesNothing) {
  readyBoard();
  unlockingCost[1] = 300;
  useCost[1] = 50;
  profile->cash = 1000;
  clickButton(1);
  EXPECT_EQ(profile->unlockedPowerUp[1], 1);
  EXPECT_EQ(profile->cash, 700);
  EXPECT_EQ(game->gameMode, 0);
  clickButton(1);
  EXPECT_EQ(profile->cash, 650);
  EXPECT_EQ(game->gameMode, 2);
}

TEST_F(PowerUpTest, ButtonsShowFromTheirQuestLevels) {
  struct Case {
    int quest;
    std::array<int, 4> visible;
  };
  game->PowerUpOn = {4, 6, 8, 10};
  for (Case k : std::vector<Case>{{3, {0, 0, 0, 0}}, {4, {1, 0, 0, 0}}, {9, {1, 1, 1, 0}}, {10, {1, 1, 1, 1}}}) {
    profile->questLevelId = k.quest;
    game->_preparePowerUps();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game->powerUp[i]->visible, k.visible[i]) << k.quest << " " << i;
  }
  // Below the first threshold nothing shows, even when a later one is lower.
  game->PowerUpOn = {5, 1, 1, 1};
  profile->questLevelId = 3;
  game->_preparePowerUps();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game->powerUp[i]->visible, 0);
}

TEST_F(PowerUpTest, LineModeBlastsTheWholeRowOfTheChosenCell) {
  readyBoard();
  game->gameMode = 1;
  clickCell(2, 2);
  EXPECT_EQ(game->gameMode, 0);
  for (int c = 0; c < 6; ++c) EXPECT_NE(tile(2, c)->lineTime, 0) << c;
  EXPECT_EQ(tile(1, 2)->lineTime, 0);
  // Outwards from the chosen cell, 50 ms per cell.
  EXPECT_EQ(tile(2, 4)->lineTime - tile(2, 2)->lineTime, 100);
  EXPECT_EQ(tile(2, 0)->lineTime - tile(2, 2)->lineTime, 100);
}

TEST_F(PowerUpTest, KindModeTakesEveryChipOfTheKindButNeverABomb) {
  board({"1B3456", "214365", "341256", "432165", "123456"}, {}, {}, "1 2 3 4 5 6", "0 0 0 0 4 0");
  game->gameMode = 2;
  clickCell(0, 1);  // a bomb: nothing, the mode stays
  EXPECT_EQ(game->gameMode, 2);
  EXPECT_EQ(kind(0, 1), 101);
  level->score = 0;
  clickCell(0, 0);  // kind 1
  EXPECT_EQ(game->gameMode, 0);
  for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}})
    EXPECT_NE(kind(r, c), 1) << r << "," << c;
  EXPECT_EQ(level->score, 0);

  // A kind with an open goal flies to its counter and counts.
  game->gameMode = 2;
  clickCell(0, 4);  // kind 5, goal 4, five on the board
  frames(200);
  EXPECT_EQ(level->availableChips[4]->Collect, 0);
}

TEST_F(PowerUpTest, RandomBombsNeverShareATargetAndEndTheirModeWhenAllHaveLanded) {
  board({"1234", "2143"});
  game->usePowerUp_DeleteRandom();
  EXPECT_EQ(game->gameMode, 3);
  // Eight chips for ten bombs: two are never thrown.
  auto live = bombs.items();
  EXPECT_EQ(live.size(), 8u);
  std::set<const TChip*> targets;
  for (auto& b : live) targets.insert(b->dChip.get());
  EXPECT_EQ(targets.size(), 8u);
  // A bomb waits, unseen and unmoved, until its start time.
  EXPECT_EQ(live.back()->time - now(), 1200);
  settle(800, true);  // bombs fly as they are drawn
  EXPECT_TRUE(bombs.empty());
  EXPECT_EQ(game->gameMode, 0);
}

TEST_F(PowerUpTest, BigBombNeedsNoTargetAndSwappingGoesOn) {
  readyBoard();
  unlockingCost[3] = 0;
  useCost[3] = 10;
  profile->unlockedPowerUp[3] = 1;
  profile->cash = 10;
  clickButton(3);
  EXPECT_EQ(game->gameMode, 0);
  ASSERT_EQ(bombs.count(), 1u);
  auto bomb = bombs.items().front();
  EXPECT_EQ(bomb->tile, tile(2, 3));  // rows / 2, cols / 2
  EXPECT_FALSE(bomb->dChip);
}

TEST_F(PowerUpTest, BlastsSkipCellsOffTheBoardAndHoles) {
  board({"1.3", "214", "341"}, {"101", "111", "111"});
  game->Bomb(tile(0, 0));
  EXPECT_EQ(tile(0, 1)->bombTime, 0);  // a hole
  EXPECT_NE(tile(0, 2)->bombTime, 0);
  EXPECT_NE(tile(1, 1)->bombTime, 0);  // diagonal
  EXPECT_NE(tile(2, 0)->bombTime, 0);
  game->BombBig(1, 1);
  EXPECT_EQ(tile(0, 1)->bombTime, 0);
  EXPECT_EQ(tile(2, 2)->bombingSpec, 1);  // keeps its mark
  // The centre row and column go at once, the corners later.
  EXPECT_EQ(tile(1, 0)->bombTime, now());
  EXPECT_EQ(tile(2, 2)->bombTime, now() + 50);
}

TEST_F(PowerUpTest, BombFlightsTakeOneHundredFrames) {
  for (bool onChip : {false, true}) {
    board({"1234", "2143"});
    bombs.clear();
    auto bomb = onChip ? CreateChipBomb(*game, 0) : CreateTileBomb(*game, tile(1, 1));
    ASSERT_TRUE(bomb);
    delta = 1.0f;
    for (int f = 0; f < 99; ++f) bomb->update();
    EXPECT_EQ(bombs.count(), 1u) << onChip;
    EXPECT_LT(bomb->per, 1.0f);
    bomb->update();
    EXPECT_EQ(bomb->per, 1.0f);
    EXPECT_FLOAT_EQ(bomb->x, bomb->x2);  // on its target
    EXPECT_TRUE(bombs.empty()) << onChip;
  }
}

TEST_F(PowerUpTest, BombFlightsPassTheSamePointsToTheLastBit) {
  // Where a bomb is drawn on its way, frame by frame, for fixed launch,
  // control and target points: the same curve as the sparks and flying
  // chips, evaluated in the same order, so not one drawn pixel moves.
  struct Flight {
    bool onChip;
    float x1, y1, mx, x2, y2;  // launch, control (at the top edge), target
  };
  struct Point {
    int frame;
    float x, y;
  };
  const Flight flights[] = {{false, 880, 700, 213.7f, 287, 373}, {true, 600, 600, 977.3f, 431, 259}};
  const Point seen[][7] = {
      {{1, 0x1.b15fbep+9f, 0x1.570dbcp+9f},
       {7, 0x1.8b2bc8p+9f, 0x1.2fa0fcp+9f},
       {33, 0x1.04646ap+9f, 0x1.62d988p+8f},
       {50, 0x1.8e99a4p+8f, 0x1.0c4006p+8f},
       {64, 0x1.4a1386p+8f, 0x1.e70068p+7f},
       {99, 0x1.1d9bap+8f, 0x1.6da59p+8f},
       {100, 287, 373}},
      {{1, 0x1.2fba12p+9f, 0x1.260afep+9f},
       {7, 0x1.4425fp+9f, 0x1.041ac4p+9f},
       {33, 0x1.76380ep+9f, 0x1.298b8ep+8f},
       {50, 0x1.753334p+9f, 0x1.ad8008p+7f},
       {64, 0x1.60519cp+9f, 0x1.6fb16p+7f},
       {99, 0x1.b9d594p+8f, 0x1.fbcfap+7f},
       {100, 431, 259}},
  };
  for (int k = 0; k < 2; ++k) {
    const Flight& flight = flights[k];
    board({"1234", "2143"});
    bombs.clear();
    auto bomb = flight.onChip ? CreateChipBomb(*game, 0) : CreateTileBomb(*game, tile(1, 1));
    ASSERT_TRUE(bomb);
    bomb->x1 = flight.x1;
    bomb->y1 = flight.y1;
    bomb->mx = flight.mx;
    bomb->my = 0;
    bomb->x2 = flight.x2;
    bomb->y2 = flight.y2;
    delta = 1.0f;
    int frame = 0;
    for (const Point& p : seen[k]) {
      while (frame < p.frame) {
        bomb->update();
        ++frame;
      }
      EXPECT_EQ(bomb->x, p.x) << flight.onChip << " frame " << frame;
      EXPECT_EQ(bomb->y, p.y) << flight.onChip << " frame " << frame;
    }
  }
}

TEST_F(PowerUpTest, BombFlightCurvesOverTheTargetsSide) {
  board({"1234", "2143"});
  auto right = CreateTileBomb(*game, tile(0, 3));  // x > 512
  EXPECT_GE(right->mx, 880 + 100);
  EXPECT_LE(right->mx, 1024);
  EXPECT_EQ(right->my, 0);
  TTile fake;
  fake.drawX = 512;  // the middle counts as the left side
  auto left = CreateTileBomb(*game, &fake);
  EXPECT_LE(left->mx, 880 - 100);
  EXPECT_GE(left->mx, 380);
  bombs.clear();
}

}  // namespace
}  // namespace game_tests
