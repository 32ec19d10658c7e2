#include "platform/sdl/NearestTurn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

using u32 = std::uint32_t;

// floor(a / b) for b > 0.
inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The columns x of [lo, hi) for which 0 <= start + x * step < limit.
void keepWithin(std::int64_t start, std::int64_t step, std::int64_t limit, int* lo, int* hi) {
  if (step == 0) {
    if (start < 0 || start >= limit) *hi = *lo;
    return;
  }
  std::int64_t first, last;  // inclusive
  if (step > 0) {
    first = -floorDiv(start, step);  // ceil(-start / step)
    last = floorDiv(limit - 1 - start, step);
  } else {
    first = -floorDiv(limit - 1 - start, -step);
    last = floorDiv(start, -step);
  }
  *lo = static_cast<int>(std::max<std::int64_t>(*lo, first));
  *hi = static_cast<int>(std::min<std::int64_t>(*hi, last + 1));
  if (*hi < *lo) *hi = *lo;
}

struct BlendState {
  bool add;
  bool plainAlpha;  // alpha blending without modulation: SDL's per-pixel alpha blitter
  bool modColour, modAlpha;
  u32 r, g, b, a;
  bool dstAlpha;  // the frame has an alpha channel
};

// One source pixel onto one frame pixel, as SDL's blitters for these
// formats do it.
inline u32 blendPixel(u32 s, u32 d, const BlendState& st) {
  if (st.plainAlpha) {
    const u32 alpha = s >> 24;
    if (!alpha) return d;
    if (alpha == 255) return s;
    u32 out = 0;
    for (int sh = 0; sh < 24; sh += 8) {
      const u32 sc = (s >> sh) & 0xFF, dc = (d >> sh) & 0xFF;
      out |= std::min<u32>(255, ((sc * alpha) >> 8) + ((dc * (255 - alpha)) >> 8)) << sh;
    }
    const u32 va = std::min<u32>(255, ((alpha * 255) >> 8) + (((d >> 24) * (255 - alpha)) >> 8));
    return out | (va << 24);
  }
  u32 sA = s >> 24;
  if (sA == 0 && st.dstAlpha) return d;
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
  return st.dstAlpha ? (dA << 24) | (dR << 16) | (dG << 8) | dB : (dR << 16) | (dG << 8) | dB;
}

// Where nearest fitting takes each destination column (or row) from.
void nearestMap(int srcN, int dstN, std::vector<int>& map) {
  map.resize(static_cast<std::size_t>(dstN));
  const int inc = static_cast<int>((static_cast<u32>(srcN) << 16) / static_cast<u32>(dstN));
  int pos = inc / 2;
  for (int i = 0; i < dstN; ++i, pos += inc) map[static_cast<std::size_t>(i)] = pos >> 16;
}

}  // namespace

