#pragma once
// A loaded story: the slides still to be shown and the screen code that
// follows the last one.

#include <deque>
#include <memory>
#include <string>

#include "screens/TStoryPart.h"

class TStory {
 public:
  virtual ~TStory() = default;

  int atEnd = 0;  // the screen code: the map, the game or the credits
  std::deque<std::shared_ptr<TStoryPart>> parts;
};

// The screen code a story file's end text names: "MAPA" the map,
// "MAIN_GAME" the game, "CREDITS" the credits; 0 for anything else.
int StoryEndCode(const std::string& atEnd);
// gameDir + "data/story" + n + ".txt".
std::string StoryPath(int n);
