#pragma once
// A drawing scale; 1 is natural size.

struct TScale {
  float sx = 0, sy = 0;
};

inline TScale NewScale(float sx, float sy) { return TScale{sx, sy}; }
