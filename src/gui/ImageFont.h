#pragma once
// Image fonts: a TrueType font rasterised once at one pixel size into a
// glyph atlas, drawn with the drawing layer's current colour, alpha,
// scale, rotation and blend. Text is UTF-8.
//
// Like the drawing state, the current font is game-wide: SetImageFont
// selects it and DrawText / TextWidth / TextHeight use it.

#include <memory>
#include <string>

class ImageFont;
using FontPtr = std::shared_ptr<ImageFont>;

void SetImageFont(const FontPtr& font);
FontPtr GetImageFont();

// Draws the text with its top-left corner at (x, y) (before scale and
// rotation, which act around that point).
void DrawText(const std::string& text, float x, float y);
// Tools that print what the player reads get every drawn text, with the
// position it was drawn at, before it is drawn (null: nobody listens).
using DrawnTextObserver = void (*)(const std::string& text, float x, float y);
void SetDrawnTextObserver(DrawnTextObserver observer);
// Width with kerning, in whole pixels, of the current font.
int TextWidth(const std::string& text);
// The current font's line height: the same for every text.
int TextHeight(const std::string& text);
// How far below a text's top its letters stand, in the current font: the
// baseline's offset from the y a text is drawn at.
int TextAscent();
// How far a capital letter reaches above that baseline, in the current font.
int TextCapHeight();
// Whether the font (the current one when null) has a glyph for the
// character; one it lacks is drawn as a box.
bool FontCanDraw(const FontPtr& font, char32_t c);

// Pixel sizes are held to 1..kMaxFontSize: the largest title text is far
// below it, and a glyph atlas for a size from a damaged file could take
// gigabytes.
constexpr int kMaxFontSize = 256;

// Cached font by path (compared without regard to case) and pixel size.
// A missing file gives a diagnostic line and a visible built-in fallback.
FontPtr GetFont(const std::string& url, int size);

// Loads a font without the cache; null when the file cannot be read as a
// font. GetFont adds the fallback and the diagnostic on top of this.
FontPtr LoadImageFont(const std::string& path, int size);
// The built-in fallback at a pixel size (a system sans if present, else
// boxes): what a missing font file and a missing current font draw with.
FontPtr FallbackFont(int size);
// How many glyph bitmaps a font has rasterised so far: each glyph is
// rasterised once, the first time a text needs it.
int FontGlyphsRasterised(const FontPtr& font);
