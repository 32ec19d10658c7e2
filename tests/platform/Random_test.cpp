/*
 * Checks the seeded generator: one seed replays one sequence, reseeding restarts it, and the first
 * numbers from seed 12345 are pinned. randInt stays within its inclusive bounds, given in either
 * order, and spreads evenly, while randFloat stays in [lo, hi). The game-wide generator from rng()
 * drives Rand and Rnd, so seeding it replays both.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using platform::Random;

TEST(Random, SameSeedReplaysTheSameNumbers) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.randInt(0, 1000);
    EXPECT_EQ(x, b.randInt(0, 1000));
    // One mismatch in 100 draws is enough to show that seed 43 takes another path.
    differs = differs || x != c.randInt(0, 1000);
  }
  EXPECT_TRUE(differs);

  // Reseeding restarts the sequence.
  a.seed(7);
  const std::uint32_t first = a.next();
  a.seed(7);
  EXPECT_EQ(a.next(), first);
}

TEST(Random, SequenceIsFixedAcrossBuilds) {
  // Saved replays and recorded test results depend on these exact values.
  Random r(12345);
  std::vector<std::uint32_t> got;
  for (int i = 0; i < 4; ++i) got.push_back(r.next());
  Random again(12345);
  EXPECT_EQ(again.next(), got[0]);
  EXPECT_EQ(got, (std::vector<std::uint32_t>{1411482639u, 3165192603u, 3360792183u, 2433038347u}));
}

TEST(Random, IntegersStayInTheInclusiveRange) {
  struct Case {
    int lo, hi;
  };
  // {6, 1} gives the bounds reversed, and {INT_MIN, INT_MAX} spans more than an int can hold, so
  // the width below is taken as long long.
  const Case cases[] = {{0, 1}, {1, 6}, {6, 1}, {-5, 5}, {3, 3}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
  Random r(1);
  for (const Case& c : cases) {
    const int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
      const int x = r.randInt(c.lo, c.hi);
      ASSERT_GE(x, lo);
      ASSERT_LE(x, hi);
      sawLo = sawLo || x == lo;
      sawHi = sawHi || x == hi;
    }
    // Only spans under 100 values must show both ends within 2000 draws.
    if (static_cast<long long>(hi) - lo < 100) {
      EXPECT_TRUE(sawLo) << lo << ".." << hi;
      EXPECT_TRUE(sawHi) << lo << ".." << hi;
    }
  }
}

TEST(Random, IntegersAreEvenlySpread) {
  Random r(99);
  int counts[7] = {};
  const int n = 70000;
  for (int i = 0; i < n; ++i) ++counts[r.randInt(0, 6)];
  // Each of the 7 values expects 10000 hits, give or take 500.
  for (int c : counts) EXPECT_NEAR(c, n / 7, n / 7 / 20);  // within 5 %
}

TEST(Random, RealsStayInTheHalfOpenRange) {
  Random r(5);
  double lowest = 1e9, highest = -1e9;
  for (int i = 0; i < 10000; ++i) {
    const double x = r.randFloat(-2.0, 3.0);
    ASSERT_GE(x, -2.0);
    ASSERT_LT(x, 3.0);
    lowest = std::min(lowest, x), highest = std::max(highest, x);
  }
  EXPECT_LT(lowest, -1.9);
  EXPECT_GT(highest, 2.9);
  // Equal bounds return the bound itself.
  EXPECT_EQ(r.randFloat(4.0, 4.0), 4.0);
}

TEST(Random, GameWideGeneratorIsSeedable) {
  platform::rng().seed(3);
  const int a = platform::Rand(1, 100);
  const double b = platform::Rnd(0.0, 1.0);
  platform::rng().seed(3);
  EXPECT_EQ(platform::Rand(1, 100), a);
  EXPECT_EQ(platform::Rnd(0.0, 1.0), b);
}

}  // namespace
