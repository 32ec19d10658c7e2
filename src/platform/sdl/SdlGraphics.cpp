#include "platform/sdl/SdlGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/sdl/NearestTurn.h"
#include "platform/sdl/SoftTurn.h"
#include "util/Log.h"

namespace platform {

namespace {

constexpr int kConvertBandBytes = 256 * 1024;

// Every picture, and every new content of a canvas, gets a number of its
// own, so that drawing calls of two frames can be compared.
std::uint64_t nextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

// A picture held as a texture of one renderer.
class SdlImage : public Image {
 public:
  SdlImage(int w, int h, std::shared_ptr<SdlGraphics::Context> context, SDL_Texture* tex, bool isOpaque,
           SolidMask solid)
      : Image(w, h), ctx(std::move(context)), texture(tex), opaque(isOpaque) {
    setSolidMask(std::move(solid));
  }
  ~SdlImage() override {
    // A shared picture's texture belongs to the picture it was shared from.
    if (origin || !ctx->renderer || !texture) return;
    if (ctx->owner) ctx->owner->pictureGone(texture);
    if (ctx->target == texture) {
      SDL_SetRenderTarget(ctx->renderer, nullptr);
      ctx->target = nullptr;
    }
    SDL_DestroyTexture(texture);
  }
  bool usable() const override {
    if (!ctx || !ctx->renderer) return false;
    if (!canvas) return true;
    float sx = 0, sy = 0;
    ctx->frameScale(&sx, &sy);
    return sx == scaleX && sy == scaleY;
  }
  std::shared_ptr<SdlGraphics::Context> ctx;
  SDL_Texture* texture;
  bool opaque;  // every pixel has alpha 255
  // A canvas holds the frame in display pixels: scaleX and scaleY display
  // pixels to the logical one, as they were when it was made.
  bool canvas = false;
  float scaleX = 1, scaleY = 1;
  std::uint64_t serial = nextSerial();
  // The texture's own pixels (ARGB8888), readable on the software renderer.
  const std::uint32_t* pixels = nullptr;
  int pitch = 0;
  bool filtered = false;
  // For turning: where each row's non-zero pixels lie (filtered pictures).
  std::shared_ptr<const std::vector<std::uint32_t>> rowSpans;
  // The picture that owns the texture, kept alive by every share of it.
  ImagePtr origin;
};

Uint8 toByte(float v, float scale) {
  const float s = v * scale;
  if (!(s > 0.0f)) return 0;  // also catches NaN
  if (s >= 255.0f) return 255;
  return static_cast<Uint8>(s + 0.5f);
}

float snapEdge(float v) { return std::floor(v + 0.5f); }

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The screen has no transparency; blending leaves rounding traces in the
// frame's alpha channel that must not reach screenshots.
void makeOpaque(PixelBuffer& frame) {
  for (size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
}

}  // namespace

void SdlGraphics::Context::frameScale(float* sx, float* sy) const {
  if (target) {
    *sx = targetScaleX, *sy = targetScaleY;
    return;
  }
  SDL_RenderGetScale(renderer, sx, sy);
  if (!(*sx > 0.0f) || !(*sy > 0.0f)) *sx = *sy = 1.0f;
}

SdlGraphics::~SdlGraphics() { detach(); }

void SdlGraphics::attach(SDL_Renderer* renderer, bool snapToPixels) {
  detach();
  ctx_ = std::make_shared<Context>();
  ctx_->renderer = renderer;
  ctx_->owner = this;
  snap_ = snapToPixels;
  SDL_RendererInfo info{};
  const bool named = SDL_GetRendererInfo(renderer, &info) == 0;
  path_ = chooseDrawingPath(linkedSdl(), named ? info.name : nullptr);
  own_ = path_.own;
  if (!own_) kept_ = false;
}

void SdlGraphics::detach() {
  if (!ctx_) return;
  SDL_Renderer* r = ctx_->renderer;
  ctx_->renderer = nullptr;
  ctx_->owner = nullptr;
  ctx_.reset();
  frame_.clear();
  shown_.clear();
  ran_ = 0;
  shownValid_ = false;
  scratch_ = nullptr;  // freed with the renderer
  scratchW_ = scratchH_ = 0;
  // Destroying the renderer also frees every texture made with it.
  if (r) SDL_DestroyRenderer(r);
}

ImagePtr SdlGraphics::createImage(const PixelBuffer& pixels, int flags) {
  SDL_Renderer* r = renderer();
  if (!r || pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4)
    return nullptr;

  // Textures match the frame's native format, which keeps the software
  // renderer on its fast copy paths. There a streaming texture is the same
  // surface as a static one, but lets our own drawing read its pixels.
  SDL_Texture* tex =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, own_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                        pixels.width, pixels.height);
  if (!tex) {
    logs::linef("cannot create a %dx%d picture: %s", pixels.width, pixels.height, SDL_GetError());
    return nullptr;
  }
  // Converted a band of rows at a time: a whole converted copy of a
  // background would add megabytes to the peak of every load.
  const int pitch = pixels.width * 4;
  const int bandRows = std::max(1, std::min(pixels.height, kConvertBandBytes / pitch));
  std::vector<Uint8> band(static_cast<size_t>(bandRows) * pitch);
  for (int y = 0; y < pixels.height; y += bandRows) {
    const int rows = std::min(bandRows, pixels.height - y);
    SDL_ConvertPixels(pixels.width, rows, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data() + static_cast<size_t>(y) * pitch,
                      pitch, SDL_PIXELFORMAT_ARGB8888, band.data(), pitch);
    const SDL_Rect rect{0, y, pixels.width, rows};
    SDL_UpdateTexture(tex, &rect, band.data(), pitch);
  }
  return pictureOf(tex, pixels.width, pixels.height, flags, pixels.rgba.data() + 3, static_cast<size_t>(pitch));
}

ImagePtr SdlGraphics::createImageFrom(PixelSource& source, int flags) {
  SDL_Renderer* r = renderer();
  const int w = source.width(), h = source.height();
  // Only the software renderer's streaming texture lets the pixels be
  // written where they stay, and be read back after, which SDL promises
  // for no texture: only on our own drawing path. Its ARGB8888 words lie in
  // memory as B, G, R, A on a little-endian machine.
  if (!r || !own_ || SDL_BYTEORDER != SDL_LIL_ENDIAN || w <= 0 || h <= 0)
    return Graphics::createImageFrom(source, flags);
  SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!tex) {
    logs::linef("cannot create a %dx%d picture: %s", w, h, SDL_GetError());
    return nullptr;
  }
  void* texels = nullptr;
  int texelPitch = 0;
  bool written = false;
  if (SDL_LockTexture(tex, nullptr, &texels, &texelPitch) == 0) {
    written = texelPitch >= w * 4 &&
              source.write(static_cast<std::uint8_t*>(texels), static_cast<std::size_t>(texelPitch), PixelOrder::Bgra);
    SDL_UnlockTexture(tex);
  }
  if (!written) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  return pictureOf(tex, w, h, flags, static_cast<const std::uint8_t*>(texels) + 3, static_cast<size_t>(texelPitch));
}

