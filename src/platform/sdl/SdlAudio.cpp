#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/ClockedAudio.h"
#include "platform/SoundFile.h"
#include "util/Log.h"

namespace platform {

namespace {

constexpr int kWantedRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kStreamChunkFrames = 2048;
constexpr float kKnee = 0.9f;

class SdlSound : public Sound {
 public:
  SdlSound(SoundFileData data, bool loop) : data_(std::move(data)), loop_(loop) {}
  bool looping() const override { return loop_; }
  int lengthMs() const override { return static_cast<int>(data_.info.frames * 1000 / data_.info.sampleRate); }
  const SoundFileData& data() const { return data_; }

 private:
  SoundFileData data_;
  bool loop_;
};

// One playing instance as the mixer sees it. The game thread only writes the
// atomics; everything else belongs to the audio thread once it is queued.
struct Voice {
  std::shared_ptr<const SdlSound> sound;
  std::atomic<float> volume{1.0f};
  std::atomic<float> rate{1.0f};
  std::atomic<bool> paused{true};
  std::atomic<bool> stopped{false};
  std::atomic<bool> finished{false};

  // Source frames are pulled one at a time and interpolated between a and b.
  float a[2] = {0, 0};
  float b[2] = {0, 0};
  double frac = 0.0;
  bool primed = false;
  bool sourceEnded = false;
  float lastVolume = -1.0f;
  std::int64_t pcmPos = 0;
  std::unique_ptr<OggStream> stream;
  std::vector<float> chunk;
  int chunkPos = 0;
  int chunkLen = 0;

  bool nextFrame(float* out) {
    const SoundFileData& d = sound->data();
    int ch = d.info.channels;
    if (!stream) {
      if (pcmPos >= d.info.frames) {
        if (!sound->looping() || d.info.frames == 0) return false;
        pcmPos = 0;
      }
      const std::int16_t* p = &d.pcm[static_cast<size_t>(pcmPos) * ch];
      out[0] = p[0] / 32768.0f;
      out[1] = ch > 1 ? p[1] / 32768.0f : out[0];
      ++pcmPos;
      return true;
    }
    if (chunkPos >= chunkLen) {
      chunkLen = stream->read(chunk.data(), kStreamChunkFrames);
      if (chunkLen == 0 && sound->looping() && stream->rewind())
        chunkLen = stream->read(chunk.data(), kStreamChunkFrames);
      chunkPos = 0;
      if (chunkLen == 0) return false;
    }
    const float* p = &chunk[static_cast<size_t>(chunkPos) * ch];
    out[0] = p[0];
    out[1] = ch > 1 ? p[1] : p[0];
    ++chunkPos;
    return true;
  }

  // Adds frames of this voice into out (interleaved stereo).
  void mixInto(float* out, int frames, int deviceRate) {
    if (!primed) {
      primed = true;
      if (!nextFrame(a)) {
        finished = true;
        return;
      }
      if (!nextFrame(b)) sourceEnded = true;
    }
    double step = static_cast<double>(rate.load()) * sound->data().info.sampleRate / deviceRate;
    if (step <= 0) return;
    // Volume glides across the buffer instead of jumping, so fades do not click.
    float target = volume.load();
    float vol = lastVolume < 0 ? target : lastVolume;
    float dv = (target - vol) / frames;
    for (int i = 0; i < frames; ++i) {
      float t = static_cast<float>(frac);
      out[2 * i] += (a[0] + (b[0] - a[0]) * t) * vol;
      out[2 * i + 1] += (a[1] + (b[1] - a[1]) * t) * vol;
      vol += dv;
      frac += step;
      while (frac >= 1.0) {
        frac -= 1.0;
        if (sourceEnded) {
          finished = true;
          lastVolume = target;
          return;
        }
        a[0] = b[0];
        a[1] = b[1];
        if (!nextFrame(b)) {
          b[0] = b[1] = 0.0f;
          sourceEnded = true;
        }
      }
    }
    lastVolume = target;
  }
};

class SdlChannel : public Channel {
 public:
  explicit SdlChannel(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}
  ~SdlChannel() override { voice_->stopped = true; }
  void setVolume(float v) override { voice_->volume = std::clamp(v, 0.0f, 1.0f); }
  void setRate(float r) override { voice_->rate = std::max(r, 0.0f); }
  void pause() override { voice_->paused = true; }
  void resume() override { voice_->paused = false; }
  void stop() override { voice_->stopped = true; }
  bool playing() override { return !voice_->stopped && !voice_->finished; }

