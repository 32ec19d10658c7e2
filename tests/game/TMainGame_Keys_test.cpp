// The board without a mouse: the cell cursor, swaps made with Enter and an
// arrow (or the controller's A and d-pad), the pick dropped, the power-up
// buttons pressed by number and aimed with the cursor.

#include "GameScreenFixture.h"
#include "board/TPowerUp.h"
#include "gui/Navigation.h"
#include "gui/TGui.h"
#include "platform/Keys.h"

namespace game_tests {
namespace {

namespace keys = platform::keys;
namespace pad = platform::pad;

class BoardKeysTest : public GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    navigation().reset();
    savedUse = useCost;
    savedUnlock = unlockingCost;
  }
  void TearDown() override {
    useCost = savedUse;
    unlockingCost = savedUnlock;
    navigation().reset();
    GameScreenFixture::TearDown();
  }
  void key(int code) {
    hp().tapKey(code);
    frame();
  }
  void padButton(int button) {
    hp().pressPad(button);
    hp().releasePad(button);
    frame();
  }
  std::pair<int, int> cursor() {
    const TTile* t = game->cursorTile();
    return t ? std::pair{t->r, t->c} : std::pair{-1, -1};
  }
  std::array<int, 4> savedUse{}, savedUnlock{};
};

TEST_F(BoardKeysTest, TheCursorShowsFirstThenWalksOverHolesAndStopsAtTheEdge) {
  board({"1234", "3412", "1234", "3412"}, {"1111", "1011", "1111", "1111"});
  EXPECT_EQ(cursor(), std::pair(2, 2)) << "the cell nearest the middle";
  key(keys::kLeft);
  EXPECT_TRUE(navigation().shown());
  EXPECT_EQ(cursor(), std::pair(2, 2)) << "the first key only shows the cursor";
  struct Step {
    int key;
    std::pair<int, int> at;
  } steps[] = {{keys::kLeft, {2, 1}}, {keys::kUp, {0, 1}},  // over the hole at (1, 1)
               {keys::kUp, {0, 1}},                         // the edge
               {'D', {0, 2}},         {'S', {1, 2}},       {'A', {1, 0}}, {'W', {0, 0}}};
  for (const auto& s : steps) {
    key(s.key);
    EXPECT_EQ(cursor(), s.at) << "after key " << s.key;
  }
  // The mouse moving hides the cursor again.
  hp().setMouse(10, 10);
  frame();
  EXPECT_FALSE(navigation().shown());
}

TEST_F(BoardKeysTest, EnterAndAnArrowSwapAsADragDoesIncludingTheRefusal) {
  board({"1121", "3434", "5656", "3434"});
  key(keys::kUp);  // shows the cursor at (2, 2)
  // A swap that matches nothing goes back and leaves the pick dropped.
  key(keys::kLeft);
  key(keys::kLeft);
  ASSERT_EQ(cursor(), std::pair(2, 0));
  key(keys::kEnter);
  EXPECT_EQ(game->picked, tile(2, 0));
  key(keys::kRight);
  EXPECT_EQ(game->pairsList.count(), 1u);
  EXPECT_EQ(game->picked, nullptr);
  settle();
  EXPECT_EQ(kind(2, 0), 5);
  EXPECT_EQ(kind(2, 1), 6);
  EXPECT_EQ(level->score, 0);

  // One that matches scores as the mouse's would.
  key(keys::kUp);
  key(keys::kUp);
  key(keys::kRight);
  key(keys::kRight);
  ASSERT_EQ(cursor(), std::pair(0, 2));
  key(keys::kSpace);
  key(keys::kRight);
  settle();
  EXPECT_EQ(level->score, 15 * 3 * 1);
}

TEST_F(BoardKeysTest, ThePickIsDroppedByEnterOrEscapeAndEscapeThenPressesMenu) {
  board({"1121", "3434", "5656", "3434"});
  key(keys::kDown);
  key(keys::kEnter);
  ASSERT_NE(game->picked, nullptr);
  key(keys::kEnter);
  EXPECT_EQ(game->picked, nullptr);
  key(keys::kEnter);
  ASSERT_NE(game->picked, nullptr);
  key(keys::kEscape);
  EXPECT_EQ(game->picked, nullptr);
  EXPECT_FALSE(game->gui->clickedItem("MENU"));
  // With nothing picked Escape is the Menu button, and so is Start.
  key(keys::kEscape);
  EXPECT_TRUE(game->gui->clickedItem("MENU"));
  frame();
  padButton(pad::kStart);
  EXPECT_TRUE(game->gui->clickedItem("MENU"));
}

TEST_F(BoardKeysTest, APowerUpIsBoughtUsedAndAimedWithTheCursorOrCancelled) {
  profile->questLevelId = 100;
  board({"123456", "214365", "341256", "432165", "123456"});
  unlockingCost[0] = 100;
  useCost[0] = 50;
  profile->cash = 1000;
  key('1');
  EXPECT_EQ(profile->unlockedPowerUp[0], 1);
  EXPECT_EQ(profile->cash, 900);
  key('1');
  EXPECT_EQ(game->gameMode, 1);
  EXPECT_EQ(profile->cash, 850);
  // Escape takes the aim back, and the cash with it.
  key(keys::kEscape);
  EXPECT_EQ(game->gameMode, 0);
  EXPECT_EQ(profile->cash, 900);
  EXPECT_FALSE(game->gui->clickedItem("MENU"));

  key('1');
  key(keys::kUp);
  ASSERT_EQ(cursor(), std::pair(1, 3));
  key(keys::kEnter);
  EXPECT_EQ(game->gameMode, 0);
  for (int c = 0; c < 6; ++c) EXPECT_NE(tile(1, c)->lineTime, 0) << c;
  EXPECT_EQ(tile(2, 3)->lineTime, 0);
}

TEST_F(BoardKeysTest, TheShouldersWalkTheVisibleButtonsAndAPressesOne) {
  profile->questLevelId = 100;
  board({"123456", "214365", "341256", "432165", "123456"});
  game->powerUp[1]->visible = 0;
  unlockingCost[2] = 10;
  profile->cash = 100;
  padButton(pad::kRightShoulder);
  EXPECT_EQ(game->powerFocus, 0);
  padButton(pad::kRightShoulder);
  EXPECT_EQ(game->powerFocus, 2) << "the hidden button is passed by";
  EXPECT_EQ(game->powerUp[2]->showPopUp, 1) << "its caption shows as under the mouse";
  padButton(pad::kA);
  EXPECT_EQ(profile->unlockedPowerUp[2], 1);
  EXPECT_EQ(profile->cash, 90);
  padButton(pad::kLeftShoulder);
  padButton(pad::kLeftShoulder);
  EXPECT_EQ(game->powerFocus, -1) << "back on the board";
  // The d-pad and A swap as the arrows and Enter do.
  padButton(pad::kDown);
  ASSERT_EQ(cursor(), std::pair(3, 3));
  padButton(pad::kA);
  EXPECT_EQ(game->picked, tile(3, 3));
  padButton(pad::kB);
  EXPECT_EQ(game->picked, nullptr);
}

}  // namespace
}  // namespace game_tests