ImagePtr SdlGraphics::pictureOf(SDL_Texture* tex, int width, int height, int flags, const std::uint8_t* alpha,
                                size_t alphaPitch) {
  SDL_SetTextureScaleMode(tex, (flags & kImageFiltered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);

  const size_t count = static_cast<size_t>(width) * height;
  bool opaque = true;
  for (int y = 0; y < height && opaque; ++y) {
    const std::uint8_t* row = alpha + static_cast<size_t>(y) * alphaPitch;
    for (int x = 0; x < width && opaque; ++x) opaque = row[static_cast<size_t>(x) * 4] == 255;
  }
  std::shared_ptr<SdlImage> image;
  if (opaque) {
    image = std::make_shared<SdlImage>(width, height, ctx_, tex, true, Image::SolidMask());
  } else {
    auto solid = std::make_shared<std::vector<bool>>(count);
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = alpha + static_cast<size_t>(y) * alphaPitch;
      for (int x = 0; x < width; ++x)
        (*solid)[static_cast<size_t>(y) * width + x] = row[static_cast<size_t>(x) * 4] != 0;
    }
    image = std::make_shared<SdlImage>(width, height, ctx_, tex, false, Image::SolidMask(std::move(solid)));
  }
  image->filtered = (flags & kImageFiltered) != 0;
  void* texels = nullptr;
  int texelPitch = 0;
  if (own_ && SDL_LockTexture(tex, nullptr, &texels, &texelPitch) == 0) {
    // The software renderer hands out the surface's own pixels, which stay
    // where they are for the texture's life.
    SDL_UnlockTexture(tex);
    if (texelPitch % 4 == 0) {
      image->pixels = static_cast<const std::uint32_t*>(texels);
      image->pitch = texelPitch / 4;
      if (image->filtered) {
        auto spans = rowSpansOf(image->pixels, width, height, image->pitch);
        if (!spans.empty()) image->rowSpans = std::make_shared<const std::vector<std::uint32_t>>(std::move(spans));
      }
    }
  }
  return image;
}

