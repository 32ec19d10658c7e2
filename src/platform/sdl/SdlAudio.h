#pragma once
// The game's own mixer over SDL's audio callback: any number of channels,
// each with its volume, rate and pause, mixing short sounds from decoded
// samples and music decoded from Ogg Vorbis while it plays (so that two
// copies of a music can cross-fade).

#include <memory>
#include <string>

#include "platform/Platform.h"

namespace platform {

class SdlAudio : public Audio {
 public:
  // Null (with the reason in error) when no audio device can be opened.
  // A device opened without start stays silent until mix() is called by
  // hand, which lets a test look at exactly what the mixer makes.
  static std::unique_ptr<SdlAudio> open(std::string& error, bool start = true);
  ~SdlAudio() override;

  SoundPtr loadSound(const std::string& path, bool loop) override;
  // The channel stops when its last holder lets it go.
  ChannelPtr cueSound(const SoundPtr& sound) override;

  int deviceRate() const;
  // Mixes the next frames (interleaved stereo floats) as the device would.
  void mix(float* out, int frames);

 private:
  SdlAudio();
  struct Mixer;
  std::shared_ptr<Mixer> mixer_;
};

// The audio the real game uses: the SDL mixer, or, when no device can be
// opened, one diagnostic line and the silent backend.
std::unique_ptr<Audio> createSdlAudio();

// Stops what open left of SDL's audio when no device would open. Waits up
// to a tenth of a second; the platform calls it once its window is gone.
void closeAudioLeftAfterFailedOpens();

}  // namespace platform
