/*
 * Turns this frame's keys and controller buttons into one-shot commands: sample clears the last
 * frame's commands, remembers whether the focus was shown, and sets a flag for each command given,
 * which take then hands out once. Held directions are asked again on a timer kept per direction.
 */
#include "gui/Navigation.h"

#include "core/Globals.h"
#include "core/TMouse.h"
#include "platform/Keys.h"
#include "platform/Platform.h"

namespace keys = platform::keys;
namespace pad = platform::pad;

Navigation& navigation() {
  static Navigation nav;
  return nav;
}

void Navigation::sample() {
  asked_.fill(false);
  fromKeyboard_ = false;
  wasShown_ = shown_;
  // Without a platform no command is set this frame, but wasShown_ still follows shown_.
  if (!platform::installed()) return;
  auto& in = platform::input();
  auto ask = [this](Nav n) { asked_[index(n)] = true; };

  // The four directions: arrow keys, the d-pad (the back end turns the left
  // stick into it); held ones repeat.
  static const Nav kDirections[4] = {Nav::Left, Nav::Up, Nav::Right, Nav::Down};
  static const int kArrows[4] = {keys::kLeft, keys::kUp, keys::kRight, keys::kDown};
  static const int kPad[4] = {pad::kLeft, pad::kUp, pad::kRight, pad::kDown};
  const int t = platform::now();
  for (int d = 0; d < 4; ++d) {
    const bool hit = in.keyHit(kArrows[d]) > 0;
    const bool padHit = in.padHit(kPad[d]) > 0;
    const bool held = in.keyDown(kArrows[d]) || in.padDown(kPad[d]);
    if (hit || padHit) {
      ask(kDirections[d]);
      // A fresh hit schedules the first repeat: a hit at t = 1000 repeats at 1400, then at 1510
      // and 1620 while it is held.
      nextRepeat_[d] = t + kRepeatDelay;
    } else if (!held) {
      // Once released the timer is cleared, so a held direction repeats only after a fresh hit.
      nextRepeat_[d] = 0;
    } else if (nextRepeat_[d] != 0 && t >= nextRepeat_[d]) {
      ask(kDirections[d]);
      nextRepeat_[d] = t + kRepeatEvery;
    }
  }

  if (in.keyHit(keys::kTab) > 0) ask(in.keyDown(keys::kShift) ? Nav::Prev : Nav::Next);
  // Alt+Enter has taken its Enter already (updateGlobal asks first).
  const bool enter = in.keyHit(keys::kEnter) > 0;
  const bool space = in.keyHit(keys::kSpace) > 0;
  if (enter || space) {
    ask(Nav::Press);
    fromKeyboard_ = true;
  }
  if (in.keyHit(keys::kEscape) > 0) {
    ask(Nav::Back);
    fromKeyboard_ = true;
  }
  if (in.keyHit(keys::kPageUp) > 0) ask(Nav::PageUp);
  if (in.keyHit(keys::kPageDown) > 0) ask(Nav::PageDown);

  if (in.padHit(pad::kA) > 0) ask(Nav::Press);
  if (in.padHit(pad::kB) > 0 || in.padHit(pad::kBack) > 0) ask(Nav::Back);
  if (in.padHit(pad::kStart) > 0) ask(Nav::Menu);
  if (in.padHit(pad::kY) > 0) ask(Nav::PageUp);
  if (in.padHit(pad::kX) > 0) ask(Nav::PageDown);
  if (in.padHit(pad::kLeftShoulder) > 0) ask(Nav::PrevPower);
  if (in.padHit(pad::kRightShoulder) > 0) ask(Nav::NextPower);

  for (bool a : asked_) shown_ = shown_ || a;
  // This runs after the commands are read, so mouse motion in the same frame as a key leaves the
  // focus hidden.
  if (mouse && (mouse->vx != 0 || mouse->vy != 0)) shown_ = false;
}

bool Navigation::take(Nav n) {
  const bool was = asked_[index(n)];
  asked_[index(n)] = false;
  return was;
}
