#pragma once
// While it lives, the drawing guard sees another SDL linked
// (platform/sdl/DrawingPath.h); drawing layers made meanwhile choose their
// path by it. Whatever was seen before is seen again afterwards.

#include <optional>

#include "platform/sdl/DrawingPath.h"

namespace testing_support {

class SeeSdl {
 public:
  explicit SeeSdl(SDL_version version) : before_(platform::seeLinkedSdlAs(version)) {}
  ~SeeSdl() { platform::seeLinkedSdlAs(before_); }
  SeeSdl(const SeeSdl&) = delete;
  SeeSdl& operator=(const SeeSdl&) = delete;

 private:
  std::optional<SDL_version> before_;
};

}  // namespace testing_support
