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

  int atEnd = 0;  // 4 map, 2 game, 5 credits
  std::deque<std::shared_ptr<TStoryPart>> parts;
};

// The screen code a story file's end text names: "MAPA" 4, "MAIN_GAME" 2,
// "CREDITS" 5; 0 for anything else.
int StoryEndCode(const std::string& atEnd);
// gameDir + "data/story" + n + ".txt".
std::string StoryPath(int n);
