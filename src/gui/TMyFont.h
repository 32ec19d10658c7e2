#pragma once
// One entry of the font cache: a font file rasterised at one pixel size.

#include <string>

#include "gui/ImageFont.h"

class TMyFont {
 public:
  std::string url;  // as the caller wrote it
  int size = 0;
  FontPtr font;
};
