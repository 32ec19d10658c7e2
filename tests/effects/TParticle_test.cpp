/*
 * Checks TParticle life: delayed birth, linear alpha, angle and scale, motion along a curved path,
 * pausing, and removal inside UpdateParticles. advance() moves the fixture clock, and lifePer is
 * age divided by lifetime.
 */
#include "effects/TParticle.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"

namespace board_test {
namespace {

class TParticleTest : public BoardTest {
 protected:
  // The path runs from (100, 200) through the control point (200, 100) to (300, 200), alpha goes
  // from 1 to 0, and the angle goes from 0 to 360.
  std::shared_ptr<TParticle> spark(int delay, int life, float startS = 1, float endS = 1) {
    return CreateParticle(1, 100, 200, 300, 200, 200, 100, std::make_shared<TRGB>(NewRGB(255, 255, 255)), 1, 0, startS,
                          endS, 0, 360, platform::Blend::Light, delay, life);
  }
};

TEST_F(TParticleTest, DelayedParticleWaitsThenLivesItsLifetimeFromItsFirstUpdate) {
  auto p = spark(300, 200);
  ASSERT_TRUE(p);
  EXPECT_EQ(particles.count(), 1u);
  advance(299);
  UpdateParticles();
  // Until its delay has passed, the particle is not born: bornTime and lifePer stay 0.
  EXPECT_EQ(p->bornTime, 0);
  EXPECT_EQ(p->lifePer, 0.0f);

  advance(1);
  UpdateParticles();
  EXPECT_EQ(p->bornTime, now());
  // Its first position is the start of its path.
  EXPECT_FLOAT_EQ(p->x, 100);
  EXPECT_FLOAT_EQ(p->y, 200);

  advance(100);
  UpdateParticles();
  // Here lifePer = 100 / 200 = 0.5, alpha is 0.5 and the angle is 180. The curve gives x =
  // 0.25*100 + 0.5*200 + 0.25*300 = 200 and y = 0.25*200 + 0.5*100 + 0.25*200 = 150.
  EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
  EXPECT_FLOAT_EQ(p->a, 0.5f);
  EXPECT_FLOAT_EQ(p->r, 180);
  // Half way along the curve through its control point.
  EXPECT_FLOAT_EQ(p->x, 200);
  EXPECT_FLOAT_EQ(p->y, 150);

  advance(100);
  UpdateParticles();
  EXPECT_EQ(particles.count(), 1u) << "alive until its age is past the lifetime";
  advance(1);
  UpdateParticles();
  EXPECT_EQ(particles.count(), 0u);
  EXPECT_FLOAT_EQ(p->x, 300) << "finished at the end of its path";
}

TEST_F(TParticleTest, ScaleMovesLinearlyOverTheLife) {
  auto p = spark(0, 1000, 0.5f, 2.0f);
  UpdateParticles();
  advance(500);
  UpdateParticles();
  // Scale is 0.5 + (2.0 - 0.5) * 0.5 = 1.25.
  EXPECT_FLOAT_EQ(p->s, 1.25f);
}

TEST_F(TParticleTest, NothingIsCreatedAtTheOrigin) {
  // A start point of (0, 0) gives no particle and nothing in the list, while (1, 0) is accepted.
  EXPECT_FALSE(CreateParticle(1, 0, 0, 10, 10, 5, 5, nullptr, 1, 0, 1, 1, 0, 0, platform::Blend::Light, 0, 100));
  EXPECT_TRUE(particles.empty());
  // A list of its own instead of the global one.
  TList<TParticle> mine;
  // The extra last argument puts the particle in the given list, which UpdateParticles then walks
  // instead of the global one.
  auto p = CreateParticle(1, 1, 0, 10, 10, 5, 5, nullptr, 1, 0, 1, 1, 0, 0, platform::Blend::Light, 0, 100, &mine);
  ASSERT_TRUE(p);
  EXPECT_EQ(mine.count(), 1u);
  EXPECT_TRUE(particles.empty());
  UpdateParticles(&mine);
  advance(101);
  UpdateParticles(&mine);
  EXPECT_TRUE(mine.empty());
}

TEST_F(TParticleTest, PauseNeitherAgesParticlesNorStartsDelayedOnes) {
  auto living = spark(0, 300);
  auto waiting = spark(400, 300);
  UpdateParticles();
  advance(200);
  UpdateParticles();  // 100 ms left
  TParticle::pauseAll();
  advance(5000);
  TParticle::resumeAll();
  UpdateParticles();
  // The 5000 ms between pauseAll and resumeAll is not counted, so the living particle is 200 ms
  // into its 300.
  EXPECT_NEAR(living->lifePer, 200.0f / 300.0f, 1e-5f);
  EXPECT_EQ(waiting->bornTime, 0);
  advance(100);
  UpdateParticles();
  EXPECT_EQ(particles.count(), 2u);
  advance(1);
  UpdateParticles();
  EXPECT_EQ(particles.count(), 1u);
  advance(99);
  UpdateParticles();
  // Unpaused time is 200 + 100 + 1 + 99 = 400 ms, which equals the waiting particle's delay.
  EXPECT_EQ(waiting->bornTime, now()) << "starts 400 ms after creation, not counting the pause";
}

TEST_F(TParticleTest, ExpiringParticlesLeaveTheListWhileItIsWalked) {
  std::vector<std::shared_ptr<TParticle>> made;
  // Even indices live 50 ms and odd ones 500 ms, so 60 ms later the five short ones are gone.
  for (int i = 0; i < 10; ++i) made.push_back(spark(0, i % 2 == 0 ? 50 : 500));
  UpdateParticles();
  advance(60);
  UpdateParticles();
  EXPECT_EQ(particles.count(), 5u);
  // Every particle, also those after a removed one, was updated in the pass.
  for (int i = 1; i < 10; i += 2) EXPECT_NEAR(made[i]->lifePer, 60.0f / 500.0f, 1e-5f) << i;
}

TEST_F(TParticleTest, MoveShiftsThePathAndThePosition) {
  auto p = spark(0, 1000);
  UpdateParticles();
  // Move shifts all three path points and the current position by the same offset.
  p->Move(10, -5);
  EXPECT_FLOAT_EQ(p->x1, 110);
  EXPECT_FLOAT_EQ(p->x2, 310);
  EXPECT_FLOAT_EQ(p->mx, 210);
  EXPECT_FLOAT_EQ(p->y1, 195);
  EXPECT_FLOAT_EQ(p->x, 110);
}

}  // namespace
}  // namespace board_test
