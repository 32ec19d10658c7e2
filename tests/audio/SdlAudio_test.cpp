#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "audio/TestSounds.h"
#include "platform/ClockedAudio.h"
#include "support/HeadlessPlatformFixture.h"
#include "util/Log.h"

namespace {

// The mixer, driven by hand on a device that is opened but never started.
class SdlMixerTest : public testing_support::HeadlessPlatformFixture {
 protected:
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    // The silent driver needs no sound card; a real one is used only when asked for.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    audio_ = platform::SdlAudio::open(error, false);
    if (!audio_) GTEST_SKIP() << "no audio device: " << error;
    rate_ = audio_->deviceRate();
    // A constant (DC) sound makes levels easy to read.
    testing_support::WavSpec spec;
    spec.hz = 0.0;
    spec.phase = 3.14159265358979 / 2;
    spec.amplitude = 0.5;
    spec.frames = rate_ / 10;  // 100 ms at the device rate
    spec.rate = rate_;
    testing_support::writeBytes(tempDir() + "/dc.wav", testing_support::wavBytes(spec));
  }
  void TearDown() override {
    audio_.reset();
    HeadlessPlatformFixture::TearDown();
  }

  // Mixes n frames; returns the left channel.
  std::vector<float> mix(int n) {
    std::vector<float> out(2 * n);
    audio_->mix(out.data(), n);
    std::vector<float> left(n);
    for (int i = 0; i < n; ++i) left[i] = out[2 * i];
    return left;
  }
  platform::ChannelPtr start(bool loop, float volume = 1.0f) {
    auto snd = audio_->loadSound(tempDir() + "/dc.wav", loop);
    EXPECT_TRUE(snd);
    auto ch = audio_->cueSound(snd);
    ch->setVolume(volume);
    ch->resume();
    return ch;
  }

  std::unique_ptr<platform::SdlAudio> audio_;
  int rate_ = 44100;
};

// The wave value 0.5 of the file, as 16-bit samples give it back.
constexpr float kLevel = 16384.0f / 32768.0f;

TEST_F(SdlMixerTest, PlaysAtItsVolumeUntilTheEnd) {
  auto ch = start(false, 0.5f);
  auto out = mix(rate_ / 20);
  EXPECT_NEAR(out[100], kLevel * 0.5f, 1e-3);
  EXPECT_TRUE(ch->playing());
  out = mix(rate_ / 10);
  EXPECT_NEAR(out[0], kLevel * 0.5f, 1e-3);
  EXPECT_NEAR(out.back(), 0.0f, 1e-6);
  EXPECT_FALSE(ch->playing());
}

TEST_F(SdlMixerTest, PausedCuedAndDroppedChannelsAreSilent) {
  auto snd = audio_->loadSound(tempDir() + "/dc.wav", true);
  auto cued = audio_->cueSound(snd);
  EXPECT_NEAR(mix(512)[300], 0.0f, 1e-6);
  cued->resume();
  EXPECT_NEAR(mix(512)[300], kLevel, 1e-3);
  cued->pause();
  EXPECT_NEAR(mix(512)[300], 0.0f, 1e-6);
  EXPECT_TRUE(cued->playing());
  cued->resume();
  cued.reset();
  EXPECT_NEAR(mix(512)[300], 0.0f, 1e-6);
}

TEST_F(SdlMixerTest, LoopingGoesOnAndRateChangesTheLength) {
  auto loop = start(true);
  mix(rate_);  // ten times its length
  EXPECT_TRUE(loop->playing());
  loop->stop();
  EXPECT_FALSE(loop->playing());

  auto fast = start(false);
  fast->setRate(2.0f);
  mix(rate_ / 20 - 64);
  EXPECT_TRUE(fast->playing());
  mix(128);
  EXPECT_FALSE(fast->playing());
}

TEST_F(SdlMixerTest, ChannelsAddUpAndTheSumStaysUnderFullScale) {
  auto a = start(true, 0.5f);
  auto b = start(true, 0.25f);
  auto out = mix(1024);
  EXPECT_NEAR(out[500], kLevel * 0.75f, 1e-3);
  std::vector<platform::ChannelPtr> many;
  for (int i = 0; i < 6; ++i) many.push_back(start(true, 1.0f));
  // Far past full scale: the sum is rounded off just under it.
  out = mix(2048);
  EXPECT_GT(out[1500], 0.95f);
  EXPECT_LE(out[1500], 1.0f);
}

TEST_F(SdlMixerTest, VolumeChangesGlideWithoutAJump) {
  auto ch = start(true, 0.0f);
  mix(256);
  ch->setVolume(1.0f);
  auto out = mix(1000);
  float biggestStep = 0.0f;
  for (size_t i = 1; i < out.size(); ++i) biggestStep = std::max(biggestStep, std::abs(out[i] - out[i - 1]));
  EXPECT_LT(biggestStep, 0.01f);
  EXPECT_NEAR(mix(16)[8], kLevel, 1e-3);
}

TEST_F(SdlMixerTest, TwoCopiesOfAStreamedMusicPlayTogether) {
  auto music = audio_->loadSound("game/music/title.ogg", true);
  if (!music) GTEST_SKIP() << "resource folder not built";
  auto first = audio_->cueSound(music);
  first->resume();
  mix(rate_ / 2);
  auto second = audio_->cueSound(music);
  second->resume();
  auto out = mix(rate_ / 2);
  EXPECT_TRUE(first->playing());
  EXPECT_TRUE(second->playing());
  float peak = 0.0f;
  for (float v : out) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 0.05f);
}

}  // namespace

namespace {

TEST(SdlAudioFallbackTest, WithoutADeviceTheGamePlaysSilentlyAfterOneLine) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  std::string keep = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  logs::LogCapture logged;
  std::unique_ptr<platform::Audio> audio = platform::createSdlAudio();
  std::string out = logged.take();
  if (saved)
    setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");

  ASSERT_TRUE(audio);
  EXPECT_TRUE(dynamic_cast<platform::ClockedAudio*>(audio.get()));
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("without sound"), std::string::npos) << out;
}

}  // namespace

namespace {

// A driver that starts but has no device to give: SDL's audio stays up
// after the failed open (stopping it would wait on SDL's device watch) and
// goes down completely when closed.
TEST(SdlAudioFallbackTest, AudioLeftByAFailedOpenGoesWhenClosed) {
  const auto keep = [](const char* name) {
    const char* v = std::getenv(name);
    return std::pair<bool, std::string>(v != nullptr, v ? v : "");
  };
  const auto restore = [](const char* name, const std::pair<bool, std::string>& was) {
    if (was.first)
      setenv(name, was.second.c_str(), 1);
    else
      unsetenv(name);
  };
  bool diskDriver = false;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    diskDriver = diskDriver || std::string(SDL_GetAudioDriver(i)) == "disk";
  if (!diskDriver) GTEST_SKIP() << "SDL has no disk driver here";
  const auto driver = keep("SDL_AUDIODRIVER");
  const auto file = keep("SDL_DISKAUDIOFILE");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/no-such-folder/sound.raw", 1);
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  std::string error;
  auto audio = platform::SdlAudio::open(error, false);
  restore("SDL_AUDIODRIVER", driver);
  restore("SDL_DISKAUDIOFILE", file);
  ASSERT_FALSE(audio);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << error;

  platform::closeAudioLeftAfterFailedOpens();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // A second call has nothing left to stop.
  platform::closeAudioLeftAfterFailedOpens();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
