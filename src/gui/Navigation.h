#pragma once
// What the keyboard and the game controller ask of the screen in this
// frame, sampled once per frame by the screen base's GUI update: move the
// focus, step through the buttons, press, go back. Held directions repeat.
// The focus is shown from the first key or button pressed until the mouse
// moves, so a player who only uses the mouse never sees it.

#include <array>

enum class Nav {
  Up,
  Down,
  Left,
  Right,
  Next,       // Tab
  Prev,       // Shift+Tab
  Press,      // Enter, Space, the controller's A
  Back,       // Escape, the controller's B
  Menu,       // the controller's Start
  PageUp,     // Page Up, the controller's Y
  PageDown,   // Page Down, the controller's X
  PrevPower,  // the controller's left shoulder
  NextPower,  // the controller's right shoulder
  Count
};

class Navigation {
 public:
  // Reads this frame's keys and buttons (after the mouse was sampled).
  void sample();
  // Whether the command was given this frame; asking takes it, so one
  // press reaches one consumer.
  bool take(Nav n);
  bool peek(Nav n) const { return asked_[index(n)]; }
  // Whether Press or Back came from the keyboard (Enter, Space, Escape)
  // rather than the controller: text entry reads those keys as typing.
  bool fromKeyboard() const { return fromKeyboard_; }
  // A direction as a step: Left (-1, 0), Right (1, 0), Up (0, -1), Down (0, 1).
  static bool isDirection(Nav n) { return n == Nav::Up || n == Nav::Down || n == Nav::Left || n == Nav::Right; }

  // The focus is shown: since a key or button, until the mouse moves.
  bool shown() const { return shown_; }
  // Whether it was shown before this frame's keys: the first key only
  // shows where the focus is, it does not move it.
  bool wasShown() const { return wasShown_; }
  void show() { shown_ = true; }
  void hide() { shown_ = false; }
  // Forgets everything (a fresh start of the game).
  void reset() { *this = Navigation{}; }

  // A held direction repeats after kRepeatDelay, then every kRepeatEvery
  // milliseconds.
  static constexpr int kRepeatDelay = 400;
  static constexpr int kRepeatEvery = 110;

 private:
  static std::size_t index(Nav n) { return static_cast<std::size_t>(n); }
  std::array<bool, static_cast<std::size_t>(Nav::Count)> asked_{};
  std::array<int, 4> nextRepeat_{};  // per direction, 0 while not held
  bool fromKeyboard_ = false;
  bool shown_ = false;
  bool wasShown_ = false;
};

Navigation& navigation();