ImagePtr SdlGraphics::shareImage(const ImagePtr& img) {
  const auto* source = dynamic_cast<const SdlImage*>(img.get());
  if (!source || source->canvas || source->ctx != ctx_ || !source->usable()) return nullptr;
  auto copy = std::make_shared<SdlImage>(source->width(), source->height(), ctx_, source->texture, source->opaque,
                                         source->solidMask());
  copy->origin = source->origin ? source->origin : img;
  copy->pixels = source->pixels;
  copy->pitch = source->pitch;
  copy->filtered = source->filtered;
  copy->rowSpans = source->rowSpans;
  return copy;
}

ImagePtr SdlGraphics::createCanvas() {
  SDL_Renderer* r = renderer();
  if (!r || !drawing_ || !SDL_RenderTargetSupported(r)) return nullptr;
  float sx = 1, sy = 1;
  ctx_->frameScale(&sx, &sy);
  // SDL truncates scaled positions and sizes, so a canvas of the truncated
  // size covers exactly the pixels the frame has.
  const int w = std::max(1, static_cast<int>(kLogicalWidth * sx));
  const int h = std::max(1, static_cast<int>(kLogicalHeight * sy));
  SDL_Texture* tex = SDL_CreateTexture(r, canvasFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
  if (!tex) {
    logs::linef("cannot create a %dx%d canvas: %s", w, h, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  auto canvas = std::make_shared<SdlImage>(kLogicalWidth, kLogicalHeight, ctx_, tex, true, Image::SolidMask());
  canvas->canvas = true;
  canvas->scaleX = sx;
  canvas->scaleY = sy;
  return canvas;
}

void SdlGraphics::drawInto(Image* target) {
  SDL_Renderer* r = renderer();
  if (!r) return;
  auto* canvas = dynamic_cast<SdlImage*>(target);
  if (!canvas || !canvas->canvas || canvas->ctx != ctx_ || !canvas->usable()) {
    if (ctx_->target) SDL_SetRenderTarget(r, nullptr);
    ctx_->target = nullptr;
    return;
  }
  // The canvas's new contents must not reach frame drawing that used its
  // old ones and has not run yet.
  for (std::size_t i = ran_; i < frame_.size(); ++i)
    if (frame_[i].texture == canvas->texture) {
      sync();
      break;
    }
  canvas->serial = nextSerial();
  if (ctx_->target == canvas->texture) return;
  if (ctx_->target) SDL_SetRenderTarget(r, nullptr);
  if (SDL_SetRenderTarget(r, canvas->texture) != 0) {
    logs::linef("cannot draw into a canvas: %s", SDL_GetError());
    return;
  }
  // Drawing into the canvas is scaled as the frame is, so that it holds
  // the same display pixels.
  SDL_RenderSetScale(r, canvas->scaleX, canvas->scaleY);
  ctx_->target = canvas->texture;
  ctx_->targetScaleX = canvas->scaleX;
  ctx_->targetScaleY = canvas->scaleY;
}

void SdlGraphics::cls() {
  SDL_Renderer* r = renderer();
  if (!r || !drawing_) return;
  FrameOp op;
  op.kind = FrameOp::Clear;
  op.r = op.g = op.b = 0;
  op.a = 255;
  record(op);
}

void SdlGraphics::applyBlend(SDL_BlendMode* mode, bool opaqueSource, Uint8 alpha) const {
  if (blend() == Blend::Light) {
    *mode = SDL_BLENDMODE_ADD;
  } else {
    // Blending an opaque source gives the source itself; copying it is the
    // same picture, only faster.
    *mode = (opaqueSource && alpha == 255) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  }
}

void SdlGraphics::drawImageRect(const Image& img, float x, float y, float sx, float sy, float sw, float sh, float hx,
                                float hy) {
  if (!drawing_) return;
  const auto* image = dynamic_cast<const SdlImage*>(&img);
  if (!image || !ctx_ || image->ctx != ctx_ || !image->texture) return;
  const Uint8 a = toByte(alpha(), 255.0f);
  const float kx = scaleX(), ky = scaleY();
  if (a == 0 || kx == 0.0f || ky == 0.0f || sw <= 0.0f || sh <= 0.0f) return;

  // A negative scale mirrors the picture around the handle.
  const bool flipX = kx < 0.0f, flipY = ky < 0.0f;
  const float ax = std::fabs(kx), ay = std::fabs(ky);
  float left = x - (flipX ? sw - hx : hx) * ax;
  float top = y - (flipY ? sh - hy : hy) * ay;
  float right = left + sw * ax;
  float bottom = top + sh * ay;
  if (snap_) {
    left = snapEdge(left), top = snapEdge(top), right = snapEdge(right), bottom = snapEdge(bottom);
    if (right <= left || bottom <= top) return;
  }

  FrameOp op;
  op.texture = image->texture;
  op.picture = image->serial;
  if (!image->canvas && image->pixels) {
    op.pixels = image->pixels;
    op.pixelsW = image->width();
    op.pixelsH = image->height();
    op.pixelsPitch = image->pitch;
    op.filtered = image->filtered;
    op.rowSpans = image->rowSpans ? image->rowSpans->data() : nullptr;
  }
  op.r = toByte(colorR(), 1.0f), op.g = toByte(colorG(), 1.0f), op.b = toByte(colorB(), 1.0f);
  op.a = a;
  applyBlend(&op.blend, image->opaque, a);

  SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)), static_cast<int>(std::lround(sw)),
               static_cast<int>(std::lround(sh))};
  if (image->canvas) {
    // Logical pixels of the frame to the canvas's display pixels.
    src = SDL_Rect{static_cast<int>(sx * image->scaleX), static_cast<int>(sy * image->scaleY),
                   static_cast<int>(sw * image->scaleX), static_cast<int>(sh * image->scaleY)};
    if (src.w <= 0 || src.h <= 0) return;
  }
  op.src = src;
  op.dst = SDL_FRect{left, top, right - left, bottom - top};
  const double angle = rotation();
  ++drawCalls_;
  if (angle == 0.0 && !flipX && !flipY) {
    op.kind = FrameOp::Copy;
  } else {
    op.kind = FrameOp::CopyEx;
    op.angle = angle;
    op.centre = SDL_FPoint{x - left, y - top};
    op.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  }
  record(op);
}

