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

// Whether two rectangles share a pixel, as SDL_HasIntersection, inline:
// it is asked for every call and every damaged area of a frame.
inline bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Overlapping areas become one, so that no pixel is drawn twice.
void mergeOverlapping(std::vector<SDL_Rect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
  }
}

// The pixels covered by some of `drawn` and by none of `damage`, as
// rectangles that do not overlap, band by band from the top.
std::vector<SDL_Rect> outside(const std::vector<SDL_Rect>& drawn, const std::vector<SDL_Rect>& damage) {
  std::vector<int> ys;
  for (const auto* rects : {&drawn, &damage})
    for (const SDL_Rect& r : *rects)
      if (r.w > 0 && r.h > 0) ys.push_back(r.y), ys.push_back(r.y + r.h);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<SDL_Rect> out;
  std::vector<std::pair<int, int>> in, cut;
  auto spans = [](const std::vector<SDL_Rect>& rects, int y0, int y1, std::vector<std::pair<int, int>>& to) {
    to.clear();
    for (const SDL_Rect& r : rects)
      if (r.w > 0 && r.h > 0 && r.y <= y0 && r.y + r.h >= y1) to.emplace_back(r.x, r.x + r.w);
    std::sort(to.begin(), to.end());
    std::size_t k = 0;
    for (std::size_t i = 0; i < to.size(); ++i) {
      if (k > 0 && to[i].first <= to[k - 1].second)
        to[k - 1].second = std::max(to[k - 1].second, to[i].second);
      else
        to[k++] = to[i];
    }
    to.resize(k);
  };
  for (std::size_t b = 0; b + 1 < ys.size(); ++b) {
    const int y0 = ys[b], y1 = ys[b + 1];
    spans(drawn, y0, y1, in);
    spans(damage, y0, y1, cut);
    for (auto [x0, x1] : in) {
      for (const auto& [c0, c1] : cut) {
        if (c1 <= x0 || c0 >= x1) continue;
        if (c0 > x0) out.push_back(SDL_Rect{x0, y0, c0 - x0, y1 - y0});
        x0 = std::max(x0, c1);
      }
      if (x0 < x1) out.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
    }
  }
  return out;
}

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
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && SDL_strcmp(info.name, "software") == 0;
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
  // surface as a static one, but lets us read its pixels for turning.
  SDL_Texture* tex =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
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
  // written where they stay; its ARGB8888 words lie in memory as B, G, R, A
  // on a little-endian machine.
  if (!r || !software_ || SDL_BYTEORDER != SDL_LIL_ENDIAN || w <= 0 || h <= 0)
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
  if (software_ && SDL_LockTexture(tex, nullptr, &texels, &texelPitch) == 0) {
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
  kept_ = on;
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

// Fills the damaged areas with the frame's clear colour and draws again, at
// the current target's scale 1 and the frame's viewport, every call that
// touches them: plain copies cut to each area, which leaves their pixels
// alone, the others whole, since cutting a scaled or turned picture shifts
// its pixels. Leaves the frame's scale set.
void SdlGraphics::redrawDamage(const std::vector<SDL_Rect>& damage) {
  SDL_Renderer* r = renderer();
  const FrameGeometry& g = geometry_;
  const FrameOp& clear = frame_.front();
  // A first call that copies a picture over the whole view unblended (the
  // still backdrop) puts every pixel of the areas anew: filling them first
  // would be undone.
  bool overwritten = false;
  if (frame_.size() > 1) {
    const FrameOp& first = frame_[1];
    int tw = 0, th = 0;
    overwritten = first.kind == FrameOp::Copy && first.plainCopy && first.blend == SDL_BLENDMODE_NONE &&
                  first.dst.x == 0 && first.dst.y == 0 && first.src.x == 0 && first.src.y == 0 &&
                  first.src.w == g.view.w && first.src.h == g.view.h &&
                  SDL_QueryTexture(first.texture, nullptr, nullptr, &tw, &th) == 0 && tw >= first.src.w &&
                  th >= first.src.h;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
  for (const SDL_Rect& d : damage) {
    if (overwritten) break;
    const SDL_Rect local{d.x - g.view.x, d.y - g.view.y, d.w, d.h};
    SDL_RenderFillRect(r, &local);
  }
  SDL_RenderSetScale(r, g.sx, g.sy);
  for (std::size_t i = 1; i < frame_.size(); ++i) {
    const FrameOp& op = frame_[i];
    for (const SDL_Rect& d : damage) {
      if (!overlap(op.box, d)) continue;
      if (!cutToArea(op)) {
        // Our own drawing keeps to one area at a time, so it touches
        // nothing between them; what is drawn whole is drawn once.
        only_ = d;
        drewWhole_ = false;
        run(op);
        if (drewWhole_) break;
        continue;
      }
      const SDL_Rect local{d.x - g.view.x, d.y - g.view.y, d.w, d.h};
      SDL_RenderSetScale(r, 1, 1);
      SDL_RenderSetClipRect(r, &local);
      SDL_RenderSetScale(r, g.sx, g.sy);
      run(op);
      SDL_RenderSetClipRect(r, nullptr);
    }
    if (spillGivenUp_) break;
  }
  only_ = SDL_Rect{};
}

bool SdlGraphics::patch() {
  if (!shownValid_ || shown_.empty() || frame_.empty() || frame_.front().kind != FrameOp::Clear ||
      !frame_.front().same(shown_.front()) || !(geometry_ == shownGeometry_))
    return false;
  const FrameGeometry& g = geometry_;
  if (g.view.w <= 0 || g.view.h <= 0) return false;

  // What differs lies between the calls both frames begin with and those
  // they end with.
  const std::size_t n = frame_.size(), m = shown_.size();
  std::size_t head = 0, tail = 0;
  while (head < n && head < m && frame_[head].same(shown_[head])) ++head;
  while (tail < n - head && tail < m - head && frame_[n - 1 - tail].same(shown_[m - 1 - tail])) ++tail;
  std::vector<SDL_Rect> damage;
  for (std::size_t i = head; i < n - tail; ++i)
    if (frame_[i].box.w > 0 && frame_[i].box.h > 0) damage.push_back(frame_[i].box);
  for (std::size_t i = head; i < m - tail; ++i)
    if (shown_[i].box.w > 0 && shown_[i].box.h > 0) damage.push_back(shown_[i].box);
  if (damage.empty()) {
    lastWork_ = FrameWork::Unchanged;
    return true;
  }
  if (damage.size() > 64) {
    SDL_Rect all = damage.front();
    for (const SDL_Rect& d : damage) SDL_UnionRect(&all, &d, &all);
    damage.assign(1, all);
  }
  mergeOverlapping(damage);
  long long area = 0;
  for (const SDL_Rect& d : damage) area += static_cast<long long>(d.w) * d.h;
  // Past this, drawing everything straight into the frame is cheaper.
  if (area * 5 > static_cast<long long>(g.view.w) * g.view.h * 2) return false;

  // When most of the drawing touches the damage anyway (a busy moment all
  // over the board), drawing everything straight into the frame is cheaper
  // than drawing most of it aside and copying it over.
  std::size_t touching = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (cutToArea(frame_[i])) continue;
    for (const SDL_Rect& d : damage)
      if (overlap(frame_[i].box, d)) {
        ++touching;
        break;
      }
  }
  if (touching * 2 > n) return false;

  if (SDL_Surface* surface = frameSurface(); surface && patchInFrame(damage, surface)) {
    lastWork_ = FrameWork::Patched;
    return true;
  }
  // The frame is drawn whole instead, over what the patch drew so far.
  if (spillGivenUp_) {
    spillGivenUp_ = false;
    return false;
  }

  SDL_Renderer* r = renderer();
  if (!scratch_ || scratchW_ != g.w || scratchH_ != g.h) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(r, canvasFormat(), SDL_TEXTUREACCESS_TARGET, g.w, g.h);
    scratchW_ = g.w, scratchH_ = g.h;
    if (!scratch_) {
      scratchW_ = scratchH_ = 0;
      return false;
    }
    SDL_SetTextureScaleMode(scratch_, SDL_ScaleModeNearest);
  }

  // The damaged areas are drawn anew in a twin of the frame, the same size
  // and with the same viewport, so that every call gives the very pixels it
  // gives in the frame; calls are drawn whole, since cutting a scaled or
  // turned picture shifts its pixels. Only plain copies are cut to the
  // area, which leaves their pixels alone.
  if (SDL_SetRenderTarget(r, scratch_) != 0) return false;
  SDL_RenderSetScale(r, 1, 1);
  SDL_RenderSetViewport(r, &g.view);
  redrawDamage(damage);

  // Back in the frame (its own viewport and scale), the areas are copied
  // over one to one.
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetScale(r, 1, 1);
  SDL_SetTextureColorMod(scratch_, 255, 255, 255);
  SDL_SetTextureAlphaMod(scratch_, 255);
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& d : damage) {
    const SDL_Rect dst{d.x - g.view.x, d.y - g.view.y, d.w, d.h};
    SDL_RenderCopy(r, scratch_, &d, &dst);
  }
  SDL_RenderSetScale(r, g.sx, g.sy);
  lastWork_ = FrameWork::Patched;
  return true;
}

