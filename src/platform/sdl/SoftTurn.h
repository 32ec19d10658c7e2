#pragma once
// The software renderer's turned copy, done here: the same steps and the
// same integer arithmetic as SDL's own (fit the part of the picture to the
// destination size, turn it with 16.16 bilinear sampling, scale it to the
// display, blend it), so the frame gets the very same bytes, without SDL's
// three fresh surfaces per call and without touching the many fully clear
// pixels of a swaying figure or a spark.

#include <SDL.h>

#include <cstdint>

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
};

// Draws the copy into the frame; false, with nothing drawn, for the cases
// it does not reproduce (the caller then lets SDL draw it).
bool drawTurned(SDL_Surface* frame, const TurnedCopy& copy);

}  // namespace platform
