#include "gui/OutlinedText.h"

#include "gui/ImageFont.h"
#include "platform/Platform.h"

void DrawOutlinedText(const std::string& text, float x, float y, int r, int g, int b) {
  auto& gfx = platform::gfx();
  gfx.setColor(0, 0, 0);
  DrawText(text, x - 1, y - 1);
  DrawText(text, x - 1, y + 1);
  DrawText(text, x + 1, y - 1);
  DrawText(text, x + 1, y + 1);
  gfx.setColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
  DrawText(text, x, y);
}
