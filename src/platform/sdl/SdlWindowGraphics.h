#pragma once
// Drawing into a real window: 1024 x 768 logical pixels scaled to the
// window or the whole desktop, keeping the aspect with black bars. The
// window and its renderer live as long as this object, so pictures survive
// every switch between window and full screen.

#include <string>

#include "platform/sdl/SdlGraphics.h"

namespace platform {

class SdlWindowGraphics : public SdlGraphics {
 public:
  // Creates the window hidden; openDisplay shows it. Check ok() after.
  SdlWindowGraphics();
  ~SdlWindowGraphics() override;
  bool ok() const { return window_ != nullptr && renderer() != nullptr; }

  bool openDisplay(int width, int height, bool fullscreen) override;
  bool fullscreen() const override { return fullscreen_; }
  void setTitle(const std::string& utf8) override;
  void setIcon(const PixelBuffer& icon) override;
  void present() override;

  SDL_Window* window() const { return window_; }
  std::string title() const;

 private:
  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace platform
