#pragma once
// Drawing through an SDL renderer, shared by the window backend and the
// headless one. Subclasses own the display: they create the renderer and
// hand it over with attach().

#include <SDL.h>

#include <memory>

#include "platform/Platform.h"

namespace platform {

class SdlGraphics : public Graphics {
 public:
  static constexpr int kLogicalWidth = 1024;
  static constexpr int kLogicalHeight = 768;

  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  // Null for an empty or malformed buffer, or when the renderer refuses the
  // texture. Pictures made by another (or a closed) renderer draw nothing.
  ImagePtr createImage(const PixelBuffer& pixels, int flags) override;
  void cls() override;
  void drawImageRect(const Image& img, float x, float y, float sx, float sy, float sw, float sh, float hx,
                     float hy) override;
  void drawRect(float x, float y, float w, float h) override;
  PixelBuffer readFrame() override;
  // A texture that the renderer can draw into, in display pixels.
  ImagePtr createCanvas() override;
  void drawInto(Image* canvas) override;

  SDL_Renderer* renderer() const { return ctx_ ? ctx_->renderer : nullptr; }
  int drawCalls() const { return drawCalls_; }
  // Off: clearing and drawing do nothing (pictures are still made), for
  // runs that need no pixels, such as simulated games in the tool.
  void setDrawingEnabled(bool on) { drawing_ = on; }
  bool drawingEnabled() const { return drawing_; }

  // Shared between the graphics and its pictures, so that a picture that
  // outlives its renderer knows its texture is already gone.
  struct Context {
    SDL_Renderer* renderer = nullptr;
    // The canvas being drawn into (null: the frame) and the frame's
    // scale to display pixels, which SDL hides while a canvas is drawn.
    SDL_Texture* target = nullptr;
    float targetScaleX = 1, targetScaleY = 1;
    // Display pixels per logical pixel of the frame.
    void frameScale(float* sx, float* sy) const;
  };

 protected:
  SdlGraphics() = default;
  // Takes ownership of the renderer. snapToPixels rounds every edge to the
  // nearest whole pixel, which the software renderer would otherwise
  // truncate (shifting things by up to a pixel toward the top left).
  void attach(SDL_Renderer* renderer, bool snapToPixels);
  // Destroys the renderer; pictures made with it stop drawing.
  void detach();
  // Pixel format of canvases: the frame's own, so that a canvas is copied
  // to it without conversion and blends exactly as the frame does.
  virtual Uint32 canvasFormat() const { return SDL_PIXELFORMAT_ARGB8888; }

 private:
  void applyBlend(SDL_BlendMode* mode, bool opaqueSource, Uint8 alpha) const;

  std::shared_ptr<Context> ctx_;
  bool snap_ = true;
  bool drawing_ = true;
  int drawCalls_ = 0;
};

}  // namespace platform
