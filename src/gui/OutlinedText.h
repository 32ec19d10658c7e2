#pragma once
// Text with a one-pixel black outline: drawn in black at the four diagonal
// offsets, then in its colour on top. Lists, dialogs and panels use it so
// their words read on any picture.

#include <string>

// With the current image font, alpha, blend, scale and rotation; the colour
// is left at (r, g, b).
void DrawOutlinedText(const std::string& text, float x, float y, int r, int g, int b);
