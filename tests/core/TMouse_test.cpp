/*
 * Checks how TMouse samples input once per update() through the fixture's hp() helpers, what
 * clear() forgets, and how inRect and inDim treat rectangle edges. Between updates, hp() calls
 * only stage input; nothing reaches x, y or the buttons until the next update().
 */
#include "core/TMouse.h"

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "gui/TDim.h"
#include "support/GameFixture.h"

namespace {

using MouseState = testing_support::GameFixture;

TEST_F(MouseState, SamplesPositionButtonsAndWheelOncePerFrame) {
  hp().setMouse(100, 200);
  mouse->update();
  hp().setMouse(130, 190);
  hp().pressMouse(1);
  hp().clickMouse(2);
  hp().moveWheel(3);
  mouse->update();
  EXPECT_EQ(mouse->x, 130);
  EXPECT_EQ(mouse->y, 190);
  // vx and vy are the change since the previous sample: 130 - 100 = 30 and 190 - 200 = -10.
  EXPECT_EQ(mouse->vx, 30);
  EXPECT_EQ(mouse->vy, -10);
  EXPECT_EQ(mouse->vz, 3);
  // pressMouse(1) gives the left button both a press edge and a hold, while clickMouse(2) gives
  // the right button a press edge with no hold.
  EXPECT_EQ(mouse->leftPressed, 1);
  EXPECT_EQ(mouse->leftHolded, 1);
  EXPECT_EQ(mouse->rightPressed, 1);
  EXPECT_EQ(mouse->rightHolded, 0);
  EXPECT_EQ(mouse->midPressed, 0);

  // The press belongs to one frame; the hold lasts.
  mouse->update();
  // With no new input, a third update clears the press edge and zeroes the deltas, but the hold
  // stays.
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(mouse->leftHolded, 1);
  EXPECT_EQ(mouse->vx, 0);
  EXPECT_EQ(mouse->vz, 0);
}

TEST_F(MouseState, ClearForgetsTheClickButKeepsThePosition) {
  hp().setMouse(10, 20);
  hp().pressMouse(1);
  mouse->update();
  mouse->clear();
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(mouse->leftHolded, 0);
  EXPECT_EQ(mouse->x, 10);
  EXPECT_EQ(mouse->y, 20);
}

TEST(MouseRect, BoundsAreInclusive) {
  TMouse m;
  struct Case {
    float x, y;
    int inside;
  } cases[] = {{10, 20, 1}, {110, 70, 1}, {60, 45, 1}, {9.9f, 20, 0}, {110.1f, 70, 0}, {60, 70.5f, 0}};
  for (const auto& c : cases) {
    m.x = c.x;
    m.y = c.y;
    // The rectangle at (10, 20) sized 100 by 50 spans x 10..110 and y 20..70 with both ends
    // included, so 9.9 and 110.1 fall outside.
    EXPECT_EQ(m.inRect(10, 20, 100, 50), c.inside) << c.x << "," << c.y;
    TDim d;
    d.x = 10, d.y = 20, d.w = 100, d.h = 50;
    // inDim must agree with inRect for the same four numbers.
    EXPECT_EQ(m.inDim(d), c.inside);
  }
}

}  // namespace
