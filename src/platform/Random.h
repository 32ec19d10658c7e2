#pragma once
// The game's seedable random numbers. One generator, the same on every
// machine and backend, so that a seed replays a game exactly.

#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0x2545F491u) { seed_(seed); }
  void seed(std::uint32_t s) { seed_(s); }
  // Uniform integer in [lo, hi], both inclusive (the bounds may come in
  // either order).
  int randInt(int lo, int hi);
  // Uniform real in [lo, hi).
  double randFloat(double lo, double hi);
  std::uint32_t next();

 private:
  void seed_(std::uint32_t s);
  std::uint64_t state_ = 0;
};

// The game-wide generator (seeded from the clock at start-up, by tests
// with a fixed value).
Random& rng();
inline int Rand(int lo, int hi) { return rng().randInt(lo, hi); }
inline double Rnd(double lo, double hi) { return rng().randFloat(lo, hi); }

}  // namespace platform
