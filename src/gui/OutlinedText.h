#pragma once
// Text with a one-pixel black outline: drawn in black at the four diagonal
// offsets, then in its colour on top. Lists, dialogs, panels, captions and
// text blocks all use it so their words read on any picture.

#include <span>
#include <string>

// With the current image font, alpha, blend, scale and rotation; the colour
// is left at (r, g, b).
void DrawOutlinedText(const std::string& text, float x, float y, float r, float g, float b);

// Lines one under the other, `lineHeight` apart from (x, y): every outline
// first, then every line in colour, so no line's outline falls over the line
// above it. The colour is left at (r, g, b).
void DrawOutlinedLines(std::span<const std::string> lines, float x, float y, float lineHeight, float r, float g,
                       float b);
