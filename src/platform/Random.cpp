#include "platform/Random.h"

#include <cmath>

namespace platform {

// PCG32 (XSH RR output on a 64-bit LCG): small, fast, and its streams are
// well understood, so a seed replays the same game everywhere.
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // must be odd
}  // namespace

void Random::seed_(std::uint32_t s) {
  state_ = 0;
  next();
  state_ += s;
  next();
}

std::uint32_t Random::next() {
  std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::randInt(int lo, int hi) {
  if (lo > hi) {
    int t = lo;
    lo = hi;
    hi = t;
  }
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  if (range > 0xFFFFFFFFULL) return static_cast<int>(static_cast<std::int64_t>(lo) + next());

  // Rejecting the few values above the last whole multiple of the range
  // keeps every result equally likely.
  const auto r = static_cast<std::uint32_t>(range);
  const std::uint32_t threshold = static_cast<std::uint32_t>(-r) % r;
  std::uint32_t x;
  do {
    x = next();
  } while (x < threshold);
  return static_cast<int>(static_cast<std::int64_t>(lo) + x % r);
}

double Random::randFloat(double lo, double hi) {
  const double unit = next() * (1.0 / 4294967296.0);
  double v = lo + (hi - lo) * unit;
  // Rounding can land exactly on hi for wide ranges; keep the interval open.
  if (v >= hi && hi > lo) v = std::nextafter(hi, lo);
  return v;
}

Random& rng() {
  static Random generator;
  return generator;
}

}  // namespace platform
