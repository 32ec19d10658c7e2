#pragma once
// A drop-shadow offset and opacity (kept in property sets, never drawn).

struct TShadow {
  float x = 0, y = 0, a = 0;
};
