#pragma once
// The two arrows that show an idle player a swap that would match.

#include "platform/Platform.h"

class TBoardRules;
class TTile;

class THint {
 public:
  // The game the hint is shown on, which it tells when it appears and fades.
  explicit THint(TBoardRules& rules) : rules_(rules) {}
  virtual ~THint() = default;

  TTile* tile1 = nullptr;  // the scanned cell
  TTile* tile2 = nullptr;  // its neighbour
  int rot1 = 0, rot2 = 0;
  int vx1 = 0, vx2 = 0;
  int vy1 = 0, vy2 = 0;
  int posX1 = 0, posY1 = 0, posX2 = 0, posY2 = 0;
  float a = 0.0f, da = 1.0f;  // alpha and its target
  float p = 0.0f, dp = 0.0f;  // travel and its target

  // Draws the arrows with the screen's arrow picture (nothing without one).
  virtual void draw(const platform::Image* arrow);
  virtual void update();
  virtual void CountPositions();
  // 0 left, 1 up, 2 right, 3 down: where tile2 lies from tile1.
  virtual int CountDir() const;

 private:
  TBoardRules& rules_;
};