void SdlGraphics::releaseScratch() {
  saved_ = {};
  savedAreas_ = {};
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchW_ = scratchH_ = 0;
  releaseTurnScratch();
}

// Calls that give each pixel the same value whether drawn whole or cut to an
// area: copies one to one, and filled rectangles (a dimmed screen under a
// panel), whose every pixel depends only on the colour and what lies under
// it. Cut, they spill nothing that would have to be put back.
bool SdlGraphics::cutToArea(const FrameOp& op) { return op.plainCopy || op.kind == FrameOp::Fill; }

bool SdlGraphics::patchInFrame(const std::vector<SDL_Rect>& damage, SDL_Surface* surface) {
  const FrameGeometry& g = geometry_;
  if (SDL_MUSTLOCK(surface) || !surface->pixels || surface->w != g.w || surface->h != g.h ||
      surface->format->BytesPerPixel != 4)
    return false;
  // The damaged areas are drawn anew right in the frame, every call that
  // touches them whole (cutting a scaled or turned picture shifts its
  // pixels), plain copies cut to the areas. What that drawing may spill
  // around the areas is put back afterwards from a copy taken before.
  const std::size_t n = frame_.size();
  auto touches = [&damage](const SDL_Rect& box) {
    for (const SDL_Rect& d : damage)
      if (overlap(box, d)) return true;
    return false;
  };
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  std::vector<SDL_Rect> drawn;
  for (std::size_t i = 1; i < n; ++i) {
    SDL_Rect box;
    if (!cutToArea(frame_[i]) && touches(frame_[i].box) && SDL_IntersectRect(&frame_[i].box, &whole, &box))
      drawn.push_back(box);
  }
  SDL_Renderer* r = renderer();
  SDL_RenderFlush(r);
  // Worked out only when something is drawn whole.
  spill_.clear();
  spillDrawn_ = std::move(drawn);
  spillDamage_ = &damage;
  spillWorkedOut_ = false;
  spillSurface_ = surface;
  spillGivenUp_ = false;
  saved_.clear();
  savedAreas_.clear();
  // Our own drawing keeps inside the areas, and only what is drawn whole
  // can spill: the pixels a call may touch are put aside just before it,
  // and none at all when there is no such call.
  SDL_RenderSetScale(r, 1, 1);
  redrawDamage(damage);
  SDL_RenderFlush(r);
  const bool patched = !spillGivenUp_;
  if (patched) {
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    const std::uint32_t* at = saved_.data();
    for (const SDL_Rect& b : savedAreas_)
      for (int y = 0; y < b.h; ++y, at += b.w)
        std::copy_n(
            at, b.w,
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(b.y + y) * surface->pitch) + b.x);
  }
  spill_.clear();
  spillDrawn_.clear();
  spillDamage_ = nullptr;
  spillSurface_ = nullptr;
  return patched;
}

