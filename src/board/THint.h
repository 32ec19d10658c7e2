#pragma once
// The two arrows that show an idle player a swap that would match.

class TTile;

class THint {
 public:
  THint() = default;
  virtual ~THint() = default;

  TTile* tile1 = nullptr;  // the scanned cell
  TTile* tile2 = nullptr;  // its neighbour
  int rot1 = 0, rot2 = 0;
  int vx1 = 0, vx2 = 0;
  int vy1 = 0, vy2 = 0;
  int posX1 = 0, posY1 = 0, posX2 = 0, posY2 = 0;
  float a = 0.0f, da = 1.0f;  // alpha and its target
  float p = 0.0f, dp = 0.0f;  // travel and its target

  virtual void draw();
  virtual void update();
  virtual void CountPositions();
  // 0 left, 1 up, 2 right, 3 down: where tile2 lies from tile1.
  virtual int CountDir() const;
};
