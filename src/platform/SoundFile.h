#pragma once
// Reading sound files (Ogg Vorbis and WAV) for the audio backends. Short
// sounds are decoded once to 16-bit samples; long Ogg Vorbis files stay
// encoded in memory and are decoded while they play, so several minutes of
// music cost their file size, not tens of megabytes of samples.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct SoundFileInfo {
  int sampleRate = 0;
  int channels = 0;  // 1 or 2 (files with more keep their first two)
  std::int64_t frames = 0;
};

using EncodedBytes = std::shared_ptr<const std::vector<unsigned char>>;

struct SoundFileData {
  SoundFileInfo info;
  std::vector<std::int16_t> pcm;  // interleaved; empty when streamed
  EncodedBytes ogg;               // the whole Ogg file when streamed
  bool streamed() const { return ogg != nullptr; }
};

// Ogg files longer than this are streamed instead of decoded at load time.
constexpr double kStreamAboveSeconds = 10.0;

// Only the header: rate, channels and length. False (with the reason in
// error) when the file is missing or is not a sound we can play.
bool readSoundInfo(const std::string& path, SoundFileInfo& info, std::string& error);
// The sound ready to play: decoded, or encoded for streaming.
bool readSoundFile(const std::string& path, SoundFileData& out, std::string& error);

// Decodes an Ogg Vorbis file held in memory from its start. Each playing
// copy of a music has its own stream over the shared bytes.
class OggStream {
 public:
  static std::unique_ptr<OggStream> open(EncodedBytes bytes);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int channels() const { return channels_; }
  int sampleRate() const { return rate_; }
  // Up to maxFrames frames as interleaved floats with channels() values per
  // frame; 0 at the end of the stream (or on a decoding error).
  int read(float* out, int maxFrames);
  // Back to the first sample, for a seamless loop.
  bool rewind();

 private:
  OggStream() = default;
  struct State;
  std::unique_ptr<State> state_;
  int channels_ = 0;
  int rate_ = 0;
};

}  // namespace platform
