/*
 * Checks the silent audio backend: loadSound returns a sound for any readable file, taking the
 * length from a WAV header and 0 from content it cannot read, and returns nothing for a missing
 * path or a folder. cueSound gives channels that track play, pause and stop without making sound.
 * The fixture writes each WAV into the temporary folder of HeadlessPlatformFixture before the test
 * loads it.
 */
#include "platform/NullAudio.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"

namespace {

class NullAudioTest : public testing_support::HeadlessPlatformFixture {
 protected:
  // A mono 16-bit WAV file of the given length at 8000 Hz.
  std::string makeWav(const std::string& name, int ms) {
    // Bytes of sound: 8000 samples a second at 2 bytes each, so 250 ms gives 4000 bytes.
    const std::uint32_t data = static_cast<std::uint32_t>(8000 * 2 * ms / 1000);
    std::vector<unsigned char> b;
    auto put = [&](const char* s) {
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(s[i]));
    };
    auto u32 = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
      b.push_back(static_cast<unsigned char>(v)), b.push_back(static_cast<unsigned char>(v >> 8));
    };
    // A standard RIFF/WAVE header: the RIFF size counts the 36 header bytes after it plus the
    // data, and the fmt chunk is 16 bytes of PCM (format 1), one channel, 8000 Hz, 16000 bytes a
    // second, 2-byte frames of 16 bits.
    put("RIFF"), u32(36 + data), put("WAVE");
    put("fmt "), u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    put("data"), u32(data);
    b.resize(b.size() + data, 0);
    const std::string path = tempDir() + "/" + name;
    EXPECT_TRUE(platform::writeBytes(path, b));
    return path;
  }
  platform::NullAudio audio;
};

TEST_F(NullAudioTest, LoadsReadableFilesOnly) {
  const std::string wav = makeWav("coin.wav", 250);
  auto sound = audio.loadSound(wav, false);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->lengthMs(), 250);
  EXPECT_FALSE(sound->looping());
  EXPECT_TRUE(audio.loadSound(wav, true)->looping());

  EXPECT_FALSE(audio.loadSound(tempDir() + "/missing.ogg", false));
  EXPECT_FALSE(audio.loadSound(tempDir(), false));  // a folder
  ASSERT_TRUE(platform::writeText(tempDir() + "/noise.ogg", "not a sound"));
  auto unknown = audio.loadSound(tempDir() + "/noise.ogg", false);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->lengthMs(), 0);
}

TEST_F(NullAudioTest, ChannelsPlayLikeSilentSounds) {
  const std::string wav = makeWav("music.wav", 100);
  auto once = audio.cueSound(audio.loadSound(wav, false));
  auto loop = audio.cueSound(audio.loadSound(wav, true));
  EXPECT_TRUE(once->playing()) << "cued, paused at the start";
  once->resume();
  // A one-shot is no longer playing once resumed, while a looping one stays playing through pause
  // and resume until stop.
  EXPECT_FALSE(once->playing());

  loop->resume();
  loop->setVolume(0.5f);
  loop->setRate(1.5f);
  loop->pause();
  EXPECT_TRUE(loop->playing());
  loop->resume();
  EXPECT_TRUE(loop->playing());
  loop->stop();
  EXPECT_FALSE(loop->playing());

  // Cueing no sound still gives a channel, one that never plays.
  auto none = audio.cueSound(nullptr);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->playing());
}

}  // namespace