void SdlGraphics::drawRect(float x, float y, float w, float h) {
  SDL_Renderer* r = renderer();
  const Uint8 a = toByte(alpha(), 255.0f);
  const float dw = w * scaleX(), dh = h * scaleY();
  if (!r || !drawing_ || a == 0 || dw == 0.0f || dh == 0.0f) return;

  FrameOp op;
  op.r = toByte(colorR(), 1.0f), op.g = toByte(colorG(), 1.0f), op.b = toByte(colorB(), 1.0f);
  op.a = a;
  applyBlend(&op.blend, true, a);
  ++drawCalls_;

  const float angle = rotation();
  if (angle == 0.0f) {
    float left = std::min(x, x + dw), top = std::min(y, y + dh);
    float right = std::max(x, x + dw), bottom = std::max(y, y + dh);
    if (snap_) {
      left = snapEdge(left), top = snapEdge(top), right = snapEdge(right), bottom = snapEdge(bottom);
      if (right <= left || bottom <= top) return;
    }
    op.kind = FrameOp::Fill;
    op.dst = SDL_FRect{left, top, right - left, bottom - top};
    record(op);
    return;
  }

  // A turned rectangle is two triangles around (x, y).
  const double rad = angle * M_PI / 180.0;
  const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
  const float corners[4][2] = {{0, 0}, {dw, 0}, {dw, dh}, {0, dh}};
  op.kind = FrameOp::Quad;
  for (int i = 0; i < 4; ++i) {
    const float px = corners[i][0], py = corners[i][1];
    op.quad[i] = SDL_FPoint{x + px * c - py * s, y + px * s + py * c};
  }
  record(op);
}

