/*
 * Word-wraps a paragraph greedily and draws it with the current image font. DrawTextBox measures
 * the line plus a space and the next word against the width. When that overflows, it draws the
 * line and starts the next one with that word. drawLine places each line according to its
 * alignment. Line height is the height of "A" plus lineGap.
 */
#include "gui/TextLayout.h"

namespace {

enum class Align { Left, Right, Center, Justify };

Align alignFrom(const std::string& s) {
  std::string a = upperCase(trimControls(s));
  if (a == "RIGHT") return Align::Right;
  if (a == "CENTER") return Align::Center;
  if (a == "JUSTIFY") return Align::Justify;
  // An unknown or empty alignment draws left.
  return Align::Left;
}

void drawLine(const std::string& line, const std::vector<std::string>& words, bool last, Align align, int x, int top,
              float width) {
  switch (align) {
    case Align::Left:
      DrawText(line, static_cast<float>(x), static_cast<float>(top));
      break;
    case Align::Right:
      DrawText(line, static_cast<float>(x) + (width - static_cast<float>(TextWidth(line))), static_cast<float>(top));
      break;
    case Align::Center: {
      // The half width is an integer division. Example: a 101-pixel line in width 200 at x=0
      // starts at 0+100-50 = 50.
      int left = static_cast<int>(static_cast<float>(x) + width / 2.0f - static_cast<float>(TextWidth(line) / 2));
      DrawText(line, static_cast<float>(left), static_cast<float>(top));
      break;
    }
    case Align::Justify: {
      // The last line of a justified paragraph is drawn flush left and is not stretched.
      if (last) {
        DrawText(line, static_cast<float>(x), static_cast<float>(top));
        break;
      }
      if (words.empty()) break;
      int sum = 0;
      for (const auto& w : words) sum += TextWidth(w);
      // Example: three words totalling 150 pixels in width 200 leave gaps of (200-150)/2 = 25. A
      // lone word sits at j=0, so its gap value never moves it.
      float gap = words.size() == 1 ? 8.0f : (width - static_cast<float>(sum)) / static_cast<float>(words.size() - 1);
      std::string before;
      for (size_t j = 0; j < words.size(); ++j) {
        // Each word starts after the widths of all earlier words plus j gaps.
        DrawText(words[j], static_cast<float>(x) + static_cast<float>(j) * gap + static_cast<float>(TextWidth(before)),
                 static_cast<float>(top));
        before += words[j];
      }
      break;
    }
  }
}

}  // namespace

int DrawTextBox(const std::string& text, int x, int y, float width, const std::string& align, const FontPtr& font,
                int lineGap) {
  std::vector<std::string> words = SplitString(text + " ", " ");
  Align a = alignFrom(align);
  if (font) SetImageFont(font);
  int lineH = TextHeight("A") + lineGap;

  std::string line;
  std::vector<std::string> lineWords;
  int n = 0;
  for (const auto& w : words) {
    // The width is measured even while the line is empty. A first word wider than the box
    // therefore flushes an empty line first, and that empty line still counts in the returned
    // height.
    if (static_cast<float>(TextWidth(line + " " + w)) > width) {
      drawLine(trimControls(line), lineWords, false, a, x, y + n * lineH, width);
      line = w;
      lineWords.assign(1, w);
      ++n;
    } else {
      line = line.empty() ? w : line + " " + w;
      lineWords.push_back(w);
    }
  }
  drawLine(trimControls(line), lineWords, true, a, x, y + n * lineH, width);
  // The height covers every drawn line, the final one included.
  return lineH * (n + 1);
}
