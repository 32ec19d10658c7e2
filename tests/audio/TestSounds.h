#pragma once
// Small sound files made on the spot: WAV files of a known length, rate and
// sample format, so that tests know exactly what a backend should do.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

struct WavSpec {
  int rate = 44100;
  int channels = 1;
  int bits = 16;  // 8, 16, 24 or 32 (32 = float)
  int frames = 4410;
  double amplitude = 0.5;
  double hz = 440.0;
  double phase = 0.0;  // hz 0 with phase pi/2 gives a constant level
};

// A sine wave; value(frame, channel) in -1..1 is what the file holds.
inline double wavValue(const WavSpec& s, int frame, int channel) {
  double phase = s.phase + 2.0 * 3.14159265358979 * s.hz * frame / s.rate;
  return s.amplitude * std::sin(phase + channel * 0.5);
}

inline void put(std::vector<unsigned char>& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

inline std::vector<unsigned char> wavBytes(const WavSpec& s) {
  std::vector<unsigned char> data;
  for (int f = 0; f < s.frames; ++f) {
    for (int c = 0; c < s.channels; ++c) {
      double v = wavValue(s, f, c);
      switch (s.bits) {
        case 8:
          put(data, static_cast<std::uint32_t>(std::lround(v * 127.0) + 128), 1);
          break;
        case 16:
          put(data, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 32767.0))), 2);
          break;
        case 24:
          put(data, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 8388607.0))), 3);
          break;
        default: {
          float fv = static_cast<float>(v);
          std::uint32_t raw;
          std::memcpy(&raw, &fv, 4);
          put(data, raw, 4);
        }
      }
    }
  }
  std::vector<unsigned char> b = {'R', 'I', 'F', 'F'};
  put(b, static_cast<std::uint32_t>(36 + data.size()), 4);
  for (char ch : std::string("WAVEfmt ")) b.push_back(static_cast<unsigned char>(ch));
  put(b, 16, 4);
  put(b, s.bits == 32 ? 3 : 1, 2);
  put(b, static_cast<std::uint32_t>(s.channels), 2);
  put(b, static_cast<std::uint32_t>(s.rate), 4);
  put(b, static_cast<std::uint32_t>(s.rate * s.channels * s.bits / 8), 4);
  put(b, static_cast<std::uint32_t>(s.channels * s.bits / 8), 2);
  put(b, static_cast<std::uint32_t>(s.bits), 2);
  for (char ch : std::string("data")) b.push_back(static_cast<unsigned char>(ch));
  put(b, static_cast<std::uint32_t>(data.size()), 4);
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

inline void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A WAV file of the given length in milliseconds at 44100 Hz.
inline void writeWav(const std::string& path, int lengthMs, int channels = 1) {
  WavSpec s;
  s.channels = channels;
  s.frames = 44100 * lengthMs / 1000;
  writeBytes(path, wavBytes(s));
}

}  // namespace testing_support
