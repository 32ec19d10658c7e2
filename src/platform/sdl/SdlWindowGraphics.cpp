#include "platform/sdl/SdlWindowGraphics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

SdlWindowGraphics::SdlWindowGraphics() {
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth, kLogicalHeight,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::printf("cannot create the window: %s\n", SDL_GetError());
    return;
  }
  // The game paces its frames itself, so presenting must never wait for
  // the display's refresh.
  SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::printf("cannot draw in the window: %s\n", SDL_GetError());
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) || (info.name && std::strcmp(info.name, "software") == 0);
  SDL_RenderSetLogicalSize(r, kLogicalWidth, kLogicalHeight);
  attach(r, software);
  cls();
}

SdlWindowGraphics::~SdlWindowGraphics() {
  detach();
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindowGraphics::openDisplay(int width, int height, bool fullscreen) {
  if (!ok()) return false;
  if (fullscreen) {
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      std::printf("cannot switch to full screen: %s\n", SDL_GetError());
      fullscreen = false;
    }
  }
  if (!fullscreen) {
    SDL_SetWindowFullscreen(window_, 0);
    // A window larger than the desktop would hide its own bottom; keep the
    // aspect and fit it instead.
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
      const double k = std::min(static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height);
      width = static_cast<int>(width * k);
      height = static_cast<int>(height * k);
    }
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  fullscreen_ = fullscreen;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  cls();
  present();
  return true;
}

void SdlWindowGraphics::setTitle(const std::string& utf8) {
  if (window_) SDL_SetWindowTitle(window_, utf8.c_str());
}

std::string SdlWindowGraphics::title() const { return window_ ? SDL_GetWindowTitle(window_) : ""; }

void SdlWindowGraphics::setIcon(const PixelBuffer& icon) {
  if (!window_ || icon.width <= 0 || icon.height <= 0 ||
      icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4)
    return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                      icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlWindowGraphics::present() {
  if (SDL_Renderer* r = renderer()) SDL_RenderPresent(r);
}

}  // namespace platform
