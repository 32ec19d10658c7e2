#pragma once
// One tip of the tutorial as "data/tips.txt" places it: a title, wrapped
// text blocks and small pictures, positioned on the tutorial's panel.

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

class TFormatedText;

class TTipText {
 public:
  int f = 0;  // 0: the tutorial's larger font, otherwise its small one
  std::shared_ptr<TFormatedText> txt;
  int x = 0, y = 0;  // top-left of the block on the raised panel
};

class TTipImg {
 public:
  platform::ImagePtr img;  // held while its tip is shown; null when the file could not be loaded
  std::string path;        // the file in the game's folder, as the tips file names it
  bool missing = false;    // the file could not be loaded (and that was said)
  int x = 0, y = 0;        // where the picture's handle goes on the raised panel
};

class TTip {
 public:
  int id = 0;  // 1-based number
  std::string title;
  std::vector<TTipText> texts;
  std::vector<TTipImg> images;
};
