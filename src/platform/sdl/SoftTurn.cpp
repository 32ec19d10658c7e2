#include "platform/sdl/SoftTurn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

using u32 = std::uint32_t;

// Pixels reused from call to call: SDL makes (and zeroes) fresh surfaces
// for every turned copy.
struct Plane {
  std::vector<u32> data;
  int w = 0, h = 0;
  void resize(int width, int height) {
    w = width, h = height;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    if (data.size() < n) data.resize(n);
  }
  u32* row(int y) { return data.data() + static_cast<std::ptrdiff_t>(y) * w; }
};

// ---- SDL's linear stretch: 16.16 positions, 7-bit weights, the first
// sample placed as pixman places it, and both passes kept at full
// precision before the final shift.

constexpr int kPrecision = 7;
constexpr int kFracOne = 1 << kPrecision;

inline int srcIndex(std::int64_t fp) { return static_cast<int>(static_cast<u32>(fp) >> 16); }
inline int fracOf(std::int64_t fp) {
  return static_cast<int>(static_cast<u32>(fp >> (16 - kPrecision)) & (kFracOne - 1));
}

void scalerData(int srcN, int dstN, std::int64_t* start, int* step, int* leftPad, int* rightPad) {
  const int s = static_cast<int>((static_cast<u32>(srcN) << 16) / static_cast<u32>(dstN));
  int x0 = 1 << 15;
  const std::int64_t t0 = static_cast<std::int64_t>(s) * (x0 >> 16);
  const std::int64_t t1 = static_cast<std::int64_t>(s) * (x0 & 0xFFFF);
  x0 = static_cast<int>(t0 + ((t1 + 0x8000) >> 16));
  x0 -= 1 << 15;
  *start = x0;
  *step = s;
  *leftPad = *rightPad = 0;
  std::int64_t sum = x0;
  for (int i = 0; i < dstN; ++i) {
    if (sum < 0)
      ++*leftPad;
    else if (srcIndex(sum) > srcN - 2)
      ++*rightPad;
    sum += s;
  }
}

inline u32 bilinear(const u32* s0, const u32* s1, int fw0, int fh0, int fh1) {
  const u32 a = s0[0], b = s0[1], c = s1[0], d = s1[1];
  if ((a | b | c | d) == 0) return 0;
  const u32 fw1 = static_cast<u32>(kFracOne - fw0);
  u32 out = 0;
  for (int sh = 0; sh < 32; sh += 8) {
    const u32 v0 = static_cast<u32>(fh1) * ((a >> sh) & 0xFF) + static_cast<u32>(fh0) * ((c >> sh) & 0xFF);
    const u32 v1 = static_cast<u32>(fh1) * ((b >> sh) & 0xFF) + static_cast<u32>(fh0) * ((d >> sh) & 0xFF);
    out |= (((fw1 * v0 + static_cast<u32>(fw0) * v1) >> (2 * kPrecision)) & 0xFF) << sh;
  }
  return out;
}

// src: the first pixel of the source rectangle; pitches in pixels.
void stretchLinear(const u32* src, int srcW, int srcH, int srcPitch, u32* dst, int dstW, int dstH, int dstPitch) {
  std::int64_t sumH, sumW;
  int stepH, leftH, rightH, stepW, leftW, rightW;
  scalerData(srcH, dstH, &sumH, &stepH, &leftH, &rightH);
  scalerData(srcW, dstW, &sumW, &stepW, &leftW, &rightW);
  const std::int64_t sumWInit = sumW + static_cast<std::int64_t>(leftW) * stepW;
  const int middle = dstW - leftW - rightW;
  for (int i = 0; i < dstH; ++i) {
    const bool noPad = !(i < leftH || i > dstH - 1 - rightH);
    const int indexH = noPad ? srcIndex(sumH) : (i < leftH ? 0 : srcH - 1);
    const int fh0 = noPad ? fracOf(sumH) : 0;
    const u32* h0 = src + static_cast<std::ptrdiff_t>(indexH) * srcPitch;
    const u32* h1 = h0 + (noPad ? srcPitch : 0);
    sumH += stepH;
    const int fh1 = kFracOne - fh0;
    u32* out = dst + static_cast<std::ptrdiff_t>(i) * dstPitch;
    for (int k = 0; k < leftW; ++k) *out++ = bilinear(h0, h1, 0, fh0, fh1);
    std::int64_t sw = sumWInit;
    for (int k = 0; k < middle; ++k, sw += stepW) {
      const int iw = srcIndex(sw);
      *out++ = bilinear(h0 + iw, h1 + iw, fracOf(sw), fh0, fh1);
    }
    for (int k = 0; k < rightW; ++k) *out++ = bilinear(h0 + srcW - 2, h1 + srcW - 2, kFracOne, fh0, fh1);
  }
}

