// Story files: any file loads into a story that leads somewhere, and its
// slides can be shown one after another.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "screens/TStory.h"
#include "screens/TStoryScreen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  static TStoryScreen* screen = [] {
    auto* s = new TStoryScreen();
    s->setup();
    return s;
  }();
  screen->LoadStoryFile(fuzz::scratchFile("story.txt", data, size), "story.txt");
  fuzz::require(screen->story != nullptr, "a story is always loaded");
  fuzz::require(screen->story->atEnd != 0, "a story always leads somewhere");
  fuzz::require(screen->story->parts.size() <= 1000, "the slide count is capped");
  // Every slide once, as the screen shows them.
  while (screen->story && !screen->story->parts.empty()) {
    screen->_prepareStory();
    screen->draw();
  }
  return 0;
}
