/*
 * Stands in for audio when nothing is to be heard: sounds are never decoded, but their length is
 * still measured from a WAV header or through libvorbisfile, so lengthMs answers as it would with
 * real playback. Volume, rate and pause are ignored. A channel reports playing until it is
 * stopped; a non-looping one also counts as finished once resumed.
 */
#include "platform/NullAudio.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Files.h"

namespace platform {

namespace {

class NullSound : public Sound {
 public:
  NullSound(bool loop, int lengthMs) : loop_(loop), lengthMs_(lengthMs) {}
  bool looping() const override { return loop_; }
  int lengthMs() const override { return lengthMs_; }

 private:
  bool loop_;
  int lengthMs_;
};

class NullChannel : public Channel {
 public:
  explicit NullChannel(bool loop, bool finished) : loop_(loop), finished_(finished) {}
  void setVolume(float) override {}
  void setRate(float) override {}
  void pause() override {}
  void resume() override {
    if (!loop_) finished_ = true;
  }
  void stop() override { finished_ = true; }
  bool playing() override { return !finished_; }

 private:
  bool loop_;
  bool finished_;
};

// The top byte is widened to 32 bits before its shift by 24, so the value stays unsigned.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
// b holds the start of the file, fileSize its whole length.
int wavLengthMs(const std::vector<unsigned char>& b, std::uint64_t fileSize) {
  // Walks the RIFF chunks from offset 12. With a byte rate of 176400 and 352800 data bytes, the
  // result is 2000 ms. Returns -1 when the file is no WAV, when no fmt chunk comes before the data
  // chunk, or when no data chunk starts within the bytes read.
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return -1;
  std::uint32_t byteRate = 0;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::uint32_t size = le32(&b[pos + 4]);
    if (std::memcmp(&b[pos], "fmt ", 4) == 0 && pos + 8 + 16 <= b.size()) byteRate = le32(&b[pos + 8 + 8]);
    if (std::memcmp(&b[pos], "data", 4) == 0) {
      if (byteRate == 0) return -1;
      // The data size is cut to what the file really holds past the chunk header, so a truncated
      // file is not measured by its header's claim.
      const std::uint64_t dataSize = std::min<std::uint64_t>(size, fileSize - pos - 8);
      return static_cast<int>(dataSize * 1000 / byteRate);
    }
    // Chunks are padded to an even length, so an odd size skips one byte more.
    pos += 8 + size + (size & 1);
  }
  return -1;
}

}  // namespace

int NullAudio::measureLengthMs(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return -1;
  std::vector<unsigned char> head(65536);
  head.resize(std::fread(head.data(), 1, head.size(), f));
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  // When ftell fails, the bytes read stand in for the file size.
  const int wav = wavLengthMs(head, size < 0 ? head.size() : static_cast<std::uint64_t>(size));
  if (wav >= 0) return wav;
  OggVorbis_File vf;
  // A file that is neither WAV nor Ogg Vorbis gives -1.
  if (ov_fopen(path.c_str(), &vf) != 0) return -1;
  const double seconds = ov_time_total(&vf, -1);
  ov_clear(&vf);
  return seconds < 0 ? -1 : static_cast<int>(seconds * 1000.0);
}

SoundPtr NullAudio::loadSound(const std::string& path, bool loop) {
  if (!isRegularFile(path)) return nullptr;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  std::fclose(f);
  const int length = measureLengthMs(path);
  // A file whose length could not be measured still loads, with a length of 0.
  return std::make_shared<NullSound>(loop, length < 0 ? 0 : length);
}

ChannelPtr NullAudio::cueSound(const SoundPtr& sound) {
  // A missing sound gives a channel that is already finished, so callers need no null check.
  if (!sound) return std::make_shared<NullChannel>(false, true);
  return std::make_shared<NullChannel>(sound->looping(), false);
}

}  // namespace platform
