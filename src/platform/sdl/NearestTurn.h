#pragma once
// The software renderer's turned copy of a picture without smoothing (the
// sparks), done here with the same integer steps as SDL's own: fit the part
// of the picture to the destination size by nearest sampling, turn it by
// 16.16 nearest sampling, blend it. The frame gets the very same bytes, but
// no surface is made, filled or blitted per call, and only the pixels the
// turned picture covers are visited.

#include <SDL.h>

#include "platform/sdl/SoftTurn.h"

namespace platform {

// Draws the copy (copy.filtered is ignored: it is drawn unsmoothed) into
// the frame; false, with nothing drawn, for the cases it does not
// reproduce (the caller then lets SDL draw it).
bool drawTurnedNearest(SDL_Surface* frame, const TurnedCopy& copy);

}  // namespace platform
