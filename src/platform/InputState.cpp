/*
 * Keeps, for each key, mouse button and controller button, a count of presses and a held flag,
 * which the event methods raise and the query methods read. A Hit query returns the presses since
 * its last call and resets the count, while a Down query only reads the flag. Typed characters
 * wait in a first-in, first-out queue for getChar. Codes out of range are ignored by events and
 * answer 0 or false.
 */
#include "platform/InputState.h"

#include "platform/Keys.h"

namespace platform {

namespace {

// The generic code of a side-specific modifier, or 0.
int genericOf(int vkey) {
  // Maps both sides of a modifier to its generic code: 0xA1 (right Shift) gives 16, while 'A'
  // gives 0.
  switch (vkey) {
    case keys::kLeftShift:
    case keys::kRightShift:
      return keys::kShift;
    case keys::kLeftControl:
    case keys::kRightControl:
      return keys::kControl;
    case keys::kLeftAlt:
    case keys::kRightAlt:
      return keys::kAlt;
    default:
      return 0;
  }
}

}  // namespace

// Reading clears the count, so two clicks between calls give 2 and then 0.
int InputState::mouseHit(int button) {
  if (!validButton(button)) return 0;
  const int n = mouseHits_[button];
  mouseHits_[button] = 0;
  return n;
}

bool InputState::mouseDown(int button) { return validButton(button) && mouseDown_[button]; }

int InputState::keyHit(int vkey) {
  if (!validKey(vkey)) return 0;
  const int n = keyHits_[vkey];
  keyHits_[vkey] = 0;
  return n;
}

bool InputState::keyDown(int vkey) { return validKey(vkey) && keyDown_[vkey]; }

char32_t InputState::getChar() {
  if (chars_.empty()) return 0;
  const char32_t c = chars_.front();
  chars_.pop_front();
  return c;
}

// Held keys stay held: they still are, and the next release must be seen.
void InputState::flushKeys() {
  // Mouse hits are left alone here; flushMouse clears those.
  keyHits_.fill(0);
  padHits_.fill(0);
  chars_.clear();
}

int InputState::padHit(int button) {
  if (!validPad(button)) return 0;
  const int n = padHits_[button];
  padHits_[button] = 0;
  return n;
}

bool InputState::padDown(int button) { return validPad(button) && padDown_[button]; }

void InputState::padPressed(int button) {
  if (!validPad(button)) return;
  ++padHits_[button];
  padDown_[button] = true;
}

void InputState::padReleased(int button) {
  if (validPad(button)) padDown_[button] = false;
}

void InputState::flushMouse() { mouseHits_.fill(0); }

void InputState::keyPressed(int vkey) {
  if (!validKey(vkey)) return;
  ++keyHits_[vkey];
  keyDown_[vkey] = true;
  // The side key is counted on the generic code too, so keyHit(kShift) sees a press of either
  // Shift.
  if (const int g = genericOf(vkey)) {
    ++keyHits_[g];
    keyDown_[g] = true;
  }
}

void InputState::keyReleased(int vkey) {
  if (!validKey(vkey)) return;
  keyDown_[vkey] = false;
  if (const int g = genericOf(vkey)) {
    bool other = false;
    // Scans every code for the other side of the same modifier. With both Shifts held, releasing
    // the left keeps kShift held; releasing the right then clears it.
    for (int k = 0; k < keys::kKeyCount; ++k) other = other || (k != vkey && genericOf(k) == g && keyDown_[k]);
    keyDown_[g] = other;
  }
}

void InputState::mouseMoved(float x, float y) {
  mouseX_ = x;
  mouseY_ = y;
}

void InputState::buttonPressed(int button) {
  if (!validButton(button)) return;
  ++mouseHits_[button];
  mouseDown_[button] = true;
}

void InputState::buttonReleased(int button) {
  if (validButton(button)) mouseDown_[button] = false;
}

void InputState::charTyped(char32_t c) {
  // A runaway source (a stuck key while the game is busy) must not grow
  // the queue without bound.
  if (chars_.size() < 256) chars_.push_back(c);
}

// These four keys have virtual codes equal to their ASCII control characters, so the code itself
// is returned.
char32_t InputState::controlCharOf(int vkey) {
  switch (vkey) {
    case keys::kBackspace:
    case keys::kTab:
    case keys::kEnter:
    case keys::kEscape:
      return static_cast<char32_t>(vkey);
    default:
      return 0;
  }
}

}  // namespace platform
