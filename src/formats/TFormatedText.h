#pragma once
// A longer text broken into lines once, when it is loaded, and drawn every
// frame as a block of lines (story pages, tips, questions).

#include <memory>
#include <string>
#include <vector>

#include "gui/ImageFont.h"

class TFormatedText {
 public:
  virtual ~TFormatedText() = default;

  std::vector<std::string> texts;  // top to bottom
  FontPtr font;
  int lines = 0;
  int OneHeight = 0;  // step from one line to the next
  int pomY = 0;

  // Each line at (x, y + i * OneHeight) in the caller's colour and alpha.
  virtual void Draw(int x, int y);
  // Black one-pixel diagonal outline under each line, then the lines in
  // (r, g, b), which stays the current colour.
  virtual void DrawOutLined(int x, int y, int r, int g, int b);
};

// Wraps the text at single spaces into lines no wider than `width` (a word
// wider than that stands alone). Makes `font` the current font at scale 1.
std::shared_ptr<TFormatedText> createFormatedText(const std::string& text, const FontPtr& font, int width,
                                                  int lineSpacing);
