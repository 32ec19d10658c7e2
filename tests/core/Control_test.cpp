/*
 * Tests for Control's screen dispatch. route ties a handler to a screen code, and mainLoop logs
 * "where = N" for the current code, runs that code's handler and takes the returned code as the
 * next one. The handlers here leave the loop through platform::sys().endProcess, which throws
 * ProcessEnded, so every run ends with that exception being caught. CHECK_AfterMap is tested apart
 * from the loop: it decides whether a level opens with a story or goes straight to the game.
 */
#include "core/Control.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ScreenCodes.h"
#include "support/GameFixture.h"
#include "util/Log.h"

namespace {

using ScreenFlow = testing_support::GameFixture;

// Runs the flow until a runner ends the process; returns what it printed.
std::string runUntilEnd() {
  logs::LogCapture logged;
  // In these tests the loop is left only by the ProcessEnded exception from endProcess, so it is
  // swallowed here and the captured log is returned.
  try {
    Control::mainLoop();
  } catch (const platform::ProcessEnded&) {
  }
  return logged.take();
}

// Each code in kFlowTable gets a handler that records Control::lastScreen and checks it was called
// where the round expects. It then returns the next code of the round, so the loop walks all 13
// steps.
TEST_F(ScreenFlow, EachCodeRunsItsTargetAndTheTraceShowsTheOrder) {
  std::vector<std::string> ran;
  // A whole round: menu, new quest, story, map, game, next level, continue
  // after the map, resume, credits, menu again.
  const std::vector<screen::Code> round = {
      screen::kMainMenu,       screen::kStartNewGame, screen::kStory,    screen::kMap,  screen::kGame,
      screen::kQuestNextLevel, screen::kMap,          screen::kAfterMap, screen::kGame, screen::kMainMenu,
      screen::kContinueGame,   screen::kCredits,      screen::kMainMenu};
  // turn is the step being run, and the handler at step i returns round[i+1]. At step 12 (the 13th
  // run, the final main menu) endProcess throws before the check.
  std::size_t turn = 0;
  for (const screen::Named& named : screen::kFlowTable) {
    const int code = named.code;
    // code is captured by value, so each handler compares against its own code and not the loop
    // variable. route returns true for every code in the flow table.
    ASSERT_TRUE(Control::route(code, [&, code]() -> int {
      ran.push_back(Control::lastScreen);
      if (turn + 1 == round.size()) platform::sys().endProcess(0);
      EXPECT_EQ(round[turn], code);
      return round[++turn];
    }));
  }
  const std::string out = runUntilEnd();
  // The printed codes are the numbers every save and log has always had.
  EXPECT_EQ(out,
            "where = 1\nwhere = 101\nwhere = 3\nwhere = 4\nwhere = 2\nwhere = 102\nwhere = 4\nwhere = 103\n"
            "where = 2\nwhere = 1\nwhere = 104\nwhere = 5\nwhere = 1\n");
  // lastScreen labels must match these strings exactly, spelling included.
  const std::vector<std::string> labels = {"mainMenu", "StartNewGame",   "StoryScreen",      "MapScreen",
                                           "mainGame", "QuestNextLevel", "MapScreen",        "Continuing after map",
                                           "mainGame", "mainMenu",       "Continueing game", "CREDITS",
                                           "mainMenu"};
  EXPECT_EQ(ran, labels);
}

// A handler that returns 0 makes the loop log "where = 0", name the last screen in the log and in
// one message box, and end with a nonzero code.
TEST_F(ScreenFlow, CodeZeroReportsTheLastScreenAndEnds) {
  Control::route(screen::kMap, [] { return 0; });
  // The loop starts on the map, so the very first handler run returns 0.
  Control::where = screen::kMap;
  logs::LogCapture logged;
  try {
    Control::mainLoop();
    FAIL() << "the flow went on after code 0";
  } catch (const platform::ProcessEnded& e) {
    EXPECT_NE(e.code, 0);
  }
  EXPECT_EQ(logged.take(), "where = 4\nwhere = 0\nzwrocono wartosc 0 z ekranu MapScreen\n");
  ASSERT_EQ(hsys().messageBoxes().size(), 1u);
  EXPECT_EQ(hsys().messageBoxes()[0], "Some bug with screen changing - lastScreen:MapScreen");
}

// Code 77 has no entry, and kStory has no handler in this test. Each is logged with the screen it
// came from and replaced by the main menu code 1. The third menu visit ends the process.
TEST_F(ScreenFlow, UnknownOrUnbuiltCodesGoToTheMainMenu) {
  int menuVisits = 0;
  Control::route(screen::kMainMenu, [&]() -> int {
    ++menuVisits;
    if (menuVisits == 1) return 77;              // e.g. a damaged profile's screen code
    if (menuVisits == 2) return screen::kStory;  // a screen that is not built in
    platform::sys().endProcess(0);
    return 0;
  });
  const std::string out = runUntilEnd();
  EXPECT_EQ(menuVisits, 3);
  EXPECT_EQ(out,
            "where = 1\nwhere = 77\nUnknown screen code 77 after mainMenu; going to the main menu\n"
            "where = 1\nwhere = 3\nNo screen for code 3 after mainMenu; going to the main menu\nwhere = 1\n");

  // route refuses codes that have no flow table entry, such as 6 and 0, by returning false.
  EXPECT_FALSE(Control::route(6, [] { return 1; }));
  EXPECT_FALSE(Control::route(0, [] { return 1; }));
}

// Nothing is routed here, so even after falling back to code 1 there is no handler to run, and the
// loop ends instead of retrying. The first log line has no "after" part because no screen has run
// yet.
TEST_F(ScreenFlow, WithoutAMainMenuTheGameEndsInsteadOfSpinning) {
  Control::where = 42;
  const std::string out = runUntilEnd();
  EXPECT_EQ(out,
            "where = 42\nUnknown screen code 42; going to the main menu\nwhere = 1\n"
            "No main menu to run; ending the game\n");
}

// For each listed level, CHECK_AfterMap calls the loader with that level's story number and
// returns kStory. For example, level 41 loads story 6.
TEST(ContinueAfterMap, StoriesComeBeforeTheirLevels) {
  const std::pair<int, int> stories[] = {{1, 2},  {11, 3}, {21, 4}, {31, 5},  {41, 6},
                                         {50, 7}, {61, 8}, {73, 9}, {78, 10}, {86, 11}};
  for (auto [level, story] : stories) {
    int loaded = 0;
    EXPECT_EQ(Control::CHECK_AfterMap(level, [&](int s) { loaded = s; }), screen::kStory) << level;
    EXPECT_EQ(loaded, story);
  }
  // Levels without a story, including neighbours of story levels and values outside the list,
  // return kGame and never call the loader.
  for (int level : {0, 2, 22, 49, 51, 100}) {
    bool loaded = false;
    EXPECT_EQ(Control::CHECK_AfterMap(level, [&](int) { loaded = true; }), screen::kGame) << level;
    EXPECT_FALSE(loaded);
  }
}

}  // namespace
