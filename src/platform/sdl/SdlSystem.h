#pragma once
// Clock, window events and the process for the real game. Polling turns
// SDL's events into the input state and the suspend and close requests.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/InputState.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlWindowGraphics.h"

namespace platform {

class SdlSystem : public System {
 public:
  SdlSystem(SdlWindowGraphics& graphics, InputState& input)
      : graphics_(graphics), input_(input), controllers_(std::make_unique<SdlControllers>(input)) {}

  int millisecs() override { return static_cast<int>(SDL_GetTicks64()); }
  void delay(int ms) override {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
  }
  void pollEvents() override;
  bool suspended() override { return suspended_; }
  bool terminateRequested() override { return terminate_; }
  // Falls back to standard error when no box can be shown.
  void messageBox(const std::string& text) override;
  [[noreturn]] void endProcess(int code) override;
  // $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
  std::string userDataRoot() override;

  // One event, as pollEvents handles it.
  void handleEvent(const SDL_Event& e);

 private:
  SdlWindowGraphics& graphics_;
  InputState& input_;
  std::unique_ptr<SdlControllers> controllers_;
  bool suspended_ = false;
  bool terminate_ = false;
};

}  // namespace platform
