// The screen's life: Begin, Normal and Win, the clock, the panel texts, the
// developer keys, the level summary after a win, and a whole level played
// to victory by the bot through the screen loop.

#include <fstream>

#include "GameScreenFixture.h"
#include "board/AutoPlayer.h"
#include "board/TFantom.h"
#include "core/ScreenCodes.h"
#include "game/Game.h"
#include "gui/TGui.h"

namespace game_tests {
namespace {

class StatesTest : public GameScreenFixture {};

TEST_F(StatesTest, ClockTextAndBackgroundTable) {
  board({"123", "231"});
  struct Clock {
    int g, m, s;
    const char* text;
  };
  for (Clock k : std::vector<Clock>{{0, 0, 7, "0:07"}, {0, 12, 30, "12:30"}, {1, 0, 7, "01:00:07"}}) {
    level->g = k.g, level->m = k.m, level->s = k.s;
    EXPECT_EQ(game->CountTimeString(), k.text);
  }
  struct Bg {
    int quest, index;
  };
  for (Bg k : std::vector<Bg>{{0, 0}, {10, 0}, {11, 1}, {49, 4}, {50, 5}, {77, 7}, {86, 9}, {100, 9}, {101, 0}})
    EXPECT_EQ(TMainGame::backgroundIndexFor(k.quest), k.index) << k.quest;
}

TEST_F(StatesTest, TipsWaitOnlyOnTheFurthestLevelReached) {
  // A level's tips come when the quest first reaches it, not when an older
  // level is replayed or resumed. A player who has no furthest level yet
  // (0) is on a new one.
  struct Case {
    int quest, highest, awaiting;
  } cases[] = {{1, 1, 1},
               {2, 0, 1},
               {3, 3, 1},
               {3, 4, 0},
               {1, 40, 0},
               {game->PowerUpOn[0], game->PowerUpOn[0], 1},
               {game->PowerUpOn[0], game->PowerUpOn[0] + 1, 0}};
  for (const auto& c : cases) {
    profile->questLevelId = c.quest;
    profile->highestLevel = c.highest;
    EXPECT_EQ(game->isTutorialAwaiting(), c.awaiting) << c.quest << " of " << c.highest;
  }
}

TEST_F(StatesTest, BeginSlidesThePanelInThenPlayAndTheClockStart) {
  board({"123456", "214365", "341256"}, {"111111", "111112", "111111"});
  game->_prepareBegin();
  EXPECT_EQ(game->state, TMainGame::kStateBegin);
  EXPECT_EQ(fantoms.count(), 18u);
  int start = now();
  while (game->state == TMainGame::kStateBegin && now() - start < 5000) frame();
  EXPECT_EQ(game->state, TMainGame::kStateNormal);
  // The last group starts 800 ms in and takes 20 frames.
  EXPECT_GE(now() - start, 800 + 20 * 16);
  EXPECT_EQ(level->s, 0);
  frames(62);
  EXPECT_EQ(level->s, 1);
}

TEST_F(StatesTest, BoardWithNothingLeftToDoIsWonOnceItRests) {
  board({"123456", "214365"}, {}, {}, "1 2 3 4 5 6", "0 0 0 0 0 0");
  frame();
  EXPECT_EQ(game->state, TMainGame::kStateWin);
  EXPECT_FALSE(game->hint);
  EXPECT_EQ(fantoms.count(), 12u);
}

TEST_F(StatesTest, MarkedTilesAndGoalsKeepTheLevelOpen) {
  board({"1234", "3412", "1244", "3412"}, {"1111", "1111", "1121", "1111"}, {}, "1 2 3 4 5 6", "0 0 0 0 0 0");
  frames(3);
  EXPECT_EQ(game->state, TMainGame::kStateNormal);
  EXPECT_EQ(game->tilesCount, 1);
  tile(2, 2)->id = 1;
  frame();
  EXPECT_EQ(game->state, TMainGame::kStateWin);
}

TEST_F(StatesTest, WonLevelRunsTheSummaryAndNamesTheNextScreen) {
  createScreens({ScreenId::kLevelSummary});
  levelSummary->setup();
  for (int quest : {7, 100}) {
    SCOPED_TRACE(quest);
    profile->questLevelId = quest;
    profile->cash = 5000;
    board({"123456", "214365"}, {}, {}, "1 2 3 4 5 6", "0 0 0 0 0 0");
    level->score = 1200;
    level->m = 2;
    level->s = 30;
    game->Win();
    // The summary waits for its OK button: press it once it is up.
    hsys().clearPollHooks();
    int polls = 0;
    hsys().setPollLimit(20000);
    hsys().onPoll([&](int) {
      ++polls;
      if (polls == 203) hp().releaseMouse(1);
      if (polls != 200) return;
      TGuiObject* ok = levelSummary->gui ? levelSummary->gui->GetObject("OK") : nullptr;
      ASSERT_NE(ok, nullptr);
      hp().setMouse(ok->dim.x + ok->dim.w / 2, ok->dim.y + ok->dim.h / 2);
      hp().pressMouse(1);
    });
    for (int i = 0; i < 400 && !(game->fade == 1 && game->dFade == 1); ++i) frame();
    hsys().clearPollHooks();
    hp().releaseMouse(1);
    EXPECT_EQ(game->wynik, quest == 100 ? screen::kStory : screen::kQuestNextLevel);
    // The score is credited once more with the time bonus of 2:30.
    EXPECT_EQ(profile->cash, 5000 + 1200 + 1000);
  }
}

TEST_F(StatesTest, DeveloperKeysWorkOnlyWithCheats) {
  board({"123456", "214365", "341256"}, {"111111", "111112", "111111"});
  hp().tapKey('C');
  frame();
  game->_handleClicks();
  EXPECT_EQ(profile->cash, 0);
  cheats = 1;
  hp().tapKey('C');
  frame();
  game->_handleClicks();
  EXPECT_EQ(profile->cash, 10000);
  hp().tapKey('W');
  frame();
  game->_handleClicks();
  EXPECT_EQ(game->state, TMainGame::kStateWin);
}

TEST_F(StatesTest, BotPlaysALevelToVictoryThroughTheScreenLoop) {
  const std::string path = tempDir() + "/level-test.txt";
  std::ofstream(path) << levelText({"123456", "214365", "341256", "432165", "123456", "214365"},
                                   {"111111", "122221", "121121", "121121", "122221", "111111"}, {}, "1 2 3 4 5",
                                   "0 0 0 0 0");
  level = CreateLevel(path);
  game->SetData(level);
  profile->questLevelId = 5;
  AutoPlayer::Options options;
  options.maxSeconds = 600;
  AutoPlayer bot(hp(), *game, options);
  bot.attach();
  game->mainLoop();
  hsys().clearPollHooks();
  EXPECT_EQ(game->state, TMainGame::kStateWin);
  EXPECT_FALSE(bot.gaveUp);
  EXPECT_GT(bot.moves, 0);
  EXPECT_EQ(game->tilesCount, 0);
  EXPECT_EQ(game->wynik, screen::kQuestNextLevel);
}

}  // namespace
}  // namespace game_tests
