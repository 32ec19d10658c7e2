#pragma once
// One slide of a story: a full-screen picture with its paragraph.

#include <memory>
#include <string>

#include "platform/Platform.h"

class TFormatedText;

class TStoryPart {
 public:
  virtual ~TStoryPart() = default;

  platform::ImagePtr img;               // drawn with its top-left corner at (0, 0); null when missing or not loaded
  std::string imgPath;                  // the picture's file in the game's folder
  bool imgLoaded = false;               // img has been asked for (a slide's picture is loaded once)
  std::shared_ptr<TFormatedText> text;  // the paragraph, wrapped when the story was loaded
  int spec = 0;                         // non-zero: larger black text lower on the screen

  // The picture and the text at the given opacity; leaves the colour white
  // and the alpha at 1.
  virtual void draw(float alpha);
};
