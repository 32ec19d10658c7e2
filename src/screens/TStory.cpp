/*
 * Maps a story file's end text to a screen code, and builds a story's file path from its number.
 */
#include "screens/TStory.h"

#include "core/Globals.h"
#include "core/ScreenCodes.h"

int StoryEndCode(const std::string& atEnd) {
  if (atEnd == "MAPA") return screen::kMap;
  if (atEnd == "MAIN_GAME") return screen::kGame;
  if (atEnd == "CREDITS") return screen::kCredits;
  return 0;
}

std::string StoryPath(int n) { return gameDir + "data/story" + std::to_string(n) + ".txt"; }
