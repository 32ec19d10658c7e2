/*
 * Reads WAV and Ogg Vorbis files into memory. Short sounds are decoded to interleaved 16-bit
 * samples; Ogg files longer than kStreamAboveSeconds keep their encoded bytes for OggStream to
 * decode while playing. A file starting with RIFF is parsed as WAV. Anything else goes to
 * libvorbisfile through callbacks that read a shared in-memory byte vector, each reader with its
 * own position. Samples are clamped to [-1, 1] and scaled by 32767, only the first two channels
 * are kept, and an Ogg file that ends mid-stream is accepted but logged.
 */
#include "platform/SoundFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Files.h"
#include "util/Log.h"

namespace platform {

namespace {

bool readBytes(const std::string& path, std::vector<unsigned char>& bytes) {
  auto read = platform::readBytes(path);
  if (!read) return false;
  bytes = std::move(*read);
  return true;
}

bool startsWith(const std::vector<unsigned char>& b, const char* magic, size_t at = 0) {
  size_t n = std::strlen(magic);
  return b.size() >= at + n && std::memcmp(b.data() + at, magic, n) == 0;
}

std::uint32_t le32(const unsigned char* p) {
  // Little-endian; the top byte is widened to uint32 first so shifting it by 24 does not go
  // through a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// ---- Ogg Vorbis over a byte buffer ----

struct MemoryFile {
  // The bytes may be shared with SoundFileData::ogg and other streams; only pos belongs to this
  // reader.
  EncodedBytes bytes;
  size_t pos = 0;
};

size_t memRead(void* ptr, size_t size, size_t nmemb, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  size_t want = size * nmemb;
  size_t left = f->bytes->size() - f->pos;
  size_t n = std::min(want, left);
  if (n == 0) return 0;
  std::memcpy(ptr, f->bytes->data() + f->pos, n);
  f->pos += n;
  // Returns a count of items of `size` bytes, as fread does, though pos moves by every byte
  // copied.
  return size ? n / size : 0;
}

int memSeek(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                          : static_cast<ogg_int64_t>(f->bytes->size());
  ogg_int64_t to = base + offset;
  // Seeking before the start or past the end returns -1 and leaves pos unchanged; seeking exactly
  // to the end is allowed.
  if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes->size())) return -1;
  f->pos = static_cast<size_t>(to);
  return 0;
}

long memTell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

// No close callback: the bytes belong to the shared pointer, not to the library.
const ov_callbacks kMemoryCallbacks = {memRead, memSeek, nullptr, memTell};

// Whether the last Ogg page is whole and closes the stream. A file cut
// short opens and plays up to the cut without any error from the library,
// so only this tells that the sound or music stops early.
bool oggEndsWhole(const std::vector<unsigned char>& b) {
  // Only the last 128 KiB (1 << 17 bytes) are searched, backwards, for a page start.
  const std::size_t from = b.size() > (1u << 17) ? b.size() - (1u << 17) : 0;
  // Starts at the last offset where a 27-byte page header fits and steps back one byte at a time.
  for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    if (std::memcmp(&b[at], "OggS", 4) == 0) {
      // Byte 26 of a page header counts the lacing values that follow; their sum is the body
      // length. Example: values 255 and 10 give a body of 265, so a whole file ends at at + 27 + 2
      // + 265.
      const std::size_t segments = b[at + 26];
      if (at + 27 + segments > b.size()) return false;
      std::size_t body = 0;
      for (std::size_t i = 0; i < segments; ++i) body += b[at + 27 + i];
      // Header flag 0x04 marks the end-of-stream page.
      const bool lastPage = (b[at + 5] & 0x04) != 0;
      return lastPage && at + 27 + segments + body == b.size();
    }
    if (at == from) return false;
  }
}

void sayIfCutShort(const std::string& path, const std::vector<unsigned char>& bytes) {
  // Files shorter than one page header are reported without a search.
  if (bytes.size() >= 27 && oggEndsWhole(bytes)) return;
  logs::errorLinef("Sound file cut short: %s (played as far as it goes)", path.c_str());
}

// Opens vf over file; false with a reason when it is not Ogg Vorbis.
bool openOgg(MemoryFile& file, OggVorbis_File& vf, SoundFileInfo& info, std::string& error) {
  // Null initial buffer and zero length: every byte comes through the callbacks.
  if (ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) != 0) {
    error = "not an Ogg Vorbis file";
    return false;
  }
  vorbis_info* vi = ov_info(&vf, -1);
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  // Once opened, vf is cleared here on failure, so callers clear it only after a true return.
  if (!vi || vi->channels < 1 || vi->rate <= 0 || total < 0) {
    ov_clear(&vf);
    error = "damaged Ogg Vorbis file";
    return false;
  }
  info.sampleRate = static_cast<int>(vi->rate);
  // More than two channels are cut to two here; the decoders skip the rest.
  info.channels = std::min(vi->channels, 2);
  info.frames = total;
  return true;
}

