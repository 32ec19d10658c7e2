#pragma once
// The keyboard and controller focus of one screen: which of its buttons
// (or its own targets: a list row, a map marker) is focused, moved by the
// directions to the nearest target that way, stepped through in reading
// order by Tab, and pressed by Enter, Space or the controller's A as a
// click presses it. Escape (B) presses the screen's way back. The screen
// base runs it for every screen; a screen only names its default and back
// buttons and adds what is not a button of its GUI.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/Navigation.h"

class TGui;
class TGuiObject;

struct FocusTarget {
  std::string id;  // a GUI object's id, or the screen's own name for it
  float x = 0, y = 0, w = 0, h = 0;
  // Pressing it; empty for a GUI object, which is clicked.
  std::function<void()> press;
  // Left (-1) and Right (+1) on it, as on a volume bar; empty when they
  // move the focus.
  std::function<void(int)> adjust;
  int tag = 0;  // the screen's own number for it (a level, a row)
  TGuiObject* object = nullptr;
};

// A target on a GUI object as it is drawn now (a panel slides it).
FocusTarget focusTargetOn(const TGuiObject& object);

// What a screen tells its focus.
struct FocusSetup {
  FocusSetup() = default;
  FocusSetup(std::string defaultButton, std::string backButton)
      : defaultId(std::move(defaultButton)), backId(std::move(backButton)) {}

  std::string defaultId;  // focused when the screen opens
  std::string backId;     // pressed by Escape or B; empty: the screen answers Back itself
  // Text entry: Enter, Space and Escape are typing, not presses; the
  // controller still presses.
  bool keyboardTypes = false;
  std::vector<FocusTarget> extra;
};

class KeyFocus {
 public:
  // Back to the default target (the screen opens).
  void reset() {
    current_.clear();
    moved_ = false;
  }
  // Runs this frame's navigation over the GUI's buttons (visible, active,
  // with a click look) and the screen's own targets.
  void update(TGui* gui, FocusSetup setup);
  // The rim around the focused target, while the focus is shown.
  void draw(float alpha) const;

  // The focused target, or null (nothing to focus, or the focus not shown).
  const FocusTarget* focused() const;
  // Every target of the last update, in reading order.
  const std::vector<FocusTarget>& targets() const { return targets_; }

  // The target nearest to `from` in a direction (dx, dy), or -1; Tab's
  // order is the targets' reading order. Shared with the board's cursor
  // logic and the tests.
  static int nearest(const std::vector<FocusTarget>& targets, int from, int dx, int dy);
  static void sortReadingOrder(std::vector<FocusTarget>& targets);

 private:
  int indexOf(const std::string& id) const;
  void pressTarget(TGui* gui, const FocusTarget& t);

  std::vector<FocusTarget> targets_;
  std::string current_;  // the focused target's id; empty: the default
  bool moved_ = false;   // the player moved it since the screen opened
};
