#include "screens/TStory.h"

#include "core/Globals.h"

int StoryEndCode(const std::string& atEnd) {
  if (atEnd == "MAPA") return 4;
  if (atEnd == "MAIN_GAME") return 2;
  if (atEnd == "CREDITS") return 5;
  return 0;
}

std::string StoryPath(int n) { return gameDir + "data/story" + std::to_string(n) + ".txt"; }
