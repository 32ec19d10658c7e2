/*
 * Draws outlined text with DrawText, switching the graphics colour from black for the outline pass
 * to the caller's colour for the text pass.
 */
#include "gui/OutlinedText.h"

#include "gui/ImageFont.h"
#include "platform/Platform.h"

void DrawOutlinedLines(std::span<const std::string> lines, float x, float y, float lineHeight, float r, float g,
                       float b) {
  auto& gfx = platform::gfx();
  const size_t n = lines.size();
  gfx.setColor(0, 0, 0);
  for (size_t i = 0; i < n; ++i) {
    const float ly = y + static_cast<float>(i) * lineHeight;
    DrawText(lines[i], x - 1, ly - 1);
    DrawText(lines[i], x - 1, ly + 1);
    DrawText(lines[i], x + 1, ly - 1);
    DrawText(lines[i], x + 1, ly + 1);
  }
  gfx.setColor(r, g, b);
  for (size_t i = 0; i < n; ++i) DrawText(lines[i], x, y + static_cast<float>(i) * lineHeight);
}

void DrawOutlinedText(const std::string& text, float x, float y, float r, float g, float b) {
  // One line is passed as a one-element span; a lineHeight of 0 does no harm because only row 0 is
  // drawn.
  DrawOutlinedLines(std::span<const std::string>(&text, 1), x, y, 0, r, g, b);
}
