/*
 * Follows one flying chain from its upward jump until UpdateFlyingChains drops it from the list
 * below the screen.
 */
#include "effects/TFlyingChain.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"

namespace board_test {
namespace {

class TFlyingChainTest : public BoardTest {};

TEST_F(TFlyingChainTest, JumpsUpThenFallsOffTheScreenEverFaster) {
  auto chain = CreateFlyingChain(chainImage, 500, 300);
  EXPECT_EQ(chain->vy, -5.0f);
  EXPECT_GE(std::fabs(chain->vx), 1.0f);
  EXPECT_LE(std::fabs(chain->vx), 2.0f);
  for (int i = 0; i < 25; ++i) UpdateFlyingChains();
  // Starting at vy -5, the chain has risen 65 after 25 updates, and rot has grown by one each
  // frame.
  EXPECT_NEAR(chain->y, 300 - 65, 0.01f);
  EXPECT_NEAR(chain->rot, 25, 0.001f);

  float lastY = chain->y;
  int frames = 0;
  while (!flyingChains.empty() && frames < 500) {
    UpdateFlyingChains();
    ++frames;
    // vy never passes 5, so no frame drops the chain by more than 5.
    EXPECT_LE(chain->vy, 5.0f);
    EXPECT_LE(chain->y - lastY, 5.0f + 1e-4f);
    lastY = chain->y;
  }
  EXPECT_GT(chain->y, 800);
  EXPECT_TRUE(flyingChains.empty());
}

}  // namespace
}  // namespace board_test
