/*
 * Checks the sound-file reader. readSoundFile fills SoundFileData with header info and interleaved
 * 16-bit pcm, or, for streamed Ogg music, keeps only the encoded bytes in ogg, which
 * OggStream::open decodes to floats; readSoundInfo reads only the header. The WAV cases use files
 * built by wavBytes in a temp folder. The Ogg cases need the game's resource folder under the
 * working directory.
 */
#include "platform/SoundFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/TestSounds.h"
#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"

namespace {

using testing_support::WavSpec;

class SoundFileTest : public testing_support::HeadlessPlatformFixture {};

TEST_F(SoundFileTest, WavSampleFormatsDecodeToTheSameWave) {
  for (int bits : {8, 16, 24, 32}) {
    for (int channels : {1, 2}) {
      WavSpec spec;
      spec.bits = bits;
      spec.channels = channels;
      spec.rate = 22050;
      spec.frames = 1000;
      std::string path = tempDir() + "/w.wav";
      testing_support::writeBytes(path, testing_support::wavBytes(spec));

      platform::SoundFileData data;
      std::string error;
      ASSERT_TRUE(platform::readSoundFile(path, data, error)) << bits << " bits: " << error;
      EXPECT_EQ(data.info.sampleRate, 22050);
      EXPECT_EQ(data.info.channels, channels);
      ASSERT_EQ(data.info.frames, 1000);
      EXPECT_FALSE(data.streamed());
      // Eight-bit samples have only 256 levels, so they get a looser bound than the wider formats.
      double tolerance = bits == 8 ? 0.01 : 0.0002;
      // pcm is interleaved: frame f, channel c sits at f * channels + c, and dividing by 32768
      // brings it back to the -1..1 wave.
      for (int f : {0, 7, 500, 999})
        for (int c = 0; c < channels; ++c)
          EXPECT_NEAR(data.pcm[f * channels + c] / 32768.0, testing_support::wavValue(spec, f, c), tolerance)
              << bits << " bits, frame " << f;
    }
  }
}

TEST_F(SoundFileTest, DamagedFilesAreRefused) {
  std::vector<unsigned char> good = testing_support::wavBytes(WavSpec{});
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  // A canonical WAV's RIFF and fmt headers take 36 bytes, so this copy ends before any data chunk.
  std::vector<unsigned char> noData(good.begin(), good.begin() + 36);
  std::vector<unsigned char> adpcm = good;
  // Offset 20 is the WAV format tag, where 1 means plain PCM.
  adpcm[20] = 2;
  std::vector<unsigned char> noChannels = good;
  // Offset 22 is the channel count.
  noChannels[22] = 0;
  for (const Case& c : {Case{"empty", {}}, Case{"text", {'n', 'o', 'p', 'e'}}, Case{"no data chunk", noData},
                        Case{"compressed WAV", adpcm}, Case{"no channels", noChannels},
                        Case{"Ogg header only", {'O', 'g', 'g', 'S', 0, 2, 0, 0}}}) {
    std::string path = tempDir() + "/bad.snd";
    testing_support::writeBytes(path, c.bytes);
    platform::SoundFileData data;
    platform::SoundFileInfo info;
    std::string error;
    EXPECT_FALSE(platform::readSoundFile(path, data, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    // Each damaged file must also fail the header-only read, and the full read must leave a
    // message.
    EXPECT_FALSE(platform::readSoundInfo(path, info, error)) << c.what;
  }
  std::string error;
  platform::SoundFileInfo info;
  EXPECT_FALSE(platform::readSoundInfo(tempDir() + "/missing.wav", info, error));
}

TEST_F(SoundFileTest, TruncatedWavKeepsWhatIsThere) {
  std::vector<unsigned char> bytes = testing_support::wavBytes(WavSpec{});
  // 1000 bytes fewer must mean 500 frames fewer, so the default spec has two bytes per frame and
  // 4410 frames; the reader keeps the 3910 that remain.
  bytes.resize(bytes.size() - 1000);
  testing_support::writeBytes(tempDir() + "/cut.wav", bytes);
  platform::SoundFileData data;
  std::string error;
  ASSERT_TRUE(platform::readSoundFile(tempDir() + "/cut.wav", data, error));
  EXPECT_EQ(data.info.frames, 4410 - 500);
}

// The game's own Ogg files, from the built resource folder.
class GameSoundFilesTest : public testing_support::HeadlessPlatformFixture {
 protected:
  static std::string path(const std::string& name) { return "game/" + name; }
};

TEST_F(GameSoundFilesTest, EffectsDecodeAndMusicStreams) {
  ASSERT_EQ(platform::fileType(path("sfx/match.ogg")), platform::FileType::File);
  platform::SoundFileData effect;
  std::string error;
  ASSERT_TRUE(platform::readSoundFile(path("sfx/match.ogg"), effect, error)) << error;
  EXPECT_FALSE(effect.streamed());
  EXPECT_EQ(static_cast<std::int64_t>(effect.pcm.size()), effect.info.frames * effect.info.channels);

  platform::SoundFileData music;
  ASSERT_TRUE(platform::readSoundFile(path("music/title.ogg"), music, error)) << error;
  EXPECT_TRUE(music.streamed());
  EXPECT_TRUE(music.pcm.empty());
  // Streaming keeps the encoded file only: far smaller than its samples.
  EXPECT_LT(music.ogg->size() * 8, static_cast<size_t>(music.info.frames * music.info.channels * 2));
}

TEST_F(GameSoundFilesTest, StreamRewindsToTheSameFirstSamples) {
  platform::SoundFileData music;
  std::string error;
  ASSERT_TRUE(platform::readSoundFile(path("music/level-1.ogg"), music, error)) << error;
  auto stream = platform::OggStream::open(music.ogg);
  ASSERT_TRUE(stream);
  const int n = 4096;
  std::vector<float> first(n * stream->channels()), again(n * stream->channels());
  ASSERT_EQ(stream->read(first.data(), n), n);
  // Read through to the end: the stream holds exactly the length the header promised.
  std::vector<float> buf(8192 * stream->channels());
  std::int64_t total = n;
  // read returns 0 at the end, which ends the loop; the count must then match the header's frame
  // count.
  for (int got; (got = stream->read(buf.data(), 8192)) > 0;) total += got;
  EXPECT_EQ(total, music.info.frames);
  ASSERT_TRUE(stream->rewind());
  ASSERT_EQ(stream->read(again.data(), n), n);
  // After rewind the first 4096 frames must decode exactly the same.
  EXPECT_EQ(first, again);
}

}  // namespace