PixelBuffer SdlGraphics::readFrame() {
  if (!renderer()) return PixelBuffer(kLogicalWidth, kLogicalHeight);
  sync();
  return readTarget();
}

PixelBuffer SdlGraphics::readTarget() {
  PixelBuffer frame(kLogicalWidth, kLogicalHeight);
  SDL_Renderer* r = renderer();

  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  if (ow == kLogicalWidth && oh == kLogicalHeight) {
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), kLogicalWidth * 4);
    makeOpaque(frame);
    return frame;
  }

  // A scaled display: read the letterboxed area and sample it back down to
  // logical pixels.
  const float scale = std::min(static_cast<float>(ow) / kLogicalWidth, static_cast<float>(oh) / kLogicalHeight);
  const int vw = std::max(1, static_cast<int>(kLogicalWidth * scale));
  const int vh = std::max(1, static_cast<int>(kLogicalHeight * scale));
  const SDL_Rect area{(ow - vw) / 2, (oh - vh) / 2, vw, vh};
  PixelBuffer physical(vw, vh);
  SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, physical.rgba.data(), vw * 4);
  for (int y = 0; y < kLogicalHeight; ++y) {
    const int py = std::min(vh - 1, static_cast<int>((y + 0.5f) * vh / kLogicalHeight));
    for (int x = 0; x < kLogicalWidth; ++x) {
      const int px = std::min(vw - 1, static_cast<int>((x + 0.5f) * vw / kLogicalWidth));
      std::copy_n(physical.at(px, py), 4, frame.at(x, y));
    }
  }
  makeOpaque(frame);
  return frame;
}

bool SdlGraphics::FrameOp::same(const FrameOp& o) const {
  if (kind != o.kind || r != o.r || g != o.g || b != o.b || a != o.a || blend != o.blend) return false;
  switch (kind) {
    case Clear:
      return true;
    case Copy:
    case CopyEx:
      return picture == o.picture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
             sameRect(dst, o.dst) && angle == o.angle && centre.x == o.centre.x && centre.y == o.centre.y &&
             flip == o.flip;
    case Fill:
      return sameRect(dst, o.dst);
    case Quad:
      for (int i = 0; i < 4; ++i)
        if (quad[i].x != o.quad[i].x || quad[i].y != o.quad[i].y) return false;
      return true;
  }
  return false;
}

void SdlGraphics::setKeptFrames(bool on) {
  sync();
  kept_ = on && own_;
  shownValid_ = false;
  frame_.clear();
  shown_.clear();
  ran_ = 0;
}

SdlGraphics::FrameGeometry SdlGraphics::frameGeometry() const {
  FrameGeometry g;
  SDL_Renderer* r = renderer();
  SDL_GetRendererOutputSize(r, &g.w, &g.h);
  SDL_RenderGetScale(r, &g.sx, &g.sy);
  // The viewport as the renderer uses it, in display pixels.
  SDL_RenderSetScale(r, 1, 1);
  SDL_RenderGetViewport(r, &g.view);
  SDL_RenderSetScale(r, g.sx, g.sy);
  return g;
}

