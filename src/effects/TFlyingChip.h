#pragma once
// Carries a chip's picture along a curve with a trail of sparks: to its goal
// counter when it is collected (telling the board on arrival), or off the
// bottom of the screen when it is thrown out. A flight knows only what it
// shows; what the arrival means is the board's business.

#include <functional>
#include <memory>

#include "gui/TRGB.h"
#include "platform/Platform.h"

class TFlyingChip {
 public:
  TFlyingChip() = default;
  virtual ~TFlyingChip() = default;

  platform::ImagePtr img;     // what flies (nothing is drawn without it)
  std::shared_ptr<TRGB> rgb;  // colour of the trail (white sparks without it)
  float x1 = 0, y1 = 0;       // start of the curve
  float x2 = 0, y2 = 0;       // end of the curve
  float mx = 0, my = 0;       // control point
  float x = 0, y = 0;
  float p = 0;
  float pSpeed = 0;  // progress per frame
  int time = 0;      // clock moment at which the flight starts
  int endMe = 0;     // 0 collected, 1 thrown out
  int partTime = 0;  // no trail burst before this moment
  // Run when a collected chip reaches its counter (not for one thrown out).
  std::function<void()> arrived;

  virtual void draw();
  virtual void generate();
  virtual void update();
  virtual void destroy();
};

// A collected chip's flight from (x1, y1) to its counter at (x2, y2), bowed
// through (mx, my), starting after delay milliseconds.
std::shared_ptr<TFlyingChip> CreateFlyingChip(platform::ImagePtr img, std::shared_ptr<TRGB> rgb,
                                              std::function<void()> arrived, int x1, int y1, int x2, int y2, int mx,
                                              int my, int delay);
// A thrown-out chip's fall from (x, y) off the bottom of the screen.
std::shared_ptr<TFlyingChip> CreateFlyingChipOut(platform::ImagePtr img, std::shared_ptr<TRGB> rgb, float x, float y);
void UpdateFlyingChips();
void DrawFlyingChips();