bool SdlGraphics::keepSpill(const SDL_Rect& box) {
  drewWhole_ = true;
  if (spillGivenUp_) return false;
  if (!spillSurface_) return true;
  if (!spillWorkedOut_) {
    spill_ = outside(spillDrawn_, *spillDamage_);
    spillWorkedOut_ = true;
  }
  SDL_Surface* surface = spillSurface_;
  std::size_t size = saved_.size();
  for (const SDL_Rect& b : spill_) {
    SDL_Rect in;
    if (SDL_IntersectRect(&b, &box, &in)) size += static_cast<std::size_t>(in.w) * in.h;
  }
  if (size == saved_.size()) return true;
  // Putting most of the frame aside (a large picture drawn whole by SDL)
  // would hold megabytes more than drawing the frame whole costs time: the
  // patch is given up, and the frame drawn whole over what it drew so far.
  if (size * 4 > static_cast<std::size_t>(surface->w) * surface->h) {
    spillGivenUp_ = true;
    return false;
  }
  // Exactly what is needed: grown by doubling, the copy could come to
  // twice the pixels put aside.
  if (size > saved_.capacity()) saved_.reserve(size);
  // Whatever is queued draws inside the areas or the parts put aside.
  SDL_RenderFlush(renderer());
  const auto* base = static_cast<const std::uint8_t*>(surface->pixels);
  std::vector<SDL_Rect> left;
  for (const SDL_Rect& b : spill_) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&b, &box, &in)) {
      left.push_back(b);
      continue;
    }
    const std::size_t from = saved_.size();
    saved_.resize(from + static_cast<std::size_t>(in.w) * in.h);
    std::uint32_t* at = saved_.data() + from;
    for (int y = 0; y < in.h; ++y, at += in.w)
      std::copy_n(
          reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(in.y + y) * surface->pitch) + in.x,
          in.w, at);
    savedAreas_.push_back(in);
    // What is left of the part: the bands above and below, and beside.
    if (in.y > b.y) left.push_back(SDL_Rect{b.x, b.y, b.w, in.y - b.y});
    if (in.y + in.h < b.y + b.h) left.push_back(SDL_Rect{b.x, in.y + in.h, b.w, b.y + b.h - in.y - in.h});
    if (in.x > b.x) left.push_back(SDL_Rect{b.x, in.y, in.x - b.x, in.h});
    if (in.x + in.w < b.x + b.w) left.push_back(SDL_Rect{in.x + in.w, in.y, b.x + b.w - in.x - in.w, in.h});
  }
  spill_.swap(left);
  return true;
}

bool SdlGraphics::runOwnTurn(const FrameOp& op) {
  if (!ownTurns_ || !op.pixels || ctx_->target) return false;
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
