#pragma once
// Drawing through an SDL renderer, shared by the window backend and the
// headless one. Subclasses own the display: they create the renderer and
// hand it over with attach().

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/DrawingPath.h"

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
  // On our own drawing path the source writes straight into the texture.
  ImagePtr createImageFrom(PixelSource& source, int flags) override;
  ImagePtr shareImage(const ImagePtr& img) override;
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
  // Which way the frame is drawn, chosen when the renderer is attached:
  // our own turns, stretches, blends and kept frames, or SDL's own drawing
  // of every call (see DrawingPath.h).
  const DrawingPath& drawingPath() const { return path_; }
  // Kept frames: on a renderer whose frame keeps its pixels from one
  // present to the next (SDL's software renderer), the drawing of a frame
  // is held until it is shown and compared with the previous frame's; only
  // the areas where they differ are drawn again. The picture is the one
  // the full drawing gives. Off: every call draws at once. Only on our own
  // drawing path; asked for on SDL's, they stay off.
  void setKeptFrames(bool on);
  bool keptFrames() const { return kept_; }
  // How the last shown frame was made, for tests and measurements.
  enum class FrameWork { Unchanged, Patched, Full };
  FrameWork lastFrameWork() const { return lastWork_; }
  // Frame pixels held aside to be put back after patching (what patches
  // needed so far, until releaseScratch), for tests and measurements.
  std::size_t pixelsPutAside() const { return saved_.capacity(); }
  // Turned pictures drawn into the frame by our own copy of the software
  // renderer's turn (the very same pixels, without its per-call surfaces);
  // off, or on SDL's drawing path: SDL draws every one. For tests that
  // compare the two.
  void setOwnTurns(bool on) { ownTurns_ = on; }
  int ownTurnsDrawn() const { return ownTurnsDrawn_; }
  // A picture is about to go: drawing of the frame that still uses it is
  // done first.
  void pictureGone(SDL_Texture* texture);

  // Shared between the graphics and its pictures, so that a picture that
  // outlives its renderer knows its texture is already gone.
  struct Context {
    SDL_Renderer* renderer = nullptr;
    SdlGraphics* owner = nullptr;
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
  // Brings the frame up to everything drawn so far; subclasses call it
  // before showing the frame.
  void finishFrame();
  // The frame's pixels can no longer be trusted (the window was resized,
  // exposed or recreated): the next frame is drawn in full.
  void forgetKeptFrame() { shownValid_ = false; }
  void releaseScratch() override;
  // Pixel format of canvases: the frame's own, so that a canvas is copied
  // to it without conversion and blends exactly as the frame does.
  virtual Uint32 canvasFormat() const { return SDL_PIXELFORMAT_ARGB8888; }
  // The pixels the software renderer draws the frame into, when this
  // backend may touch them directly (null: only through SDL). Asked for
  // only on our own drawing path.
  virtual SDL_Surface* frameSurface() const { return nullptr; }

 private:
  // The picture of a texture filled with its pixels; alpha points at the
  // first pixel's alpha byte, rows alphaPitch bytes apart, 4 bytes a pixel.
  ImagePtr pictureOf(SDL_Texture* tex, int width, int height, int flags, const std::uint8_t* alpha,
                     std::size_t alphaPitch);
  void applyBlend(SDL_BlendMode* mode, bool opaqueSource, Uint8 alpha) const;

  // One drawing call sent to the frame. Calls compare equal when they put
  // the same pixels in the same place.
  struct FrameOp {
    enum Kind : std::uint8_t { Clear, Copy, CopyEx, Fill, Quad } kind = Clear;
    std::uint64_t picture = 0;  // serial of the picture and, for canvases, of its contents
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_FPoint centre{};
    int flip = 0;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_FPoint quad[4]{};
    bool same(const FrameOp& o) const;
    // Not compared:
    SDL_Texture* texture = nullptr;
    const std::uint32_t* pixels = nullptr;  // the picture's own pixels, when readable
    int pixelsW = 0, pixelsH = 0, pixelsPitch = 0;
    bool filtered = false;
    const std::uint32_t* rowSpans = nullptr;  // the picture's, when known
    SDL_Rect box{};                           // display pixels it may touch
    bool plainCopy = false;                   // one picture pixel per display pixel: clipping changes nothing
  };
  // Where the frame's pixels are: output size, scale and the letterboxed
  // area (in display pixels).
  struct FrameGeometry {
    int w = 0, h = 0;
    float sx = 1, sy = 1;
    SDL_Rect view{};
    bool operator==(const FrameGeometry& o) const {
      return w == o.w && h == o.h && sx == o.sx && sy == o.sy && view.x == o.view.x && view.y == o.view.y &&
             view.w == o.view.w && view.h == o.view.h;
    }
  };
  PixelBuffer readTarget();
  void record(FrameOp op);
  void run(const FrameOp& op);
  void sync();
  bool patch();
  void redrawDamage(const std::vector<SDL_Rect>& damage);
  bool patchInFrame(const std::vector<SDL_Rect>& damage, SDL_Surface* surface);
  static bool cutToArea(const FrameOp& op);
  // Turned pictures, and scaled copies of pictures, drawn into the frame
  // by our own copies of SDL's drawing; false: left to SDL.
  bool runOwnTurn(const FrameOp& op);
  bool scaledCopy(const FrameOp& op) const;
  FrameGeometry frameGeometry() const;
  // Runs drawing meant for the frame while a canvas may be the target.
  template <class Fn>
  void onFrame(Fn fn);

  std::shared_ptr<Context> ctx_;
  bool kept_ = false;
  std::vector<FrameOp> frame_, shown_;
  std::size_t ran_ = 0;
  bool shownValid_ = false;
  FrameGeometry geometry_, shownGeometry_;
  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0;
  FrameWork lastWork_ = FrameWork::Full;
  bool snap_ = true;
  DrawingPath path_;
  bool own_ = false;  // path_.own: pictures keep readable pixels, our own drawing runs
  bool ownTurns_ = true;
  int ownTurnsDrawn_ = 0;
  // While patching in place: the frame pixels around the damage that
  // drawing may spill into and that are not put aside yet. Called just
  // before anything is drawn whole (which drewWhole_ tells) with the
  // pixels it may touch, it puts aside those of them. False when the patch
  // is given up instead: the caller draws nothing, and the frame is then
  // drawn whole.
  bool keepSpill(const SDL_Rect& box);
  bool drewWhole_ = false;
  bool spillGivenUp_ = false;
  std::vector<SDL_Rect> spill_;
  std::vector<SDL_Rect> spillDrawn_;  // what is drawn whole may reach these
  const std::vector<SDL_Rect>* spillDamage_ = nullptr;
  bool spillWorkedOut_ = false;  // spill_ holds what spillDrawn_ may reach
  SDL_Surface* spillSurface_ = nullptr;
  std::vector<std::uint32_t> saved_;  // frame pixels kept aside while patching in place
  std::vector<SDL_Rect> savedAreas_;  // where they came from, in order
  SDL_Rect only_{};                   // while patching: the damaged area our own drawing is cut to
  bool drawing_ = true;
  int drawCalls_ = 0;
};

}  // namespace platform