bool decodeOgg(OggVorbis_File& vf, int fileChannels, SoundFileData& out) {
  // The length comes from the file's header, which may lie: room is made
  // ahead only for a sound of sane length, and the samples that really
  // decode decide the rest.
  const auto declared = static_cast<unsigned long long>(out.info.frames) * static_cast<unsigned>(out.info.channels);
  // Capped at 1 << 24 samples (32 MiB of int16), so a lying header cannot force a huge allocation.
  out.pcm.reserve(static_cast<size_t>(std::min<unsigned long long>(declared, 1ull << 24)));
  for (;;) {
    float** planes = nullptr;
    int section = 0;
    // Asks for up to 4096 frames; n is frames, and planes holds one array per channel of the file.
    long n = ov_read_float(&vf, &planes, 4096, &section);
    // A hole in the data is skipped and decoding goes on; any other negative code fails the load.
    if (n == OV_HOLE) continue;
    if (n < 0) return false;
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < out.info.channels && c < fileChannels; ++c) {
        float s = std::clamp(planes[c][i], -1.0f, 1.0f);
        out.pcm.push_back(static_cast<std::int16_t>(s * 32767.0f));
      }
    }
  }
  // The decoded count replaces the header's: 10000 stereo samples give 5000 frames.
  out.info.frames = static_cast<std::int64_t>(out.pcm.size()) / out.info.channels;
  return true;
}

// ---- WAV ----

struct WavLayout {
  int format = 0;  // 1 integer PCM, 3 float
  int fileChannels = 0;
  int bits = 0;
  const unsigned char* data = nullptr;
  size_t dataBytes = 0;
};

bool parseWav(const std::vector<unsigned char>& b, WavLayout& w, SoundFileInfo& info, std::string& error) {
  if (!startsWith(b, "RIFF") || !startsWith(b, "WAVE", 8)) {
    error = "not a WAV file";
    return false;
  }
  bool haveFmt = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    std::uint32_t size = le32(&b[at + 4]);
    size_t body = at + 8;
    // A chunk's declared size is cut to the bytes actually present.
    size_t avail = std::min<size_t>(size, b.size() - body);
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && avail >= 16) {
      w.format = le16(&b[body]);
      w.fileChannels = le16(&b[body + 2]);
      info.sampleRate = static_cast<int>(le32(&b[body + 4]));
      w.bits = le16(&b[body + 14]);
      // The extensible header names the real format in its sub-format GUID.
      if (w.format == 0xFFFE && avail >= 26) w.format = le16(&b[body + 24]);
      haveFmt = true;
    } else if (std::memcmp(&b[at], "data", 4) == 0) {
      w.data = &b[body];
      w.dataBytes = avail;  // a truncated file keeps what is there
    }
    // Chunks are padded to even length: a 17-byte chunk is followed by one pad byte, so the next
    // begins at body + 18.
    at = body + size + (size & 1);
  }
  bool intOk = w.format == 1 && (w.bits == 8 || w.bits == 16 || w.bits == 24 || w.bits == 32);
  bool floatOk = w.format == 3 && w.bits == 32;
  if (!haveFmt || !w.data || w.fileChannels < 1 || info.sampleRate <= 0 || !(intOk || floatOk)) {
    error = "unsupported or damaged WAV file";
    return false;
  }
  info.channels = std::min(w.fileChannels, 2);
  // Example: 40000 data bytes of 16-bit stereo are 40000 / (2 * 2) = 10000 frames; a partial last
  // frame is dropped.
  info.frames = static_cast<std::int64_t>(w.dataBytes / (static_cast<size_t>(w.bits / 8) * w.fileChannels));
  return true;
}

float wavSample(const WavLayout& w, const unsigned char* p) {
  switch (w.bits) {
    case 8:
      // 8-bit WAV samples are unsigned, with 128 as silence.
      return (p[0] - 128) / 128.0f;
    case 16:
      return static_cast<std::int16_t>(le16(p)) / 32768.0f;
    case 24: {
      // The three bytes fill the top of an int32 so the sign lands in bit 31; dividing by 256
      // brings back the 24-bit value. Example: bytes 00 00 80 give -8388608, which is -1.0.
      std::int32_t v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24));
      return static_cast<float>(v / 256) / 8388608.0f;
    }
    default: {
      std::uint32_t raw = le32(p);
      if (w.format == 3) {
        float f;
        std::memcpy(&f, &raw, 4);
        return f;
      }
      // 32-bit integer samples are divided down to a 16-bit range, then scaled like 16-bit ones.
      return static_cast<float>(static_cast<std::int32_t>(raw) / 65536) / 32768.0f;
    }
  }
}

