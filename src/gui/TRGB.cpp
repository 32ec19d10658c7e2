#include "gui/TRGB.h"

#include <algorithm>

#include "platform/Random.h"

TRGB TRGB::GetClose(int n) const {
  // Blue is drawn first, then green, then red, so that a seed replays the
  // same colours as the particles always had.
  float db = static_cast<float>(platform::Rand(-n, n));
  float dg = static_cast<float>(platform::Rand(-n, n));
  float dr = static_cast<float>(platform::Rand(-n, n));
  return TRGB{std::clamp(r + dr, 0.0f, 255.0f), std::clamp(g + dg, 0.0f, 255.0f), std::clamp(b + db, 0.0f, 255.0f)};
}
