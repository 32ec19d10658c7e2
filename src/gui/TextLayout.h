#pragma once
// Cutting text into pieces, lines and words, and drawing a word-wrapped
// paragraph with left, right, centred or justified lines.

#include <string>
#include <vector>

#include "gui/ImageFont.h"

// Pieces between separators; empty pieces stay except an empty last one.
// With single-character quotes, separators inside a quoted stretch do not
// split and the quote characters are removed.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator,
                                     const std::string& openQuote = "", const std::string& closeQuote = "");
std::vector<std::string> SplitLines(const std::string& text);
std::vector<std::string> SplitWords(const std::string& text);
std::string RemoveQuotes(const std::string& text);

// Draws the paragraph with its first line's top-left at (x, y), wrapped
// into `width`, with align "LEFT", "RIGHT", "CENTER" or "JUSTIFY"; a font
// that is not null becomes (and stays) current. Returns the height used.
int DrawTextBox(const std::string& text, int x, int y, float width, const std::string& align, const FontPtr& font,
                int lineGap);
