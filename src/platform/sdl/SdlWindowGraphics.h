#pragma once
// Drawing into a real window: 1024 x 768 logical pixels scaled to the
// window or the whole desktop, keeping the aspect with black bars. The
// window and its renderer live as long as this object, so pictures survive
// every switch between window and full screen.

#include <string>

#include "platform/sdl/SdlGraphics.h"

namespace platform {

// Whether an OpenGL renderer name (GL_RENDERER) belongs to a rasteriser
// that runs on the processor rather than on a graphics card.
bool isSoftwareRasteriser(const std::string& glRenderer);

// The renderer is chosen when the window is made: SDL_RENDER_DRIVER when it
// is set, else the accelerated one unless OpenGL would be emulated on the
// processor, where SDL's plain 2D renderer is several times cheaper. One
// line on standard output names the choice and the reason, and the next
// one the drawing path taken with it (DrawingPath.h) and why.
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

 protected:
  Uint32 canvasFormat() const override;
  SDL_Surface* frameSurface() const override;

 private:
  static int SDLCALL watchWindow(void* self, SDL_Event* event);

  SDL_Window* window_ = nullptr;
  bool software_ = false;
  bool fullscreen_ = false;
};

}  // namespace platform
