#pragma once
// Game controllers for the real game, through SDL's game-controller API and
// its mapping database (SDL's own, and "gamecontrollerdb.txt" beside the
// game when there is one). Controllers come and go while the game runs;
// the first one whose button is pressed plays, the others are ignored
// until it is unplugged. The d-pad and the left stick (past a dead zone)
// are the four directions. Without a controller nothing happens here.

#include <SDL.h>

#include <array>

#include "platform/InputState.h"

namespace platform {

class SdlControllers {
 public:
  explicit SdlControllers(InputState& input);
  ~SdlControllers();
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  // Whether SDL's game-controller part could start.
  bool ok() const { return ok_; }
  // One controller event (added, removed, a button, an axis); false for
  // every other event.
  bool handleEvent(const SDL_Event& e);
  // Lets go of every held button (the window lost its focus).
  void releaseAll();

  // The stick's dead zone: past kPressAt a direction is held, back under
  // kReleaseAt it is let go (out of 32767).
  static constexpr int kPressAt = 16000;
  static constexpr int kReleaseAt = 12000;
  // The game's button for an SDL controller button, or 0.
  static int buttonOf(int sdlButton);

 private:
  void stick(int axis, int value);

  InputState& input_;
  bool ok_ = false;
  SDL_JoystickID playing_ = -1;  // the controller that plays, -1 for none yet
  std::array<int, 2> stick_{};   // the left stick's x and y: -1, 0 or 1
};

}  // namespace platform
