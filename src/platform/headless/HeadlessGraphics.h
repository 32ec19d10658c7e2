#pragma once
// Drawing into an offscreen 1024 x 768 frame with SDL's software renderer:
// no window and no video driver. It takes the same drawing path as the
// window (platform/sdl/DrawingPath.h), so its pixels are those of the SDL
// linked: with SDL 2.26.5 on x86-64, which our own drawing mirrors and the
// README's screenshots were made with, the same bytes on every such
// machine; with another SDL, whatever its software renderer draws, which
// may differ from those by a shade here and there.

#include <functional>
#include <string>

#include "platform/sdl/SdlGraphics.h"

namespace platform {

class HeadlessGraphics : public SdlGraphics {
 public:
  // A frame of another size than 1024 x 768 shows the logical frame
  // scaled and letterboxed, as a window of that size does.
  explicit HeadlessGraphics(int width = kLogicalWidth, int height = kLogicalHeight);
  ~HeadlessGraphics() override;

  // The frame stays 1024 x 768 whatever size is asked for; the mode is
  // only recorded.
  bool openDisplay(int width, int height, bool fullscreen) override;
  bool fullscreen() const override { return fullscreen_; }
  void setTitle(const std::string& utf8) override { title_ = utf8; }
  void setIcon(const PixelBuffer& icon) override { iconWidth_ = icon.width; }
  // Runs the queued drawing, so that every frame costs its real time.
  void present() override;
  // Lets go of the scratch buffers as a window's drawing does, and counts it.
  void releaseScratch() override;

  // Like a desktop that will not switch modes: full screen requests open
  // a window, and the display still opens.
  void refuseFullscreen(bool refuse) { refuseFullscreen_ = refuse; }
  // Runs after every presented frame, while its pixels are still there
  // (tools keep frames this way: the next frame starts by clearing).
  void onPresent(std::function<void()> fn) { onPresent_ = std::move(fn); }

  // What tests look at.
  int displaysOpened() const { return displaysOpened_; }
  int framesPresented() const { return presented_; }
  // How often the game gave memory back (it lets go of the scratch buffers
  // each time).
  int scratchReleases() const { return scratchReleases_; }
  const std::string& title() const { return title_; }
  int iconWidth() const { return iconWidth_; }
  using SdlGraphics::forgetKeptFrame;

 protected:
  SDL_Surface* frameSurface() const override { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  bool fullscreen_ = false;
  bool refuseFullscreen_ = false;
  int displaysOpened_ = 0;
  int presented_ = 0;
  int scratchReleases_ = 0;
  std::string title_;
  int iconWidth_ = 0;
  std::function<void()> onPresent_;
};

}  // namespace platform
