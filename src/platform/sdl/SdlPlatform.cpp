#include "platform/sdl/SdlPlatform.h"

#include <cstdio>

#include "platform/NullAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "util/Log.h"

namespace platform {

SdlPlatform::SdlPlatform() : audio_(std::make_unique<NullAudio>()) {}

std::unique_ptr<SdlPlatform> SdlPlatform::create() {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // Letterboxing must not be undone by a desktop that prefers to stretch.
  SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "letterbox");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    logs::linef("cannot open the display: %s", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->graphics_ = std::make_unique<SdlWindowGraphics>();
  if (!p->graphics_->ok()) {
    p.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    return nullptr;
  }
  p->system_ = std::make_unique<SdlSystem>(*p->graphics_, p->input_);
  SDL_StartTextInput();
  return p;
}

SdlPlatform::~SdlPlatform() {
  if (installed() && &current() == this) install(nullptr);
  audio_.reset();
  system_.reset();
  graphics_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

Audio& SdlPlatform::audio() {
  if (!audioOpened_) {
    audioOpened_ = true;
    audio_ = createSdlAudio();
  }
  return *audio_;
}

void SdlPlatform::setAudio(std::unique_ptr<Audio> audio) {
  audioOpened_ = true;
  audio_ = audio ? std::move(audio) : std::make_unique<NullAudio>();
}

}  // namespace platform
