#pragma once
// One slide of a story: a full-screen picture with its paragraph.

#include <memory>

#include "platform/Platform.h"

class TFormatedText;

class TStoryPart {
 public:
  virtual ~TStoryPart() = default;

  platform::ImagePtr img;               // drawn with its top-left corner at (0, 0); null when missing
  std::shared_ptr<TFormatedText> text;  // the paragraph, wrapped when the story was loaded
  int spec = 0;                         // non-zero: larger black text lower on the screen

  // The picture and the text at the given opacity; leaves the colour white
  // and the alpha at 1.
  virtual void draw(float alpha);
};
