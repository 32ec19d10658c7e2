/*
 * Turns SDL game-controller events into the game's pad presses on InputState. The constructor
 * starts SDL's controller part and loads extra mappings. handleEvent then opens and closes
 * controllers as they come and go, and lets the first one that presses a button or pushes the left
 * stick past kPressAt play. Only that controller's events go on. The left stick passes through
 * stick(), which keeps a held direction per axis and presses or releases the matching d-pad button
 * only when that direction changes. Unplugging the playing controller lets go of everything.
 */
#include "platform/sdl/SdlControllers.h"

#include "platform/Keys.h"
#include "util/Log.h"

namespace platform {

SdlControllers::SdlControllers(InputState& input) : input_(input) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    logs::linef("Game controllers: none (%s)", SDL_GetError());
    return;
  }
  ok_ = true;
  // A newer mapping list beside the game adds controllers SDL does not know.
  SDL_RWops* file = SDL_RWFromFile("gamecontrollerdb.txt", "rb");
  // The 1 lets SDL close the file once it has read it.
  if (file) SDL_GameControllerAddMappingsFromRW(file, 1);
  // Controllers already plugged in arrive as "added" events, like new ones.
}

SdlControllers::~SdlControllers() {
  // Quits only when the init succeeded, so each start is matched by one stop.
  if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int SdlControllers::buttonOf(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return pad::kA;
    case SDL_CONTROLLER_BUTTON_B:
      return pad::kB;
    case SDL_CONTROLLER_BUTTON_X:
      return pad::kX;
    case SDL_CONTROLLER_BUTTON_Y:
      return pad::kY;
    case SDL_CONTROLLER_BUTTON_START:
      return pad::kStart;
    case SDL_CONTROLLER_BUTTON_BACK:
      return pad::kBack;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return pad::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return pad::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return pad::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return pad::kRight;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return pad::kLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return pad::kRightShoulder;
    default:
      // 0 is no game button: handleEvent then forwards nothing.
      return 0;
  }
}

void SdlControllers::releaseAll() {
  input_.padReleaseAll();
  stick_ = {};
}

bool SdlControllers::handleEvent(const SDL_Event& e) {
  if (!ok_) return false;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Opened now, kept open by SDL until it is removed.
      if (SDL_GameControllerOpen(e.cdevice.which))
        logs::linef("Game controller: %s", SDL_GameControllerNameForIndex(e.cdevice.which));
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(c);
      // On removal, which is the instance id, the same id the button and axis events carry, so it
      // can be matched against playing_.
      if (e.cdevice.which == playing_) {
        playing_ = -1;
        // Without this, buttons held on the unplugged controller would stay pressed.
        releaseAll();
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      // Only a press claims the controller, not a stray release.
      if (playing_ < 0 && down) playing_ = e.cbutton.which;
      if (e.cbutton.which != playing_) return true;
      if (const int b = buttonOf(e.cbutton.button)) {
        if (down)
          input_.padPressed(b);
        else
          input_.padReleased(b);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
      // Drift inside the dead zone does not claim the controller.
      if (playing_ < 0 && (e.caxis.value > kPressAt || e.caxis.value < -kPressAt)) playing_ = e.caxis.which;
      if (e.caxis.which == playing_) stick(e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1, e.caxis.value);
      return true;
    default:
      return false;
  }
}

void SdlControllers::stick(int axis, int value) {
  int& held = stick_[axis];
  int now = held;
  // Between kReleaseAt and kPressAt the held direction stays. With 1 held, 14000 keeps 1, 11000
  // gives 0, and -20000 gives -1.
  if (value > kPressAt)
    now = 1;
  else if (value < -kPressAt)
    now = -1;
  else if (value < kReleaseAt && value > -kReleaseAt)
    now = 0;
  if (now == held) return;
  const int minus = axis == 0 ? pad::kLeft : pad::kUp;
  const int plus = axis == 0 ? pad::kRight : pad::kDown;
  // The old direction is released before the new one is pressed, so a swing from -1 to 1 never
  // holds left and right together.
  if (held != 0) input_.padReleased(held < 0 ? minus : plus);
  if (now != 0) input_.padPressed(now < 0 ? minus : plus);
  held = now;
}

}  // namespace platform
