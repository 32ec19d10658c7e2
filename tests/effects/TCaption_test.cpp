/*
 * Drives TCaption kinds frame by frame with the fixture clock, checking scale, alpha and upward
 * drift. Captions made with kind 0 are updated by hand. Notices are updated and removed from the
 * captions list by UpdateCaptions.
 */
#include "effects/TCaption.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"

namespace board_test {
namespace {

class TCaptionTest : public BoardTest {};

TEST_F(TCaptionTest, StartSignalWaitsThenEndsAfter150Frames) {
  auto c = CreateCaption(0, 512, 400, TCaption::kStart, 500);
  EXPECT_TRUE(captions.empty()) << "the game screen keeps it itself";
  // The start signal was created with a 500 ms delay, so at 499 ms an update changes nothing.
  advance(499);
  c->update();
  EXPECT_EQ(c->p, 0.0f);
  EXPECT_EQ(c->sx, 0.0f);
  advance(1);
  int frames = 0;
  while (!c->isEnd() && frames < 1000) {
    c->update();
    ++frames;
    if (frames == 50) {
      EXPECT_EQ(c->count, 1);
      EXPECT_FLOAT_EQ(c->sx, 1.0f);
      EXPECT_FLOAT_EQ(c->a, 1.0f);
    }
  }
  // The signal rises 0.25 per frame, so after 150 frames y is 400 - 37.5 = 362.5.
  EXPECT_EQ(frames, 150);
  EXPECT_EQ(c->count, 2);
  EXPECT_NEAR(c->sx, 0.0f, 1e-6f);
  EXPECT_NEAR(c->a, 0.0f, 1e-6f);
  EXPECT_NEAR(c->y, 400 - 150 * 0.25f, 1e-3f);
}

TEST_F(TCaptionTest, VictoryEndsCentredAt200AtHalfSize) {
  auto c = CreateCaption(1, 512, 400, TCaption::kVictory, 0);
  int frames = 0;
  while (!c->isEnd() && frames < 1000) {
    c->update();
    ++frames;
  }
  EXPECT_EQ(frames, 50 + 40 + 50);
  // startY is y after the first 50 frames: 400 - 12.5 = 387.5, truncated to 387.
  EXPECT_EQ(c->startY, static_cast<int>(400 - 50 * 0.25f));
  EXPECT_FLOAT_EQ(c->y, 200);
  EXPECT_FLOAT_EQ(c->sx, 0.5f);
  EXPECT_FLOAT_EQ(c->a, 1.0f);
  // It keeps its last look.
  c->update();
  EXPECT_TRUE(c->isEnd());
  EXPECT_FLOAT_EQ(c->y, 200);
}

TEST_F(TCaptionTest, NoticesFadeIndependentlyAndLeaveTheList) {
  auto first = CreateCaption(2, 300, 660, TCaption::kNotice, 0);
  // The first notice gets ten updates ahead of the second, so the next 40 updates finish it while
  // the second is at frame 40.
  for (int i = 0; i < 10; ++i) UpdateCaptions();
  auto second = CreateCaption(2, 300, 660, TCaption::kNotice, 0);
  auto slow = CreateCaption(3, 512, 384, TCaption::kSlowNotice, 0);
  EXPECT_EQ(captions.count(), 3u);
  for (int i = 0; i < 40; ++i) UpdateCaptions();
  EXPECT_EQ(captions.count(), 2u) << "the first notice faded out after 50 frames";
  EXPECT_TRUE(first->isEnd());
  // A notice rises 0.2 per frame, so after 50 frames y is 660 - 10 = 650.
  EXPECT_NEAR(first->y, 660 - 50 * 0.2f, 1e-3f);
  EXPECT_GT(second->a, 0.0f);
  for (int i = 0; i < 10; ++i) UpdateCaptions();
  EXPECT_EQ(captions.count(), 1u);
  for (int i = 0; i < 150; ++i) UpdateCaptions();
  EXPECT_TRUE(captions.empty()) << "the slow notice lasts 200 frames";
  // A slow notice rises 0.1 per frame, so after 200 frames y is 384 - 20 = 364.
  EXPECT_NEAR(slow->y, 384 - 200 * 0.1f, 0.01f);
}

}  // namespace
}  // namespace board_test
