#pragma once
// The backend of the real game: an SDL window, its input, the wall clock
// and the process. Audio starts silent; the sound device replaces it when
// sound is first asked for.

#include <memory>

#include "platform/InputState.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindowGraphics.h"

namespace platform {

class SdlPlatform : public Platform {
 public:
  // Null (after a diagnostic line) when there is no display to open.
  static std::unique_ptr<SdlPlatform> create();
  ~SdlPlatform() override;

  Graphics& graphics() override { return *graphics_; }
  Input& input() override { return input_; }
  // The sound device opens the first time sound is asked for (the loading
  // screen's sound step at the latest), so the first picture does not wait
  // for it.
  Audio& audio() override;
  System& system() override { return *system_; }

  // Replaces the audio backend (null puts the silent one back).
  void setAudio(std::unique_ptr<Audio> audio);

  SdlWindowGraphics& windowGraphics() { return *graphics_; }

 private:
  SdlPlatform();

  std::unique_ptr<SdlWindowGraphics> graphics_;
  InputState input_;
  std::unique_ptr<Audio> audio_;
  bool audioOpened_ = false;
  std::unique_ptr<SdlSystem> system_;
};

}  // namespace platform
