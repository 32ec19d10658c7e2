#pragma once
// The keyboard, mouse and controller state that both backends feed: the SDL backend
// from window events, the headless backend from test scripts. It answers
// the game's Input questions the same way for both.

#include <array>
#include <deque>

#include "platform/Keys.h"
#include "platform/Platform.h"

namespace platform {

class InputState : public Input {
 public:
  // Input.
  float mouseX() override { return mouseX_; }
  float mouseY() override { return mouseY_; }
  int mouseHit(int button) override;
  bool mouseDown(int button) override;
  int mouseZ() override { return wheel_; }
  int keyHit(int vkey) override;
  bool keyDown(int vkey) override;
  char32_t getChar() override;
  void flushKeys() override;
  void flushMouse() override;
  int padHit(int button) override;
  bool padDown(int button) override;

  // Events. A side-specific Shift, Control or Alt key also drives the
  // generic key code (held while either side is held).
  void keyPressed(int vkey);
  void keyReleased(int vkey);
  void mouseMoved(float x, float y);
  void buttonPressed(int button);
  void buttonReleased(int button);
  void wheelMoved(int dz) { wheel_ += dz; }
  void charTyped(char32_t c);
  void padPressed(int button);
  void padReleased(int button);
  // Lets go of every controller button (the controller was unplugged).
  void padReleaseAll() { padDown_.fill(false); }

  // The character that a key types by itself (Enter 13, Escape 27,
  // Backspace 8, Tab 9), or 0. Text entry reads these through getChar.
  static char32_t controlCharOf(int vkey);

 private:
  static bool validKey(int vkey) { return vkey > 0 && vkey < keys::kKeyCount; }
  static bool validButton(int b) { return b >= 1 && b <= 3; }
  static bool validPad(int b) { return b >= 1 && b < pad::kButtonCount; }

  std::array<int, keys::kKeyCount> keyHits_{};
  std::array<bool, keys::kKeyCount> keyDown_{};
  std::array<int, 4> mouseHits_{};
  std::array<bool, 4> mouseDown_{};
  float mouseX_ = 0, mouseY_ = 0;
  int wheel_ = 0;
  std::deque<char32_t> chars_;
  std::array<int, pad::kButtonCount> padHits_{};
  std::array<bool, pad::kButtonCount> padDown_{};
};

}  // namespace platform
