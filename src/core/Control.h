#pragma once
// The screen flow: runs the screen or quest step that a code names and
// takes the code it returns as the next one, for as long as the game runs.

#include <functional>
#include <map>
#include <string>

class Control {
 public:
  using Runner = std::function<int()>;

  static int where;               // the code to run next (core/ScreenCodes.h)
  static std::string lastScreen;  // label of the last code that ran

  // Runs codes forever; the process ends from inside a screen or at code 0.
  [[noreturn]] static void mainLoop();
  // One turn of mainLoop: prints "where = " and runs the code.
  static void step();

  // Screen code for continuing from the map: the story that comes before
  // the level (loaded through loadStory), else the game.
  static int CHECK_AfterMap(int questLevelId, const std::function<void(int story)>& loadStory);
  // The story shown before a quest level, 0 for none.
  static int storyBeforeLevel(int questLevelId);

  // What runs for a code of the flow table (screen::kFlowTable). The program
  // body registers one runner per screen; returns false for other codes.
  static bool route(int code, Runner run);
  static void clearRoutes();
  // The label of a code of the flow table, "" for other codes.
  static std::string labelOf(int code);

 private:
  static std::map<int, Runner>& routes();
};
