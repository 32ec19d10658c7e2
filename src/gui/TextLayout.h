#pragma once
// Drawing a word-wrapped paragraph with left, right, centred or justified lines.

#include <string>
#include <vector>

#include "gui/ImageFont.h"
#include "util/Text.h"

// Draws the paragraph with its first line's top-left at (x, y), wrapped
// into `width`, with align "LEFT", "RIGHT", "CENTER" or "JUSTIFY"; a font
// that is not null becomes (and stays) current. Returns the height used.
int DrawTextBox(const std::string& text, int x, int y, float width, const std::string& align, const FontPtr& font,
                int lineGap);
