#pragma once
// The screen codes: what a screen's loop returns to say what comes next,
// and what the flow controller (core/Control.h) runs for it. The numbers
// never change: a profile saves the screen to resume with as its code, and
// the flow prints each code it runs ("where = N"). 0 is no code: a screen
// that has not chosen yet, a player with nothing to resume.

namespace screen {

enum Code : int {
  // Screens.
  kMainMenu = 1,
  kGame = 2,
  kStory = 3,
  kMap = 4,
  kCredits = 5,
  // Quest steps: the current player's quest moves on, and the step names
  // the screen that follows.
  kStartNewGame = 101,
  kQuestNextLevel = 102,
  kAfterMap = 103,
  kContinueGame = 104,
};

struct Named {
  Code code;
  const char* label;  // the flow's name for it (Control::lastScreen)
};

// Every code the flow runs, with its label.
inline constexpr Named kFlowTable[] = {
    {kMainMenu, "mainMenu"},
    {kGame, "mainGame"},
    {kStory, "StoryScreen"},
    {kMap, "MapScreen"},
    {kCredits, "CREDITS"},
    {kStartNewGame, "StartNewGame"},
    {kQuestNextLevel, "QuestNextLevel"},
    {kAfterMap, "Continuing after map"},
    {kContinueGame, "Continueing game"},
};

}  // namespace screen
