#pragma once
// The mouse as sampled once per frame, so that every screen and GUI object
// sees the same position and the same clicks during one frame.

class TMouse {
 public:
  virtual ~TMouse() = default;

  // 1 if the button went down since the previous sample.
  int leftPressed = 0, rightPressed = 0, midPressed = 0;
  // 1 while the button is held.
  int leftHolded = 0, rightHolded = 0, midHolded = 0;
  int leftTime = 0, byloLeft = 0;  // reserved
  float x = 0, y = 0;              // logical 1024 x 768 coordinates
  float vx = 0, vy = 0;            // movement since the previous sample
  float z = 0, vz = 0;             // wheel position and its change

  // Forgets this frame's presses and holds (the position stays), so that a
  // consumed click reaches nothing else.
  virtual void clear();
  virtual void update();
  virtual void draw() {}
  // Bounds are inclusive on every side.
  virtual int inRect(float rx, float ry, float rw, float rh) const;
  template <class Dim>
  int inDim(const Dim& d) const {
    return inRect(d.x, d.y, d.w, d.h);
  }
};
