#pragma once
// Translation of SDL key events into the game's virtual key codes
// (platform/Keys.h).

#include <SDL.h>

namespace platform {

// The virtual key code of a key, or 0 for keys the game has no code for.
// Letters follow the keyboard layout; keys of other alphabets fall back to
// the letter or digit at the same place on a US keyboard.
int virtualKeyOf(const SDL_Keysym& key);

}  // namespace platform
