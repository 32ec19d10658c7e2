/*
 * Runs the window's SDL drawing path against an offscreen ARGB surface through a software
 * renderer, and counts opened displays, presents and scratch releases for tests.
 */
#include "platform/headless/HeadlessGraphics.h"

#include <cstdio>

#include "util/Log.h"

namespace platform {

HeadlessGraphics::HeadlessGraphics(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  // With no surface or renderer nothing is attached, and openDisplay then returns false.
  if (!r) {
    logs::linef("headless drawing is not available: %s", SDL_GetError());
    return;
  }
  // Any other size gets the logical size, so SDL scales and letterboxes the fixed frame.
  if (width != kLogicalWidth || height != kLogicalHeight) SDL_RenderSetLogicalSize(r, kLogicalWidth, kLogicalHeight);
  attach(r, true);
  // The surface keeps its pixels between frames, as a window's does (kept
  // only on our own drawing path).
  setKeptFrames(true);
  cls();
}

HeadlessGraphics::~HeadlessGraphics() {
  detach();
  // Detaching comes first, so the renderer is let go before the surface it draws into.
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessGraphics::openDisplay(int, int, bool fullscreen) {
  fullscreen_ = fullscreen && !refuseFullscreen_;
  ++displaysOpened_;
  return renderer() != nullptr;
}

void HeadlessGraphics::present() {
  ++presented_;
  // Queued drawing is finished and flushed before the hook runs, so the hook reads this frame's
  // pixels.
  drawInto(nullptr);
  finishFrame();
  if (SDL_Renderer* r = renderer()) SDL_RenderFlush(r);
  if (onPresent_) onPresent_();
}

void HeadlessGraphics::releaseScratch() {
  ++scratchReleases_;
  SdlGraphics::releaseScratch();
}

}  // namespace platform
