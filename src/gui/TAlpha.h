#pragma once
// An opacity from 0 (transparent) to 1 (opaque).

struct TAlpha {
  float a = 0;
};

inline TAlpha NewAlpha(float a) { return TAlpha{a}; }
