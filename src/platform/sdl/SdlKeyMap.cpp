/*
 * Maps an SDL key event to the game's virtual key code in two tries: the keycode, which follows
 * the keyboard layout, and then the physical scancode for letters and digits when the keycode has
 * no mapping. Letters become uppercase ASCII, digits become ASCII digits, function and keypad
 * digit keys become offsets from the first code of their run, and the rest come from a fixed
 * table. Anything else yields 0.
 */
#include "platform/sdl/SdlKeyMap.h"

#include "platform/Keys.h"

namespace platform {

namespace {

int fromKeycode(SDL_Keycode sym) {
  // SDL's letter keycodes are contiguous lowercase ASCII, so SDLK_c gives 'A' + 2 = 'C'.
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  // F1 to F12 are contiguous in SDL, so F5 gives kF1 + 4.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return keys::kF1 + (sym - SDLK_F1);
  // SDL places SDLK_KP_0 after SDLK_KP_9, so keypad 0 is handled in the switch; keypad 3 gives
  // kNumpad0 + 1 + 2.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return keys::kNumpad0 + 1 + (sym - SDLK_KP_1);
  switch (sym) {
    case SDLK_BACKSPACE:
      return keys::kBackspace;
    case SDLK_TAB:
      return keys::kTab;
    case SDLK_RETURN:
    // Main Return, the second return key and keypad Enter all report as one Enter key.
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return keys::kEnter;
    case SDLK_ESCAPE:
      return keys::kEscape;
    case SDLK_SPACE:
      return keys::kSpace;
    case SDLK_PAGEUP:
      return keys::kPageUp;
    case SDLK_PAGEDOWN:
      return keys::kPageDown;
    case SDLK_END:
      return keys::kEnd;
    case SDLK_HOME:
      return keys::kHome;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_UP:
      return keys::kUp;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_PRINTSCREEN:
      return keys::kPrintScreen;
    case SDLK_INSERT:
      return keys::kInsert;
    case SDLK_DELETE:
      return keys::kDelete;
    case SDLK_PAUSE:
      return keys::kPause;
    case SDLK_CAPSLOCK:
      return keys::kCapsLock;
    case SDLK_KP_0:
      return keys::kNumpad0;
    case SDLK_KP_MULTIPLY:
      return keys::kMultiply;
    case SDLK_KP_PLUS:
      return keys::kAdd;
    case SDLK_KP_MINUS:
      return keys::kSubtract;
    case SDLK_KP_PERIOD:
      return keys::kDecimal;
    case SDLK_KP_DIVIDE:
      return keys::kDivide;
    case SDLK_LSHIFT:
      return keys::kLeftShift;
    case SDLK_RSHIFT:
      return keys::kRightShift;
    case SDLK_LCTRL:
      return keys::kLeftControl;
    case SDLK_RCTRL:
      return keys::kRightControl;
    case SDLK_LALT:
      return keys::kLeftAlt;
    case SDLK_RALT:
      return keys::kRightAlt;
    case SDLK_SEMICOLON:
      return keys::kSemicolon;
    case SDLK_EQUALS:
      return keys::kEquals;
    case SDLK_COMMA:
      return keys::kComma;
    case SDLK_MINUS:
      return keys::kMinus;
    case SDLK_PERIOD:
      return keys::kPeriod;
    case SDLK_SLASH:
      return keys::kSlash;
    case SDLK_BACKQUOTE:
      return keys::kBackquote;
    case SDLK_LEFTBRACKET:
      return keys::kLeftBracket;
    case SDLK_BACKSLASH:
      return keys::kBackslash;
    case SDLK_RIGHTBRACKET:
      return keys::kRightBracket;
    case SDLK_QUOTE:
      return keys::kQuote;
    default:
      // Zero makes virtualKeyOf fall back to the scancode.
      return 0;
  }
}

int fromScancode(SDL_Scancode code) {
  // Scancodes name physical positions, so a letter key whose keycode lies outside a to z gets the
  // US letter at that place.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
  // SDL numbers the digit scancodes 1 to 9 and then 0, hence the separate check; SDL_SCANCODE_4
  // gives '1' + 3 = '4'.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_0) return '0';
  return 0;
}

}  // namespace

int virtualKeyOf(const SDL_Keysym& key) {
  const int vk = fromKeycode(key.sym);
  // The scancode is consulted only when the keycode maps to 0.
  return vk != 0 ? vk : fromScancode(key.scancode);
}

}  // namespace platform
