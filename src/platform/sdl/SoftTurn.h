#pragma once
// The software renderer's turned copy, done here: the same steps and the
// same integer arithmetic as SDL's own (fit the part of the picture to the
// destination size, turn it with 16.16 bilinear sampling, scale it to the
// display, blend it), so the frame gets the very same bytes, without SDL's
// three fresh surfaces per call and without touching the many fully clear
// pixels of a swaying figure or a spark.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

struct TurnedCopy {
  // The picture: ARGB8888 pixels, pitch in pixels.
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
  SDL_Rect src{};
  SDL_FRect dst{};  // logical pixels, before the viewport offset
  double angle = 0;
  SDL_FPoint centre{};
  int flip = 0;
  bool filtered = true;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // The renderer's state: scale, viewport offset in display pixels, and
  // the frame's clip in display pixels.
  float scaleX = 1, scaleY = 1;
  int viewX = 0, viewY = 0;
  SDL_Rect clip{};
  // Optional, for each row of the picture: the columns [lo, hi) outside
  // which every pixel is zero in all four bytes, packed lo | hi << 16 (an
  // empty row has lo >= hi). Without it the picture is scanned each call.
  const std::uint32_t* rowSpans = nullptr;
  // Only the frame pixels inside this rectangle (display pixels) are
  // drawn; the caller puts back everything outside it anyway. Empty: all.
  SDL_Rect only{};
  // Optional: a number naming these pixels for good (no other pixels ever
  // get it). A smoothed scaled copy of a named picture keeps its pixels
  // stretched to the display for the next calls at the same size.
  std::uint64_t picture = 0;
};

// The packed row spans of a picture (see TurnedCopy::rowSpans); zero means
// all four bytes zero, whatever their order.
std::vector<std::uint32_t> rowSpansOf(const std::uint32_t* pixels, int width, int height, int pitch);

// Whether the AVX2 kernels run (by default, where the processor has them)
// or the SSE2 ones, which give the same bytes; false when the processor
// cannot do what is asked. For tests that hold both to SDL's bytes.
bool setWideKernels(bool on);

// Draws the copy into the frame; false, with nothing drawn, for the cases
// it does not reproduce (the caller then lets SDL draw it).
bool drawTurned(SDL_Surface* frame, const TurnedCopy& copy);
// Lets go of the pixels drawTurned and drawScaledSmooth keep between calls
// (as large as the largest picture they drew, and the stretched copies).
void releaseTurnScratch();

// The software renderer's scaled copy of an unsmoothed picture (no turn,
// no mirroring), blended, added or copied as it is, likewise: SDL's bytes or false.
bool drawScaledNearest(SDL_Surface* frame, const TurnedCopy& copy);
// Its scaled copy of a smoothed picture (glyphs, scaled pictures), likewise.
bool drawScaledSmooth(SDL_Surface* frame, const TurnedCopy& copy);

}  // namespace platform
