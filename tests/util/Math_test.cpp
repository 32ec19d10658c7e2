/*
 * Tests the math helpers: approach steps toward a target and lands on it exactly, even when float
 * steps fall short; Int truncates and clamps out-of-range values and NaN; the sine and cosine
 * helpers take degrees; bezier is checked at its midpoint.
 */
#include "util/Math.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Approach, LandsExactlyOnTheTarget) {
  struct Case {
    float from, target, step, expected;
  } cases[] = {
      {0.0f, 1.0f, 0.3f, 0.3f}, {0.9f, 1.0f, 0.3f, 1.0f}, {1.0f, 0.0f, 0.3f, 0.7f},
      {0.1f, 0.0f, 0.3f, 0.0f}, {0.5f, 0.5f, 0.3f, 0.5f}, {0.0f, 1.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(approach(c.from, c.target, c.step), c.expected) << c.from << " -> " << c.target;
  // Many uneven steps still end exactly on the target.
  float v = 0.0f;
  // Steps alternate 0.051 and 0.048 (about 0.0495 on average), needing about 21 calls, well within
  // the 40 allowed.
  for (int i = 0; i < 40 && v != 1.0f; ++i) v = approach(v, 1.0f, 0.05f * (i % 2 ? 0.96f : 1.02f));
  EXPECT_EQ(v, 1.0f);
}

TEST(Approach, StepsThatFallAHairShortStillTakeTheirCountOfFrames) {
  // 0.02 added 50 times stays just under 1 in single precision.
  for (float step : {0.01f, 0.02f, 0.025f, 0.05f}) {
    float up = 0.0f, down = 1.0f;
    int framesUp = 0, framesDown = 0;
    while (up != 1.0f && framesUp < 1000) up = approach(up, 1.0f, step), ++framesUp;
    while (down != 0.0f && framesDown < 1000) down = approach(down, 0.0f, step), ++framesDown;
    // E.g. step 0.02 expects 50 frames: 1 / 0.02 + 0.5 = 50.5, truncated to 50.
    EXPECT_EQ(framesUp, static_cast<int>(1.0f / step + 0.5f)) << step;
    EXPECT_EQ(framesDown, framesUp) << step;
  }
}

TEST(Int, TruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(Int(2.9), 2);
  EXPECT_EQ(Int(-2.9), -2);
  EXPECT_EQ(Int(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(Int(-1e30), std::numeric_limits<int>::min());
  EXPECT_EQ(Int(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Angles, SineAndCosineTakeDegrees) {
  EXPECT_FLOAT_EQ(sinDeg(90), 1.0f);
  EXPECT_NEAR(sinDeg(180), 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(cosDeg(0), 1.0f);
  EXPECT_FLOAT_EQ(sinDeg(-30), -0.5f);
  EXPECT_FLOAT_EQ(bezier(0, 10, 0, 0.5f), 5.0f);
}

}  // namespace
