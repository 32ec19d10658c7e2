/*
 * Tests for TDeltaTime against the headless clock. delta is the elapsed milliseconds divided by
 * dDelta, where dDelta is 1000 divided by the fps. FPS counts frames per one-second window. Create
 * and Destroy add an instance to the shared instance list and take it off again.
 */
#include "core/TDeltaTime.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Globals.h"
#include "core/TEkran.h"
#include "support/GameFixture.h"

namespace {

using FrameTiming = testing_support::GameFixture;

TEST_F(FrameTiming, DeltaIsTheFrameLengthInSixtiethsOfASecond) {
  struct Case {
    int ms;
    float expected;
  } cases[] = {{33, 1.98f}, {0, 0.0f}, {17, 1.02f}, {1000, 60.0f}};
  for (const auto& c : cases) {
    updateDelta();
    hsys().delay(c.ms);
    updateDelta();
    EXPECT_NEAR(delta, c.expected, 1e-4f) << c.ms << " ms";
    EXPECT_EQ(deltaTime->ElapsedTime, c.ms);
  }
  EXPECT_NEAR(deltaTime->dDelta, 16.666667f, 1e-4f);
  EXPECT_EQ(deltaTime->dFps, 60.0f);
}

TEST_F(FrameTiming, SteadySixtyFramesPerSecondCountsFiftyNineOrSixty) {
  // flipScreen paces frames to 60 per second. The first second is skipped, and later ones count 59
  // or 60 because of the 16/17 ms alternation.
  flipScreen();  // the pacing is running, as in any screen
  for (int second = 0; second < 4; ++second) {
    for (int i = 0; i < 60; ++i) {
      updateDelta();
      flipScreen();
    }
    if (second > 0) {
      EXPECT_GE(deltaTime->FPS(), 59);
      EXPECT_LE(deltaTime->FPS(), 60);
    }
  }
}

// With the clock at 5000, the first Update measures from 0, giving 5000 ms elapsed, and opens the
// count window that ends at 6000.
TEST_F(FrameTiming, FirstUpdateMeasuresFromClockZero) {
  hsys().setClock(5000);
  TDeltaTime* t = TDeltaTime::Create(60);
  t->Update();
  EXPECT_EQ(t->ElapsedTime, 5000);
  EXPECT_EQ(t->CheckTime, 6000);
  t->Update();  // same millisecond, inside the window: counted
  EXPECT_EQ(t->CurrDelta(), 0.0f);
  EXPECT_EQ(t->FPSCounter, 1);
  delete t;
}

TEST_F(FrameTiming, InstancesAreListedUntilDestroyed) {
  const auto before = TDeltaTime::instances().size();
  TDeltaTime* a = TDeltaTime::Create(30);
  EXPECT_EQ(TDeltaTime::instances().size(), before + 1);
  EXPECT_EQ(TDeltaTime::instances().back(), a);
  // The 30 fps frame length is 1000/30 ms. SetFPS(50) below makes it 20.
  EXPECT_NEAR(a->dDelta, 33.333333f, 1e-4f);
  a->Destroy();
  EXPECT_EQ(std::count(TDeltaTime::instances().begin(), TDeltaTime::instances().end(), a), 0);
  a->SetFPS(50);
  EXPECT_EQ(a->dDelta, 20.0f);
  // Destroy already took the instance off the list, so after delete the list is back to its size
  // before Create.
  delete a;
  EXPECT_EQ(TDeltaTime::instances().size(), before);
}

}  // namespace
