#include "platform/sdl/SdlGraphics.h"
#include "util/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

constexpr int kConvertBandBytes = 256 * 1024;

// A picture held as a texture of one renderer.
class SdlImage : public Image {
 public:
  SdlImage(int w, int h, std::shared_ptr<SdlGraphics::Context> ctx, SDL_Texture* tex, bool opaque, SolidMask solid)
      : Image(w, h), ctx(std::move(ctx)), texture(tex), opaque(opaque) {
    setSolidMask(std::move(solid));
  }
  ~SdlImage() override {
    if (!ctx->renderer || !texture) return;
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
};

Uint8 toByte(float v, float scale) {
  const float s = v * scale;
  if (!(s > 0.0f)) return 0;  // also catches NaN
  if (s >= 255.0f) return 255;
  return static_cast<Uint8>(s + 0.5f);
}

float snapEdge(float v) { return std::floor(v + 0.5f); }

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
  snap_ = snapToPixels;
}

void SdlGraphics::detach() {
  if (!ctx_) return;
  SDL_Renderer* r = ctx_->renderer;
  ctx_->renderer = nullptr;
  ctx_.reset();
  // Destroying the renderer also frees every texture made with it.
  if (r) SDL_DestroyRenderer(r);
}

ImagePtr SdlGraphics::createImage(const PixelBuffer& pixels, int flags) {
  SDL_Renderer* r = renderer();
  if (!r || pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4)
    return nullptr;

  // Textures match the frame's native format, which keeps the software
  // renderer on its fast copy paths.
  SDL_Texture* tex =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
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
  SDL_SetTextureScaleMode(tex, (flags & kImageFiltered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);

  const size_t count = pixels.rgba.size() / 4;
  bool opaque = true;
  for (size_t i = 0; i < count && opaque; ++i) opaque = pixels.rgba[i * 4 + 3] == 255;
  if (opaque) return std::make_shared<SdlImage>(pixels.width, pixels.height, ctx_, tex, true, Image::SolidMask());
  auto solid = std::make_shared<std::vector<bool>>(count);
  for (size_t i = 0; i < count; ++i) (*solid)[i] = pixels.rgba[i * 4 + 3] != 0;
  return std::make_shared<SdlImage>(pixels.width, pixels.height, ctx_, tex, false, Image::SolidMask(std::move(solid)));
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
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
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

  SDL_Texture* tex = image->texture;
  SDL_SetTextureColorMod(tex, toByte(colorR(), 1.0f), toByte(colorG(), 1.0f), toByte(colorB(), 1.0f));
  SDL_SetTextureAlphaMod(tex, a);
  SDL_BlendMode mode;
  applyBlend(&mode, image->opaque, a);
  SDL_SetTextureBlendMode(tex, mode);

  SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
               static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
  if (image->canvas) {
    // Logical pixels of the frame to the canvas's display pixels.
    src = SDL_Rect{static_cast<int>(sx * image->scaleX), static_cast<int>(sy * image->scaleY),
                   static_cast<int>(sw * image->scaleX), static_cast<int>(sh * image->scaleY)};
    if (src.w <= 0 || src.h <= 0) return;
  }
  const SDL_FRect dst{left, top, right - left, bottom - top};
  const double angle = rotation();
  ++drawCalls_;
  if (angle == 0.0 && !flipX && !flipY) {
    SDL_RenderCopyF(renderer(), tex, &src, &dst);
    return;
  }
  const SDL_FPoint centre{x - left, y - top};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer(), tex, &src, &dst, angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlGraphics::drawRect(float x, float y, float w, float h) {
  SDL_Renderer* r = renderer();
  const Uint8 a = toByte(alpha(), 255.0f);
  const float dw = w * scaleX(), dh = h * scaleY();
  if (!r || !drawing_ || a == 0 || dw == 0.0f || dh == 0.0f) return;

  const Uint8 cr = toByte(colorR(), 1.0f), cg = toByte(colorG(), 1.0f), cb = toByte(colorB(), 1.0f);
  SDL_BlendMode mode;
  applyBlend(&mode, true, a);
  SDL_SetRenderDrawBlendMode(r, mode);
  SDL_SetRenderDrawColor(r, cr, cg, cb, a);
  ++drawCalls_;

  const float angle = rotation();
  if (angle == 0.0f) {
    float left = std::min(x, x + dw), top = std::min(y, y + dh);
    float right = std::max(x, x + dw), bottom = std::max(y, y + dh);
    if (snap_) {
      left = snapEdge(left), top = snapEdge(top), right = snapEdge(right), bottom = snapEdge(bottom);
      if (right <= left || bottom <= top) return;
    }
    const SDL_FRect rect{left, top, right - left, bottom - top};
    SDL_RenderFillRectF(r, &rect);
    return;
  }

  // A turned rectangle is two triangles around (x, y).
  const double rad = angle * M_PI / 180.0;
  const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
  const SDL_Color colour{cr, cg, cb, a};
  const float corners[4][2] = {{0, 0}, {dw, 0}, {dw, dh}, {0, dh}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const float px = corners[i][0], py = corners[i][1];
    v[i].position = SDL_FPoint{x + px * c - py * s, y + px * s + py * c};
    v[i].color = colour;
    v[i].tex_coord = SDL_FPoint{0, 0};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

PixelBuffer SdlGraphics::readFrame() {
  PixelBuffer frame(kLogicalWidth, kLogicalHeight);
  SDL_Renderer* r = renderer();
  if (!r) return frame;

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

}  // namespace platform
