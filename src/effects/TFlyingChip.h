#pragma once
// Carries a chip along a curve with a trail of sparks: to its goal counter
// when it is collected (counting for the goal on arrival), or off the bottom
// of the screen when it is thrown out.

#include <memory>

class TChip;
class TLevel;

class TFlyingChip {
 public:
  TFlyingChip() = default;
  virtual ~TFlyingChip() = default;

  std::shared_ptr<TChip> chip;
  float x1 = 0, y1 = 0;  // start of the curve
  float x2 = 0, y2 = 0;  // end of the curve
  float mx = 0, my = 0;  // control point
  float x = 0, y = 0;
  float p = 0;
  float pSpeed = 0;  // progress per frame
  int time = 0;      // clock moment at which the flight starts
  int endMe = 0;     // 0 collected, 1 thrown out
  int partTime = 0;  // no trail burst before this moment
  // The level the chip was collected on; it may be gone when the chip arrives.
  std::weak_ptr<TLevel> level;

  virtual void draw();
  virtual void generate();
  virtual void update();
  virtual void destroy();
};

std::shared_ptr<TFlyingChip> CreateFlyingChip(std::shared_ptr<TChip> chip, int x1, int y1, int x2, int y2, int mx,
                                              int my, int delay);
std::shared_ptr<TFlyingChip> CreateFlyingChipOut(std::shared_ptr<TChip> chip);
void UpdateFlyingChips();
void DrawFlyingChips();
