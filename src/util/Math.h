#pragma once
// The game's small numeric helpers, used by every layer: trigonometry in
// degrees, the progress values that step toward a target and land on it
// exactly, the quadratic curves that sparks, chips and bombs fly along, and
// float-to-int truncation.

#include <cmath>
#include <limits>

inline float sinDeg(double degrees) { return static_cast<float>(std::sin(degrees * 3.14159265358979323846 / 180.0)); }
inline float cosDeg(double degrees) { return static_cast<float>(std::cos(degrees * 3.14159265358979323846 / 180.0)); }

// Returns value moved toward target by step (>= 0) and clamped there. Sums
// of steps like 0.02 fall a hair short of the target in single precision;
// snapping the last hair keeps "50 frames" meaning 50 frames, and loops can
// test the target with ==.
inline float approach(float value, float target, float step) {
  constexpr float kSnap = 1e-5f;
  if (value < target) {
    value += step;
    if (value > target || target - value < kSnap) value = target;
  } else if (value > target) {
    value -= step;
    if (value < target || value - target < kSnap) value = target;
  }
  return value;
}

// The point at t on the quadratic Bezier curve from a through control m to b.
inline float bezier(float a, float m, float b, float t) { return a + 2 * t * (m - a) + t * t * (a - 2 * m + b); }

// Float to int by truncation toward zero, safe for values outside the int
// range and for NaN (which come only from damaged data).
inline int Int(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// a + b held to the int range (cash that a damaged file put at the top of
// the range stays there instead of turning negative).
inline int addCapped(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