bool drawTurnedNearest(SDL_Surface* frame, const TurnedCopy& c) {
  if (!frame || !frame->pixels || !c.pixels || SDL_MUSTLOCK(frame)) return false;
  const Uint32 fmt = frame->format->format;
  if (fmt != SDL_PIXELFORMAT_ARGB8888 && fmt != SDL_PIXELFORMAT_RGB888) return false;
  if (c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_ADD) return false;
  // A scaled display blits the turned picture scaled: left to SDL.
  if (c.scaleX != 1.0f || c.scaleY != 1.0f) return false;
  // Whole quarter turns take another path in SDL.
  const int angle90 = static_cast<int>(c.angle / 90);
  if (angle90 == c.angle / 90) return false;

  SDL_Rect src = c.src;
  const SDL_Rect whole{0, 0, c.width, c.height};
  if (!SDL_IntersectRect(&src, &whole, &src)) return false;

  // The destination: logical position plus the viewport's offset, truncated,
  // as SDL queues it.
  const SDL_Rect fin{static_cast<int>(static_cast<float>(c.viewX) + c.dst.x),
                     static_cast<int>(static_cast<float>(c.viewY) + c.dst.y), static_cast<int>(c.dst.w),
                     static_cast<int>(c.dst.h)};
  if (fin.w < 2 || fin.h < 2 || src.w < 1 || src.h < 1) return false;

  // The fitted picture is never made: each of its columns and rows is a
  // column and row of the source part.
  static std::vector<int> mapX, mapY;
  const bool refit = !(src.w == fin.w && src.h == fin.h && src.x == 0 && src.y == 0) ||
                     !(src.w == c.width && src.h == c.height);
  if (refit && !(src.w == fin.w && src.h == fin.h)) {
    nearestMap(src.w, fin.w, mapX);
    nearestMap(src.h, fin.h, mapY);
  } else {
    mapX.resize(static_cast<std::size_t>(fin.w));
    mapY.resize(static_cast<std::size_t>(fin.h));
    for (int i = 0; i < fin.w; ++i) mapX[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < fin.h; ++i) mapY[static_cast<std::size_t>(i)] = i;
  }
  const u32* part = c.pixels + static_cast<std::ptrdiff_t>(src.y) * c.pitch + src.x;

  // The box of the turned pixel centres.
  const double rad = c.angle * (M_PI / 180.0);
  const double sn = std::sin(rad), cs = std::cos(rad);
  const double cx = c.centre.x, cy = c.centre.y;
  double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
  const double xs[4] = {0.5, fin.w - 0.5, 0.5, fin.w - 0.5};
  const double ys[4] = {0.5, 0.5, fin.h - 0.5, fin.h - 0.5};
  for (int i = 0; i < 4; ++i) {
    const double x = xs[i] - cx, y = ys[i] - cy;
    const double rx = x * cs - y * sn + cx, ry = x * sn + y * cs + cy;
    minx = std::min(minx, rx), maxx = std::max(maxx, rx);
    miny = std::min(miny, ry), maxy = std::max(maxy, ry);
  }
  const int bx0 = static_cast<int>(std::floor(minx)), bx1 = static_cast<int>(std::ceil(maxx));
  const int by0 = static_cast<int>(std::floor(miny)), by1 = static_cast<int>(std::ceil(maxy));
  const SDL_Rect box{bx0, by0, bx1 - bx0, by1 - by0};
  if (box.w <= 0 || box.h <= 0) return false;
  const int atX = fin.x + box.x, atY = fin.y + box.y;

  // The part of the box inside the clip, in box coordinates.
  const int x0 = std::max(0, c.clip.x - atX), x1 = std::min(box.w, c.clip.x + c.clip.w - atX);
  const int y0 = std::max(0, c.clip.y - atY), y1 = std::min(box.h, c.clip.y + c.clip.h - atY);
  if (x0 >= x1 || y0 >= y1) return true;

  BlendState st;
  st.add = c.blend == SDL_BLENDMODE_ADD;
  st.modColour = (c.r & c.g & c.b) != 255;
  st.modAlpha = c.a != 255;
  st.plainAlpha = !st.add && !st.modColour && !st.modAlpha;
  st.r = c.r, st.g = c.g, st.b = c.b, st.a = c.a;
  st.dstAlpha = fmt == SDL_PIXELFORMAT_ARGB8888;

  auto* base = static_cast<std::uint8_t*>(frame->pixels);
  auto frameRow = [&](int y) { return reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(y) * frame->pitch); };
  // SDL blends the whole box, clear pixels too; into a frame without alpha
  // the generic blitter leaves its unused byte zero even there.
  if (!st.plainAlpha && !st.dstAlpha)
    for (int y = y0; y < y1; ++y) {
      u32* out = frameRow(atY + y) + atX;
      for (int x = x0; x < x1; ++x) out[x] &= 0x00FFFFFFu;
    }

  const int isin = static_cast<int>(-sn * 65536.0), icos = static_cast<int>(cs * 65536.0);
  const int icx = static_cast<int>(cx * 65536.0), icy = static_cast<int>(cy * 65536.0);
  const int half = 1 << 15;
  const bool flipX = (c.flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (c.flip & SDL_FLIP_VERTICAL) != 0;
  const std::int64_t limX = static_cast<std::int64_t>(fin.w) << 16, limY = static_cast<std::int64_t>(fin.h) << 16;
  for (int y = y0; y < y1; ++y) {
    const double srcX = box.x + 0 + 0.5 - cx;
    const double srcY = box.y + y + 0.5 - cy;
    const int sdx = static_cast<int>((icos * srcX - isin * srcY) + icx - half);
    const int sdy = static_cast<int>((isin * srcX + icos * srcY) + icy - half);
    int lo = x0, hi = x1;
    keepWithin(sdx, icos, limX, &lo, &hi);
    keepWithin(sdy, isin, limY, &lo, &hi);
    u32* out = frameRow(atY + y) + atX;
    int px = sdx + lo * icos, py = sdy + lo * isin;
    for (int x = lo; x < hi; ++x, px += icos, py += isin) {
      int dx = px >> 16, dy = py >> 16;
      if (flipX) dx = fin.w - 1 - dx;
      if (flipY) dy = fin.h - 1 - dy;
      const u32 s = part[static_cast<std::ptrdiff_t>(mapY[static_cast<std::size_t>(dy)]) * c.pitch +
                         mapX[static_cast<std::size_t>(dx)]];
      out[x] = blendPixel(s, out[x], st);
    }
  }
  return true;
}

}  // namespace platform