// ---- the turn: the bounding box of the turned pixel centres, then 16.16
// bilinear sampling that leaves out every sample without its four
// neighbours.

struct TurnGeometry {
  SDL_Rect box;  // relative to the destination rectangle
  double c, s;
};

TurnGeometry turnGeometry(int w, int h, double angle, const SDL_FPoint& centre) {
  const double rad = angle * (M_PI / 180.0);
  const double sn = std::sin(rad), cs = std::cos(rad);
  const double cx = centre.x, cy = centre.y;
  double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
  const double xs[4] = {0.5, w - 0.5, 0.5, w - 0.5};
  const double ys[4] = {0.5, 0.5, h - 0.5, h - 0.5};
  for (int i = 0; i < 4; ++i) {
    const double x = xs[i] - cx, y = ys[i] - cy;
    const double rx = x * cs - y * sn + cx;
    const double ry = x * sn + y * cs + cy;
    minx = std::min(minx, rx), maxx = std::max(maxx, rx);
    miny = std::min(miny, ry), maxy = std::max(maxy, ry);
  }
  TurnGeometry g;
  const int x0 = static_cast<int>(std::floor(minx)), x1 = static_cast<int>(std::ceil(maxx));
  const int y0 = static_cast<int>(std::floor(miny)), y1 = static_cast<int>(std::ceil(maxy));
  g.box = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  g.c = cs;
  g.s = -sn;
  return g;
}

inline int lerpChannel(u32 c00, u32 c01, u32 c10, u32 c11, int sh, int ex, int ey) {
  const int a00 = static_cast<int>((c00 >> sh) & 0xFF), a01 = static_cast<int>((c01 >> sh) & 0xFF);
  const int a10 = static_cast<int>((c10 >> sh) & 0xFF), a11 = static_cast<int>((c11 >> sh) & 0xFF);
  const int t1 = ((((a01 - a00) * ex) >> 16) + a00) & 0xff;
  const int t2 = ((((a11 - a10) * ex) >> 16) + a10) & 0xff;
  return ((((t2 - t1) * ey) >> 16) + t1) & 0xFF;
}

void turn(const u32* src, int sw, int sh, int pitch, Plane& dst, const TurnGeometry& g, const SDL_FPoint& centre,
          bool flipX, bool flipY) {
  const int isin = static_cast<int>(g.s * 65536.0), icos = static_cast<int>(g.c * 65536.0);
  const int cx = static_cast<int>(centre.x * 65536.0), cy = static_cast<int>(centre.y * 65536.0);
  const int half = 1 << 15;
  const int mx = sw - 1, my = sh - 1;
  for (int y = 0; y < dst.h; ++y) {
    const double srcX = g.box.x + 0 + 0.5 - centre.x;
    const double srcY = g.box.y + y + 0.5 - centre.y;
    int sdx = static_cast<int>((icos * srcX - isin * srcY) + cx - half);
    int sdy = static_cast<int>((isin * srcX + icos * srcY) + cy - half);
    u32* pc = dst.row(y);
    for (int x = 0; x < dst.w; ++x, sdx += icos, sdy += isin) {
      int dx = sdx >> 16, dy = sdy >> 16;
      if (flipX) dx = mx - dx;
      if (flipY) dy = my - dy;
      if (!(dx > -1 && dy > -1 && dx < mx && dy < my)) {
        pc[x] = 0;
        continue;
      }
      const u32* sp = src + static_cast<std::ptrdiff_t>(dy) * pitch + dx;
      u32 c00 = sp[0], c01 = sp[1], c10 = sp[pitch], c11 = sp[pitch + 1];
      if ((c00 | c01 | c10 | c11) == 0) {
        pc[x] = 0;
        continue;
      }
      if (flipX) std::swap(c00, c01), std::swap(c10, c11);
      if (flipY) std::swap(c00, c10), std::swap(c01, c11);
      const int ex = sdx & 0xffff, ey = sdy & 0xffff;
      pc[x] = static_cast<u32>(lerpChannel(c00, c01, c10, c11, 0, ex, ey)) |
              static_cast<u32>(lerpChannel(c00, c01, c10, c11, 8, ex, ey)) << 8 |
              static_cast<u32>(lerpChannel(c00, c01, c10, c11, 16, ex, ey)) << 16 |
              static_cast<u32>(lerpChannel(c00, c01, c10, c11, 24, ex, ey)) << 24;
    }
  }
}

// ---- the blend onto the frame, as SDL's blitters for these formats do it.

struct BlendState {
  bool add;
  bool modColour, modAlpha;
  u32 r, g, b, a;
  bool dstAlpha;  // the frame has an alpha channel
};

