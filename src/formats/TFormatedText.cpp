/*
 * Wraps text into lines at single spaces by measuring each growing line with the font, then draws
 * the stored lines as a block. createFormatedText fills texts, lines, OneHeight and font; Draw and
 * DrawOutLined only read them and return early when no platform is installed.
 */
#include "formats/TFormatedText.h"

#include <algorithm>

#include "gui/OutlinedText.h"
#include "platform/Platform.h"

namespace {

// Scale 1 and rotation 0 match the state the widths were measured in, so drawn lines fit as
// wrapped.
void prepareDrawing(const FontPtr& font) {
  auto& g = platform::gfx();
  g.setScale(1, 1);
  g.setRotation(0);
  if (font) SetImageFont(font);
}

// Words end at every single space; an empty last word is dropped.
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string w;
  for (char c : text) {
    if (c == ' ') {
      words.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  // "a b " gives ["a","b"], but "a  b" gives ["a","","b"].
  if (!w.empty()) words.push_back(w);
  return words;
}

}  // namespace

std::shared_ptr<TFormatedText> createFormatedText(const std::string& text, const FontPtr& font, int width,
                                                  int lineSpacing) {
  auto block = std::make_shared<TFormatedText>();
  std::vector<std::string> words = wordsOf(text);
  // Only empty text gets here; OneHeight and font stay unset.
  if (words.empty()) {
    block->texts.push_back(text);
    block->lines = 1;
    return block;
  }
  if (platform::installed()) platform::gfx().setScale(1, 1);
  SetImageFont(font);
  block->OneHeight = TextHeight(text) + lineSpacing;
  block->font = font;

  std::string line = words.front();
  for (size_t i = 1; i < words.size(); ++i) {
    std::string longer = line + " " + words[i];
    // Greedy fit: if "ab cd" measures 60 against width 50, "ab" is stored and "cd" starts the next
    // line.
    if (TextWidth(longer) > width) {
      block->texts.push_back(line);
      line = words[i];
    } else {
      line = longer;
    }
  }
  block->texts.push_back(line);
  block->lines = static_cast<int>(block->texts.size());
  return block;
}

void TFormatedText::Draw(int x, int y) {
  if (!platform::installed()) return;
  prepareDrawing(font);
  for (int i = 0; i < lines && i < static_cast<int>(texts.size()); ++i)
    DrawText(texts[i], static_cast<float>(x), static_cast<float>(y + i * OneHeight));
}

void TFormatedText::DrawOutLined(int x, int y, int r, int g, int b) {
  if (!platform::installed()) return;
  prepareDrawing(font);
  pomY = y;
  // Clamping keeps the span inside texts even when lines disagrees with its size.
  const size_t n = static_cast<size_t>(std::clamp(lines, 0, static_cast<int>(texts.size())));
  DrawOutlinedLines(std::span<const std::string>(texts.data(), n), static_cast<float>(x), static_cast<float>(pomY),
                    static_cast<float>(OneHeight), static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
}
