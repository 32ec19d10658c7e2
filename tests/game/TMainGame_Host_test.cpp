// What the game screen reaches through its host: the options panel over the
// board, the starting player the panel makes when nobody plays, and a
// screen with no host at all, which plays on with no player and opens
// nothing.

#include "GameScreenFixture.h"
#include "board/GameHost.h"
#include "core/ScreenCodes.h"
#include "game/Game.h"
#include "gui/TGui.h"
#include "gui/TGuiObject.h"
#include "progress/TProfileManager.h"
#include "screens/TOptions.h"

namespace game_tests {
namespace {

class HostTest : public GameScreenFixture {};

TEST_F(HostTest, MenuRunsTheOptionsPanelOverTheBoardAndTakesItsWayOut) {
  optionsScreen->setup();
  ASSERT_TRUE(optionsScreen->gui);
  board({"123456", "214365", "341256"});
  struct Case {
    const char* button;
    int code;  // the game screen's code afterwards (0: it plays on)
    bool fading;
  };
  // The panel left through MENU ends faded out; opened again it must start clear.
  for (Case k : {Case{"MENU", screen::kMainMenu, true}, Case{"OK", 0, false}}) {
    SCOPED_TRACE(k.button);
    game->wynik = 0;
    game->fade = game->dFade = 0;
    float fadeAtOpen = -1;
    bool overTheGame = false;
    int wait = 0;
    hsys().clearPollHooks();
    hsys().setPollLimit(2000);
    hsys().onPoll([&](int) {
      if (fadeAtOpen < 0) fadeAtOpen = optionsScreen->fade;
      overTheGame = overTheGame || optionsScreen->ekran == game;
      if (optionsScreen->showPer < 1.0f || ++wait != 3) return;
      TGuiObject* o = optionsScreen->gui->GetObject(k.button);
      ASSERT_NE(o, nullptr);
      hp().setMouse(o->dim.x + o->dim.w / 2, o->dim.y + o->dim.h / 2);
      hp().clickMouse(1);
    });
    game->goMenu();
    hsys().clearPollHooks();
    EXPECT_TRUE(overTheGame);
    EXPECT_EQ(fadeAtOpen, 0.0f);
    EXPECT_EQ(game->wynik, k.code);
    EXPECT_EQ(game->dFade == 1, k.fading);
  }
}

TEST_F(HostTest, ThePanelWithNobodyPlayingMakesTheStartingPlayerOnce) {
  createScreens({ScreenId::kProfileManager});
  currentProfile = nullptr;
  board({"123456", "214365", "341256"});
  frames(3, true);
  ASSERT_EQ(profileManager->profiles.size(), 1u);
  EXPECT_EQ(currentProfile, profileManager->profiles.front().get());
}

TEST_F(HostTest, WithoutAHostTheScreenPlaysOnWithNoPlayerAndOpensNothing) {
  setGameHost(nullptr);
  profile->cash = 70;
  board({"123456", "214365"}, {}, {}, "1 2 3 4 5 6", "0 0 0 0 0 0");
  game->AddScore(50);
  game->goMenu();
  game->ShowTutorial(1);
  frame(true);
  ASSERT_EQ(game->state, TMainGame::kStateWin);
  for (int i = 0; i < 400 && !(game->fade == 1 && game->dFade == 1); ++i) frame(true);
  EXPECT_EQ(game->wynik, screen::kQuestNextLevel);
  EXPECT_EQ(level->score, 50);
  EXPECT_EQ(profile->cash, 70);
}

}  // namespace
}  // namespace game_tests
