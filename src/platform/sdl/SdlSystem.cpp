/*
 * Drains SDL's event queue on each poll and turns every event into calls on the shared InputState
 * or into the suspend and terminate flags that the game reads back. The controllers object sees
 * each event first and consumes those it claims. The file also shows warnings in a box, or in the
 * log when no box can be shown, ends the process, and picks the directory for user data from the
 * environment or the password database.
 */
#include "platform/sdl/SdlSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/SdlKeyMap.h"
#include "util/Log.h"
#include "util/Utf8.h"

namespace platform {

namespace {

// SDL numbers the middle button 2 and the right one 3; the game the other
// way round.
int gameButtonOf(Uint8 sdlButton) {
  // Buttons other than these three, such as the side buttons, become 0.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

void SdlSystem::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
}

void SdlSystem::handleEvent(const SDL_Event& e) {
  // When the controllers claim an event, the switch below never sees it.
  if (controllers_ && controllers_->handleEvent(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      terminate_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          terminate_ = true;
          break;
        // Only a gain of focus clears the flag, so a restored window stays suspended until it has
        // focus again.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          suspended_ = true;
          // Releases are not delivered to a window without focus.
          for (int b = 1; b <= 3; ++b) input_.buttonReleased(b);
          // Held controller input is released as well, so that nothing stays pressed while the
          // window is away.
          if (controllers_) controllers_->releaseAll();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          suspended_ = false;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      const int vk = virtualKeyOf(e.key.keysym);
      // A held key counts as a single press; SDL's repeat events are skipped here.
      if (!e.key.repeat) input_.keyPressed(vk);
      // Keys that type a control character do so on every repeat too, as
      // the text keys do through text input.
      if (const char32_t c = InputState::controlCharOf(vk)) input_.charTyped(c);
      break;
    }
    case SDL_KEYUP:
      input_.keyReleased(virtualKeyOf(e.key.keysym));
      break;
    case SDL_TEXTINPUT:
      // One text event can carry several UTF-8 characters, and each decoded code point is typed in
      // order.
      for (char32_t c : fromUtf8(e.text.text)) input_.charTyped(c);
      break;
    case SDL_MOUSEMOTION:
      // The renderer has already mapped the position to logical pixels.
      input_.mouseMoved(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      // The position is updated first, so the press applies where the click happened.
      input_.mouseMoved(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input_.buttonPressed(gameButtonOf(e.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      input_.mouseMoved(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input_.buttonReleased(gameButtonOf(e.button.button));
      break;
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so a y of 1 becomes -1 and both settings scroll
      // the same way.
      input_.wheelMoved(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    default:
      break;
  }
}

void SdlSystem::messageBox(const std::string& text) {
  const std::string title = graphics_.title();
  // A window without a title gets a fixed name; a nonzero return means no box was shown.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.empty() ? "Marrowstone" : title.c_str(), text.c_str(),
                               graphics_.window()) != 0)
    logs::errorLine(text);
}

void SdlSystem::endProcess(int code) {
  // Buffered output is written out before SDL is shut down and the process exits.
  std::fflush(stdout);
  SDL_Quit();
  std::exit(code);
}

std::string SdlSystem::userDataRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored.
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    // A missing or relative HOME falls back to the password database entry of the current user.
    const passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  // Without an absolute home directory, /tmp is the last resort.
  if (!home || home[0] != '/') return "/tmp";
  return std::string(home) + "/.local/share";
}

}  // namespace platform
