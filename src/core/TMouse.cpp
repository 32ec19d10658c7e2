/*
 * Reads the platform mouse once per frame into plain fields and keeps how far it moved since the
 * previous read. clear drops only the button state.
 */
#include "core/TMouse.h"

#include "platform/Platform.h"

void TMouse::clear() {
  leftPressed = rightPressed = midPressed = 0;
  leftHolded = rightHolded = midHolded = 0;
}

void TMouse::update() {
  const float oldX = x, oldY = y, oldZ = z;
  auto& in = platform::input();
  x = in.mouseX();
  y = in.mouseY();
  // Buttons 1, 2 and 3 feed the left, right and middle fields.
  leftPressed = in.mouseHit(1) > 0 ? 1 : 0;
  rightPressed = in.mouseHit(2) > 0 ? 1 : 0;
  midPressed = in.mouseHit(3) > 0 ? 1 : 0;
  leftHolded = in.mouseDown(1) ? 1 : 0;
  rightHolded = in.mouseDown(2) ? 1 : 0;
  midHolded = in.mouseDown(3) ? 1 : 0;
  z = static_cast<float>(in.mouseZ());
  vx = x - oldX;
  vy = y - oldY;
  vz = z - oldZ;
}

int TMouse::inRect(float rx, float ry, float rw, float rh) const {
  return (rx <= x && x <= rx + rw && ry <= y && y <= ry + rh) ? 1 : 0;
}
