#pragma once
// Tests and the tool can draw as if another SDL were linked, to see what
// the game does there without that SDL at hand: with MARROWSTONE_SEE_SDL
// set to a version (2.28.1) in the environment, the drawing guard
// (platform/sdl/DrawingPath.h) sees that version linked, so drawing goes
// through SDL alone and the tests of our own drawing skip. The game itself
// never reads the variable.

namespace platform {

inline constexpr const char* kSeeSdlVariable = "MARROWSTONE_SEE_SDL";

// Has the guard see the version the variable names; false, with a line on
// standard error, when it is set to something that is no version.
bool seeSdlAsTheEnvironmentAsks();

}  // namespace platform