 private:
  std::shared_ptr<Voice> voice_;
};

}  // namespace

struct SdlAudio::Mixer {
  SDL_AudioDeviceID device = 0;
  int rate = kWantedRate;
  std::vector<std::shared_ptr<Voice>> voices;  // changed only under the device lock

  static void callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<Mixer*>(user);
    int frames = len / static_cast<int>(2 * sizeof(float));
    self->mix(reinterpret_cast<float*>(stream), frames);
  }

  void mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& v : voices) {
      if (v->stopped || v->finished || v->paused) continue;
      v->mixInto(out, frames, rate);
    }
    std::erase_if(voices, [](const std::shared_ptr<Voice>& v) { return v->stopped || v->finished; });
    // A busy moment may add up past full scale: round the peaks off softly
    // instead of clipping them hard.
    for (int i = 0; i < 2 * frames; ++i) {
      float m = std::abs(out[i]);
      if (m > kKnee) out[i] = std::copysign(kKnee + (1.0f - kKnee) * std::tanh((m - kKnee) / (1.0f - kKnee)), out[i]);
    }
  }
};

namespace {

// How many times SDL's audio was started for a device that then would not
// open, and left running.
int audioLeftAfterFailedOpens = 0;

}  // namespace

void closeAudioLeftAfterFailedOpens() {
  for (; audioLeftAfterFailedOpens > 0; --audioLeftAfterFailedOpens) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::SdlAudio() : mixer_(std::make_shared<Mixer>()) {}

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& error, bool start) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  auto mixer = std::make_shared<Mixer>();
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &Mixer::callback;
  want.userdata = mixer.get();
  SDL_AudioSpec have{};
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (dev == 0) {
    error = SDL_GetError();
    // Stopping SDL's audio waits for its thread that watches for new
    // devices, which naps a tenth of a second at a time: on a machine
    // without sound, that held the loading screen still for up to as long.
    // It stays, idle, until closeAudioLeftAfterFailedOpens.
    ++audioLeftAfterFailedOpens;
    return nullptr;
  }
  // Made only now: it stops SDL's audio when it goes.
  std::unique_ptr<SdlAudio> audio(new SdlAudio);
  audio->mixer_ = std::move(mixer);
  audio->mixer_->device = dev;
  audio->mixer_->rate = have.freq > 0 ? have.freq : kWantedRate;
  if (start) SDL_PauseAudioDevice(dev, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  SDL_CloseAudioDevice(mixer_->device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::deviceRate() const { return mixer_->rate; }

void SdlAudio::mix(float* out, int frames) {
  SDL_LockAudioDevice(mixer_->device);
  mixer_->mix(out, frames);
  SDL_UnlockAudioDevice(mixer_->device);
}

SoundPtr SdlAudio::loadSound(const std::string& path, bool loop) {
  SoundFileData data;
  std::string error;
  if (!readSoundFile(path, data, error)) return nullptr;
  return std::make_shared<SdlSound>(std::move(data), loop);
}

ChannelPtr SdlAudio::cueSound(const SoundPtr& sound) {
  auto own = std::dynamic_pointer_cast<const SdlSound>(sound);
  if (!own) return nullptr;
  auto voice = std::make_shared<Voice>();
  voice->sound = own;
  if (own->data().streamed()) {
    // The decoder is opened here, on the game thread; the audio thread only reads from it.
    voice->stream = OggStream::open(own->data().ogg);
    if (!voice->stream) return nullptr;
    voice->chunk.resize(static_cast<size_t>(kStreamChunkFrames) * voice->stream->channels());
  }
  SDL_LockAudioDevice(mixer_->device);
  mixer_->voices.push_back(voice);
  SDL_UnlockAudioDevice(mixer_->device);
  return std::make_shared<SdlChannel>(voice);
}

std::unique_ptr<Audio> createSdlAudio() {
  std::string error;
  if (auto audio = SdlAudio::open(error)) return audio;
  logs::linef("No audio device could be opened (%s): the game plays without sound.", error.c_str());
  return std::make_unique<ClockedAudio>();
}

}  // namespace platform
