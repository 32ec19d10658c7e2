#pragma once
// The silent audio used when no sound device can be opened: sounds load
// (when their file can be read) and channels behave as if they played, so
// the game's sound logic runs unchanged without making a noise.

#include "platform/Platform.h"

namespace platform {

class NullAudio : public Audio {
 public:
  // A Sound when the file can be read; its length is measured for WAV and
  // Ogg Vorbis files and 0 for anything else.
  SoundPtr loadSound(const std::string& path, bool loop) override;
  // Looping sounds play until stopped; others end as soon as they resume.
  ChannelPtr cueSound(const SoundPtr& sound) override;

  // Length in milliseconds of a WAV or Ogg Vorbis file, -1 when unknown.
  static int measureLengthMs(const std::string& path);
};

}  // namespace platform