void blendRow(const u32* src, u32* dst, int n, const BlendState& st) {
  if (!st.add && !st.modColour && !st.modAlpha) {
    // The per-pixel alpha blitter: opaque pixels are copied, the others
    // mixed with 8-bit shifts.
    for (int i = 0; i < n; ++i) {
      const u32 s = src[i];
      const u32 alpha = s >> 24;
      if (!alpha) continue;
      if (alpha == 255) {
        dst[i] = s;
        continue;
      }
      const u32 d = dst[i];
      u32 out = 0;
      for (int sh = 0; sh < 24; sh += 8) {
        const u32 sc = (s >> sh) & 0xFF, dc = (d >> sh) & 0xFF;
        out |= std::min<u32>(255, ((sc * alpha) >> 8) + ((dc * (255 - alpha)) >> 8)) << sh;
      }
      const u32 va = std::min<u32>(255, ((alpha * 255) >> 8) + (((d >> 24) * (255 - alpha)) >> 8));
      dst[i] = out | (va << 24);
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    const u32 s = src[i], d = dst[i];
    u32 sA = s >> 24;
    if (sA == 0 && st.dstAlpha) continue;
    u32 sR = (s >> 16) & 0xFF, sG = (s >> 8) & 0xFF, sB = s & 0xFF;
    u32 dA = st.dstAlpha ? d >> 24 : 0xFF, dR = (d >> 16) & 0xFF, dG = (d >> 8) & 0xFF, dB = d & 0xFF;
    if (st.modColour) sR = sR * st.r / 255, sG = sG * st.g / 255, sB = sB * st.b / 255;
    if (st.modAlpha) sA = sA * st.a / 255;
    if (sA < 255) sR = sR * sA / 255, sG = sG * sA / 255, sB = sB * sA / 255;
    if (st.add) {
      dR = std::min<u32>(255, sR + dR), dG = std::min<u32>(255, sG + dG), dB = std::min<u32>(255, sB + dB);
    } else {
      dR = sR + (255 - sA) * dR / 255;
      dG = sG + (255 - sA) * dG / 255;
      dB = sB + (255 - sA) * dB / 255;
      dA = sA + (255 - sA) * dA / 255;
    }
    dst[i] = st.dstAlpha ? (dA << 24) | (dR << 16) | (dG << 8) | dB : (dR << 16) | (dG << 8) | dB;
  }
}

// Blends a whole plane with its top left corner at (x, y), cut to the clip.
void blitClipped(const u32* src, int w, int h, int pitch, SDL_Surface* frame, int x, int y, const SDL_Rect& clip,
                 const BlendState& st) {
  int sx = 0, sy = 0;
  int d = clip.x - x;
  if (d > 0) w -= d, x += d, sx += d;
  d = x + w - clip.x - clip.w;
  if (d > 0) w -= d;
  d = clip.y - y;
  if (d > 0) h -= d, y += d, sy += d;
  d = y + h - clip.y - clip.h;
  if (d > 0) h -= d;
  if (w <= 0 || h <= 0) return;
  auto* base = static_cast<std::uint8_t*>(frame->pixels);
  for (int j = 0; j < h; ++j) {
    u32* out = reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(y + j) * frame->pitch) + x;
    blendRow(src + static_cast<std::ptrdiff_t>(sy + j) * pitch + sx, out, w, st);
  }
}

struct Scratch {
  Plane fitted, turned, scaled;
};

}  // namespace

