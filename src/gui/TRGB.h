#pragma once
// A colour with channels from 0 to 255.

struct TRGB {
  float r = 0, g = 0, b = 0;

  // A randomly varied colour: each channel moved by a random integer in
  // [-n, n], then kept within 0..255.
  TRGB GetClose(int n) const;
};

inline TRGB NewRGB(float r, float g, float b) { return TRGB{r, g, b}; }
