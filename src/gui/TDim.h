#pragma once
// A rectangle in logical pixels with its centre.

struct TDim {
  float x = 0, y = 0;  // top-left corner
  float w = 0, h = 0;
  float cx = 0, cy = 0;  // centre
};

inline TDim NewDim(float x, float y) {
  TDim d;
  d.x = x;
  d.y = y;
  return d;
}