bool drawTurned(SDL_Surface* frame, const TurnedCopy& c) {
  if (!frame || !frame->pixels || !c.pixels || !c.filtered) return false;
  const Uint32 fmt = frame->format->format;
  if (fmt != SDL_PIXELFORMAT_ARGB8888 && fmt != SDL_PIXELFORMAT_RGB888) return false;
  if (c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_ADD) return false;
  // Whole quarter turns take another path in SDL.
  const int angle90 = static_cast<int>(c.angle / 90);
  if (angle90 == c.angle / 90) return false;

  SDL_Rect src = c.src;
  const SDL_Rect whole{0, 0, c.width, c.height};
  if (!SDL_IntersectRect(&src, &whole, &src)) return false;

  // The destination: logical position plus the viewport's offset in
  // display pixels, truncated, as SDL queues it.
  SDL_Rect fin{static_cast<int>(static_cast<float>(c.viewX) + c.dst.x),
               static_cast<int>(static_cast<float>(c.viewY) + c.dst.y), static_cast<int>(c.dst.w),
               static_cast<int>(c.dst.h)};
  if (fin.w <= 0 || fin.h <= 0) return false;

  static Scratch scratch;
  // The part of the picture at the destination's size.
  const u32* fitted = c.pixels + static_cast<std::ptrdiff_t>(src.y) * c.pitch + src.x;
  int fittedPitch = c.pitch;
  const bool refit = !(src.w == fin.w && src.h == fin.h && src.x == 0 && src.y == 0) ||
                     !(src.w == c.width && src.h == c.height && src.x == 0 && src.y == 0);
  if (refit) {
    scratch.fitted.resize(fin.w, fin.h);
    if (src.w == fin.w && src.h == fin.h) {
      for (int y = 0; y < fin.h; ++y)
        std::memcpy(scratch.fitted.row(y), fitted + static_cast<std::ptrdiff_t>(y) * c.pitch, fin.w * 4u);
    } else {
      if (src.w < 2 || src.h < 2) return false;
      stretchLinear(fitted, src.w, src.h, c.pitch, scratch.fitted.data.data(), fin.w, fin.h, fin.w);
    }
    fitted = scratch.fitted.data.data();
    fittedPitch = fin.w;
  }
  if (fin.w < 2 || fin.h < 2) return false;

  const TurnGeometry g = turnGeometry(fin.w, fin.h, c.angle, c.centre);
  if (g.box.w <= 0 || g.box.h <= 0) return false;
  SDL_Rect at{fin.x + g.box.x, fin.y + g.box.y, g.box.w, g.box.h};

  BlendState st;
  st.add = c.blend == SDL_BLENDMODE_ADD;
  st.modColour = (c.r & c.g & c.b) != 255;
  st.modAlpha = c.a != 255;
  st.r = c.r, st.g = c.g, st.b = c.b, st.a = c.a;
  st.dstAlpha = fmt == SDL_PIXELFORMAT_ARGB8888;

  // The display scale is applied to the turned picture as a whole.
  bool stretch = false;
  SDL_Rect part{0, 0, g.box.w, g.box.h};
  if (c.scaleX != 1.0f || c.scaleY != 1.0f) {
    const SDL_Rect r{static_cast<int>(static_cast<float>(at.x) * c.scaleX),
                     static_cast<int>(static_cast<float>(at.y) * c.scaleY),
                     static_cast<int>(static_cast<float>(at.w) * c.scaleX),
                     static_cast<int>(static_cast<float>(at.h) * c.scaleY)};
    if (r.w != at.w || r.h != at.h) {
      if (at.w < 2 || at.h < 2 || r.w <= 0 || r.h <= 0) return false;
      stretch = true;
      // A scaled blit cut by the clip samples only the part of the turned
      // picture left, rounded as SDL rounds it.
      const double kw = static_cast<double>(r.w) / at.w, kh = static_cast<double>(r.h) / at.h;
      const double sx0 = 0, sy0 = 0;
      double sx1 = at.w, sy1 = at.h;
      double dx0 = r.x - c.clip.x, dy0 = r.y - c.clip.y, dx1 = dx0 + r.w, dy1 = dy0 + r.h;
      // Cut on the left or the top, SDL's sampling starts elsewhere than
      // this would: left to SDL.
      if (dx0 < 0 || dy0 < 0) return false;
      if (dx1 > c.clip.w) sx1 -= (dx1 - c.clip.w) / kw, dx1 = c.clip.w;
      if (dy1 > c.clip.h) sy1 -= (dy1 - c.clip.h) / kh, dy1 = c.clip.h;
      dx0 += c.clip.x, dx1 += c.clip.x, dy0 += c.clip.y, dy1 += c.clip.y;
      part = SDL_Rect{static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)),
                      static_cast<int>(std::round(sx1 - sx0)), static_cast<int>(std::round(sy1 - sy0))};
      const SDL_Rect turnedRect{0, 0, at.w, at.h};
      if (!SDL_IntersectRect(&part, &turnedRect, &part)) return true;
      at = SDL_Rect{static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)),
                    static_cast<int>(std::round(dx1 - dx0)), static_cast<int>(std::round(dy1 - dy0))};
      if (at.w <= 0 || at.h <= 0) return true;
      if (part.w < 2 || part.h < 2) return false;
    } else {
      at.x = r.x, at.y = r.y;
    }
  }

  Plane& turned = scratch.turned;
  turned.resize(g.box.w, g.box.h);
  turn(fitted, fin.w, fin.h, fittedPitch, turned, g, c.centre, (c.flip & SDL_FLIP_HORIZONTAL) != 0,
       (c.flip & SDL_FLIP_VERTICAL) != 0);

  if (stretch) {
    Plane& scaled = scratch.scaled;
    scaled.resize(at.w, at.h);
    stretchLinear(turned.data.data() + static_cast<std::ptrdiff_t>(part.y) * turned.w + part.x, part.w, part.h,
                  turned.w, scaled.data.data(), at.w, at.h, at.w);
    blitClipped(scaled.data.data(), at.w, at.h, at.w, frame, at.x, at.y, c.clip, st);
  } else {
    blitClipped(turned.data.data(), turned.w, turned.h, turned.w, frame, at.x, at.y, c.clip, st);
  }
  return true;
}

}  // namespace platform