void SdlGraphics::record(FrameOp op) {
  if (!kept_ || ctx_->target) {
    run(op);
    return;
  }
  if (op.kind == FrameOp::Clear) {
    // Clearing wipes the whole frame: drawing that has not run yet is
    // lost anyway, and drawing that has is what the frame now holds.
    if (ran_ > 0) {
      shown_.assign(frame_.begin(), frame_.begin() + static_cast<std::ptrdiff_t>(ran_));
      shownValid_ = shown_.front().kind == FrameOp::Clear;
      shownGeometry_ = geometry_;
    }
    frame_.clear();
    ran_ = 0;
  }
  if (frame_.empty()) geometry_ = frameGeometry();
  const FrameGeometry& g = geometry_;
  // The display pixels the call may touch, with a margin for rounding,
  // smoothing and the rotated picture's own rounding of its size.
  auto box = [&g](float x0, float y0, float x1, float y1, int margin) {
    const int bx0 = static_cast<int>(std::floor(x0 * g.sx)) - margin + g.view.x;
    const int by0 = static_cast<int>(std::floor(y0 * g.sy)) - margin + g.view.y;
    const int bx1 = static_cast<int>(std::ceil(x1 * g.sx)) + margin + g.view.x;
    const int by1 = static_cast<int>(std::ceil(y1 * g.sy)) + margin + g.view.y;
    SDL_Rect b{bx0, by0, bx1 - bx0, by1 - by0};
    SDL_Rect clipped{0, 0, 0, 0};
    if (!SDL_IntersectRect(&b, &g.view, &clipped)) clipped = SDL_Rect{0, 0, 0, 0};
    return clipped;
  };
  switch (op.kind) {
    case FrameOp::Clear:
      op.box = SDL_Rect{0, 0, g.w, g.h};
      break;
    case FrameOp::Copy:
      op.box = box(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h, 2);
      op.plainCopy = static_cast<int>(op.dst.w * g.sx) == op.src.w && static_cast<int>(op.dst.h * g.sy) == op.src.h;
      break;
    case FrameOp::CopyEx: {
      const double rad = op.angle * M_PI / 180.0;
      const double c = std::cos(rad), s = std::sin(rad);
      const double cx = op.dst.x + op.centre.x, cy = op.dst.y + op.centre.y;
      double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
      for (const auto& [px, py] : {std::pair<double, double>{op.dst.x, op.dst.y},
                                   {op.dst.x + op.dst.w, op.dst.y},
                                   {op.dst.x, op.dst.y + op.dst.h},
                                   {op.dst.x + op.dst.w, op.dst.y + op.dst.h}}) {
        const double rx = cx + (px - cx) * c - (py - cy) * s;
        const double ry = cy + (px - cx) * s + (py - cy) * c;
        x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
      }
      // SDL turns the picture in logical pixels, moves it by the viewport's
      // offset in display pixels, and only then scales the lot.
      const int margin = 4 + 2 * static_cast<int>(std::ceil(std::max(g.sx, g.sy)));
      const int bx0 = static_cast<int>(std::floor((x0 + g.view.x) * g.sx)) - margin;
      const int by0 = static_cast<int>(std::floor((y0 + g.view.y) * g.sy)) - margin;
      const int bx1 = static_cast<int>(std::ceil((x1 + g.view.x) * g.sx)) + margin;
      const int by1 = static_cast<int>(std::ceil((y1 + g.view.y) * g.sy)) + margin;
      const SDL_Rect b{bx0, by0, bx1 - bx0, by1 - by0};
      if (!SDL_IntersectRect(&b, &g.view, &op.box)) op.box = SDL_Rect{0, 0, 0, 0};
      break;
    }
    case FrameOp::Fill:
      op.box = box(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h, 2);
      break;
    case FrameOp::Quad: {
      float x0 = op.quad[0].x, y0 = op.quad[0].y, x1 = x0, y1 = y0;
      for (const SDL_FPoint& p : op.quad)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      op.box = box(x0, y0, x1, y1, 2);
      break;
    }
  }
  frame_.push_back(op);
}