void decodeWav(const WavLayout& w, SoundFileData& out) {
  size_t bytesPerSample = static_cast<size_t>(w.bits / 8);
  size_t frameBytes = bytesPerSample * w.fileChannels;
  // Sized from frames, which parseWav counted from the bytes present, so the reads below stay
  // inside the data chunk.
  out.pcm.resize(static_cast<size_t>(out.info.frames) * out.info.channels);
  size_t k = 0;
  for (std::int64_t f = 0; f < out.info.frames; ++f) {
    // Frames step by the file's channel count, so channels beyond the second are skipped.
    const unsigned char* frame = w.data + static_cast<size_t>(f) * frameBytes;
    for (int c = 0; c < out.info.channels; ++c) {
      float s = std::clamp(wavSample(w, frame + c * bytesPerSample), -1.0f, 1.0f);
      out.pcm[k++] = static_cast<std::int16_t>(s * 32767.0f);
    }
  }
}

}  // namespace

bool readSoundInfo(const std::string& path, SoundFileInfo& info, std::string& error) {
  // Held by a shared pointer because MemoryFile reads through EncodedBytes.
  auto bytes = std::make_shared<std::vector<unsigned char>>();
  if (!readBytes(path, *bytes)) {
    error = "cannot open file";
    return false;
  }
  if (startsWith(*bytes, "RIFF")) {
    WavLayout w;
    return parseWav(*bytes, w, info, error);
  }
  MemoryFile file{bytes, 0};
  OggVorbis_File vf;
  if (!openOgg(file, vf, info, error)) return false;
  // Only the header was wanted, so the decoder is closed at once.
  ov_clear(&vf);
  sayIfCutShort(path, *bytes);
  return true;
}

bool readSoundFile(const std::string& path, SoundFileData& out, std::string& error) {
  auto bytes = std::make_shared<std::vector<unsigned char>>();
  if (!readBytes(path, *bytes)) {
    error = "cannot open file";
    return false;
  }
  // Clears out so no samples or bytes from an earlier load remain.
  out = SoundFileData{};
  if (startsWith(*bytes, "RIFF")) {
    WavLayout w;
    if (!parseWav(*bytes, w, out.info, error)) return false;
    decodeWav(w, out);
    return true;
  }

  MemoryFile file{bytes, 0};
  OggVorbis_File vf;
  if (!openOgg(file, vf, out.info, error)) return false;
  sayIfCutShort(path, *bytes);
  // Example: at 44100 Hz the limit is 441000 frames; a 12-second file of 529200 frames stays
  // encoded and pcm stays empty.
  if (out.info.frames > kStreamAboveSeconds * out.info.sampleRate) {
    ov_clear(&vf);
    out.ogg = bytes;
    return true;
  }
  // Taken from the library because out.info.channels is already capped at two.
  int fileChannels = ov_info(&vf, -1)->channels;
  bool ok = decodeOgg(vf, fileChannels, out);
  ov_clear(&vf);
  // A file that decodes to no samples counts as damaged.
  if (!ok || out.info.frames == 0) {
    error = "damaged Ogg Vorbis file";
    return false;
  }
  return true;
}

struct OggStream::State {
  MemoryFile file;
  OggVorbis_File vf;
  int fileChannels = 0;
};

// Each stream has its own read position over the same bytes, so one file can play in several
// streams at once.
std::unique_ptr<OggStream> OggStream::open(EncodedBytes bytes) {
  std::unique_ptr<OggStream> s(new OggStream);
  s->state_ = std::make_unique<State>();
  s->state_->file.bytes = std::move(bytes);
  SoundFileInfo info;
  std::string error;
  if (!openOgg(s->state_->file, s->state_->vf, info, error)) {
    // Reset so the destructor skips ov_clear for a decoder that openOgg did not leave open.
    s->state_.reset();
    return nullptr;
  }
  s->state_->fileChannels = ov_info(&s->state_->vf, -1)->channels;
  s->channels_ = info.channels;
  s->rate_ = info.sampleRate;
  return s;
}

OggStream::~OggStream() {
  if (state_) ov_clear(&state_->vf);
}

// Loops because ov_read_float may return fewer frames than asked; it stops short only at the end
// or on an error.
int OggStream::read(float* out, int maxFrames) {
  int done = 0;
  while (done < maxFrames) {
    float** planes = nullptr;
    int section = 0;
    long n = ov_read_float(&state_->vf, &planes, maxFrames - done, &section);
    if (n == OV_HOLE) continue;
    if (n <= 0) break;
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < channels_; ++c) *out++ = planes[c][i];
    done += static_cast<int>(n);
  }
  return done;
}

// True when seeking back to sample 0 succeeds.
bool OggStream::rewind() { return ov_pcm_seek(&state_->vf, 0) == 0; }

}  // namespace platform
