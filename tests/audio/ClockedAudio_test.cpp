/*
 * Exercises the headless audio backend, whose channels keep time by the fixture's fake clock
 * instead of by a device. SetUp writes a 500 ms WAV, and start() loads it, cues a channel, sets
 * its rate and resumes it. Each test then moves the clock with hsys().delay and reads playing(),
 * paused() and positionMs(), so every result follows from elapsed milliseconds and the rate.
 */
#include "platform/ClockedAudio.h"

#include <gtest/gtest.h>

#include "audio/TestSounds.h"
#include "support/HeadlessPlatformFixture.h"

namespace {

using platform::ClockedAudio;
using platform::ClockedChannel;

class ClockedAudioTest : public testing_support::HeadlessPlatformFixture {
 protected:
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    testing_support::writeWav(tempDir() + "/half.wav", 500);
  }
  // Cued channels wait paused, so resume() is what sets them going; the rate is set before that.
  std::shared_ptr<ClockedChannel> start(bool loop, float rate = 1.0f) {
    auto snd = audio.loadSound(tempDir() + "/half.wav", loop);
    EXPECT_TRUE(snd);
    auto ch = std::dynamic_pointer_cast<ClockedChannel>(audio.cueSound(snd));
    ch->setRate(rate);
    ch->resume();
    return ch;
  }
  // Channels read time through this lambda, so hsys().delay is what advances them.
  ClockedAudio audio{[this] { return hsys().millisecs(); }};
};

TEST_F(ClockedAudioTest, LoadsOnlyReadableSounds) {
  auto snd = audio.loadSound(tempDir() + "/half.wav", false);
  ASSERT_TRUE(snd);
  EXPECT_EQ(snd->lengthMs(), 500);
  EXPECT_FALSE(snd->looping());
  EXPECT_FALSE(audio.loadSound(tempDir() + "/none.wav", false));
  testing_support::writeBytes(tempDir() + "/text.ogg", {'h', 'e', 'l', 'l', 'o'});
  EXPECT_FALSE(audio.loadSound(tempDir() + "/text.ogg", false));
}

TEST_F(ClockedAudioTest, CuedChannelWaitsPausedAtTheStart) {
  auto snd = audio.loadSound(tempDir() + "/half.wav", false);
  auto ch = std::dynamic_pointer_cast<ClockedChannel>(audio.cueSound(snd));
  hsys().delay(2000);
  EXPECT_TRUE(ch->playing());
  EXPECT_TRUE(ch->paused());
  EXPECT_EQ(ch->positionMs(), 0.0);
}

TEST_F(ClockedAudioTest, SoundEndsAfterItsLengthAtItsRate) {
  struct Case {
    float rate;
    int endsAfterMs;
  };
  // The expected end is 500 ms divided by the rate: 2.0 gives 250 and 0.5 gives 1000.
  for (Case c : {Case{1.0f, 500}, Case{2.0f, 250}, Case{0.5f, 1000}}) {
    auto ch = start(false, c.rate);
    // One millisecond short of the end the sound still plays; the last 1 ms delay makes it stop
    // exactly at its length.
    hsys().delay(c.endsAfterMs - 1);
    EXPECT_TRUE(ch->playing()) << "rate " << c.rate;
    hsys().delay(1);
    EXPECT_FALSE(ch->playing()) << "rate " << c.rate;
  }
}

TEST_F(ClockedAudioTest, LoopingSoundGoesOnAndWrapsRound) {
  auto ch = start(true);
  hsys().delay(1700);
  EXPECT_TRUE(ch->playing());
  // 1700 ms over a 500 ms loop is three full turns plus 200.
  EXPECT_NEAR(ch->positionMs(), 200.0, 1e-9);
  ch->stop();
  EXPECT_FALSE(ch->playing());
}

TEST_F(ClockedAudioTest, PauseHoldsThePosition) {
  auto ch = start(false);
  hsys().delay(300);
  ch->pause();
  hsys().delay(5000);
  EXPECT_TRUE(ch->playing());
  EXPECT_NEAR(ch->positionMs(), 300.0, 1e-9);
  ch->resume();
  // 300 ms were played before the pause, so 200 more reach the 500 ms end.
  hsys().delay(200);
  EXPECT_FALSE(ch->playing());
}

TEST_F(ClockedAudioTest, CountsAndListsCuedChannels) {
  auto a = start(false);
  auto b = start(false);
  EXPECT_EQ(audio.cuedCount(), 2);
  // Dropping b's last outside handle removes it from channels(), while cuedCount had already
  // counted both cues.
  b.reset();
  EXPECT_EQ(audio.channels().size(), 1u);
  EXPECT_EQ(audio.channels()[0], a);
}

}  // namespace