void SdlGraphics::run(const FrameOp& op) {
  SDL_Renderer* r = renderer();
  switch (op.kind) {
    case FrameOp::Clear:
      SDL_SetRenderDrawColor(r, op.r, op.g, op.b, op.a);
      SDL_RenderClear(r);
      break;
    case FrameOp::Copy:
    case FrameOp::CopyEx:
      SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
      SDL_SetTextureAlphaMod(op.texture, op.a);
      SDL_SetTextureBlendMode(op.texture, op.blend);
      if (op.kind == FrameOp::Copy) {
        if (op.plainCopy) {
          SDL_RenderCopyF(r, op.texture, &op.src, &op.dst);
        } else if (!scaledCopy(op) || !runOwnTurn(op)) {
          if (!keepSpill(op.box)) break;
          SDL_RenderCopyF(r, op.texture, &op.src, &op.dst);
        }
      } else if (!runOwnTurn(op)) {
        if (!keepSpill(op.box)) break;
        SDL_RenderCopyExF(r, op.texture, &op.src, &op.dst, op.angle, &op.centre,
                          static_cast<SDL_RendererFlip>(op.flip));
      }
      break;
    case FrameOp::Fill:
      // Cut to an area by the clip, it spills nothing.
      if (!SDL_RenderIsClipEnabled(r) && !keepSpill(op.box)) break;
      SDL_SetRenderDrawBlendMode(r, op.blend);
      SDL_SetRenderDrawColor(r, op.r, op.g, op.b, op.a);
      SDL_RenderFillRectF(r, &op.dst);
      break;
    case FrameOp::Quad: {
      if (!keepSpill(op.box)) break;
      SDL_SetRenderDrawBlendMode(r, op.blend);
      const SDL_Color colour{op.r, op.g, op.b, op.a};
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{op.quad[i], colour, SDL_FPoint{0, 0}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
      break;
    }
  }
}

template <class Fn>
void SdlGraphics::onFrame(Fn fn) {
  SDL_Renderer* r = renderer();
  SDL_Texture* target = ctx_->target;
  if (target) SDL_SetRenderTarget(r, nullptr);
  fn();
  if (target) {
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetScale(r, ctx_->targetScaleX, ctx_->targetScaleY);
  }
}

void SdlGraphics::sync() {
  if (!ctx_ || !renderer() || ran_ >= frame_.size()) return;
  onFrame([this] {
    if (ran_ == 0 && patch()) return;
    if (ran_ == 0) lastWork_ = FrameWork::Full;
    for (std::size_t i = ran_; i < frame_.size(); ++i) run(frame_[i]);
  });
  ran_ = frame_.size();
}

bool SdlGraphics::runOwnTurn(const FrameOp& op) {
  if (!own_ || !ownTurns_ || !op.pixels || ctx_->target) return false;
  SDL_Renderer* r = renderer();
  // Only into the frame itself, never into a canvas or the twin.
  if (SDL_GetRenderTarget(r) || SDL_RenderIsClipEnabled(r)) return false;
  SDL_Surface* surface = frameSurface();
  if (!surface || SDL_MUSTLOCK(surface)) return false;
  const FrameGeometry g = frameGeometry();
  if (surface->w != g.w || surface->h != g.h) return false;
  TurnedCopy c;
  c.pixels = op.pixels;
  c.width = op.pixelsW, c.height = op.pixelsH, c.pitch = op.pixelsPitch;
  c.src = op.src;
  c.dst = op.dst;
  c.angle = op.angle;
  c.centre = op.centre;
  c.flip = op.flip;
  c.filtered = op.filtered;
  c.r = op.r, c.g = op.g, c.b = op.b, c.a = op.a;
  c.blend = op.blend;
  c.scaleX = g.sx, c.scaleY = g.sy;
  c.viewX = g.view.x, c.viewY = g.view.y;
  c.clip = g.view;
  c.rowSpans = op.rowSpans;
  c.picture = op.picture;
  c.only = only_;
  // Whatever SDL still holds queued lands first.
  SDL_RenderFlush(r);
  if (op.kind == FrameOp::Copy) return op.filtered ? drawScaledSmooth(surface, c) : drawScaledNearest(surface, c);
  // The unsmoothed turn draws the whole picture, whatever the damage.
  if (!op.filtered && !keepSpill(op.box)) return true;
  if (!(op.filtered ? drawTurned(surface, c) : drawTurnedNearest(surface, c))) return false;
  ++ownTurnsDrawn_;
  return true;
}

bool SdlGraphics::scaledCopy(const FrameOp& op) const {
  if (!op.pixels || op.plainCopy) return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer(), &sx, &sy);
  return static_cast<int>(op.dst.w * sx) != op.src.w || static_cast<int>(op.dst.h * sy) != op.src.h;
}

void SdlGraphics::finishFrame() {
  sync();
  if (frame_.empty()) {
    if (kept_) lastWork_ = FrameWork::Unchanged;
    return;
  }
  shown_.swap(frame_);
  shownValid_ = kept_ && shown_.front().kind == FrameOp::Clear;
  shownGeometry_ = geometry_;
  frame_.clear();
  ran_ = 0;
}

void SdlGraphics::pictureGone(SDL_Texture* texture) {
  for (std::size_t i = ran_; i < frame_.size(); ++i)
    if (frame_[i].texture == texture) {
      sync();
      return;
    }
}

}  // namespace platform
