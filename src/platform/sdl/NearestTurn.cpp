#include "platform/sdl/NearestTurn.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/BlendState.h"

namespace platform {

namespace {

using u32 = std::uint32_t;

// floor(a / b) for b > 0; 32-bit division where the numbers allow, as it
// is several times quicker.
inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  if (a >= INT32_MIN && a <= INT32_MAX && b <= INT32_MAX) {
    const auto a32 = static_cast<std::int32_t>(a), b32 = static_cast<std::int32_t>(b);
    const std::int32_t q = a32 / b32;
    return (q * b32 != a32 && a32 < 0) ? q - 1 : q;
  }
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

// One source pixel onto one frame pixel, as SDL's blitters for these
// formats do it.
inline u32 blendPixel(u32 s, u32 d, const BlendState& st) {
  if (st.plainAlpha()) return alphaBlend(s, d);
  return genericBlend(s, d, st);
}

// 255ths of 16-bit lanes, exact for every product of two bytes.
inline __m128i div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels, one 16-bit lane per channel: the source modulated and
// premultiplied (alpha lanes: the modulated alpha), as SDL's generic
// blitter computes it.
inline __m128i prepared(__m128i s16, __m128i mod) {
  const __m128i m = div255(_mm_mullo_epi16(s16, mod));
  const __m128i aa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, 0xFF), 0xFF);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i p = div255(_mm_mullo_epi16(m, aa));
  return _mm_or_si128(_mm_andnot_si128(alphaLanes, p), _mm_and_si128(alphaLanes, m));
}

// A row of source pixels (pixel(i) gives the i-th) onto a row of the
// frame, pixel for pixel what blendPixel gives, four at a time where it can.
// The four are fetched straight into a register: written to memory one by
// one and read back as one, they would wait on each other.
template <class Pixel>
void blendSpan(Pixel pixel, u32* dst, int n, const BlendState& st) {
  int i = 0;
  if (!st.plainAlpha()) {
    const __m128i zero = _mm_setzero_si128();
    const auto c = [](u32 v) { return static_cast<short>(v); };
    const __m128i mod = _mm_set_epi16(c(st.a), c(st.r), c(st.g), c(st.b), c(st.a), c(st.r), c(st.g), c(st.b));
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i all = _mm_set1_epi16(255);
    const __m128i keep = _mm_set1_epi32(st.dstAlpha ? -1 : 0x00FFFFFF);
    for (; i + 4 <= n; i += 4) {
      const u32 p0 = pixel(i), p1 = pixel(i + 1), p2 = pixel(i + 2), p3 = pixel(i + 3);
      const __m128i s =
          _mm_set_epi32(static_cast<int>(p3), static_cast<int>(p2), static_cast<int>(p1), static_cast<int>(p0));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      const __m128i lo = prepared(_mm_unpacklo_epi8(s, zero), mod);
      const __m128i hi = prepared(_mm_unpackhi_epi8(s, zero), mod);
      __m128i out;
      if (st.add) {
        // The frame's alpha is left as it is.
        out = _mm_adds_epu8(d, _mm_packus_epi16(_mm_and_si128(lo, colourLanes), _mm_and_si128(hi, colourLanes)));
      } else {
        const __m128i invLo = _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF));
        const __m128i invHi = _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF));
        __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
        if (!st.dstAlpha) {
          // A frame without alpha counts as opaque.
          const __m128i alphaLanes = _mm_andnot_si128(colourLanes, all);
          dLo = _mm_or_si128(dLo, alphaLanes), dHi = _mm_or_si128(dHi, alphaLanes);
        }
        dLo = _mm_add_epi16(lo, div255(_mm_mullo_epi16(dLo, invLo)));
        dHi = _mm_add_epi16(hi, div255(_mm_mullo_epi16(dHi, invHi)));
        out = _mm_packus_epi16(dLo, dHi);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(out, keep));
    }
  }
  for (; i < n; ++i) dst[i] = blendPixel(pixel(i), dst[i], st);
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
  // column and row of the source part, mirrored as asked.
  static std::vector<int> mapX, mapY;
  const bool refit =
      !(src.w == fin.w && src.h == fin.h && src.x == 0 && src.y == 0) || !(src.w == c.width && src.h == c.height);
  if (refit && !(src.w == fin.w && src.h == fin.h)) {
    nearestMap(src.w, fin.w, mapX);
    nearestMap(src.h, fin.h, mapY);
  } else {
    mapX.resize(static_cast<std::size_t>(fin.w));
    mapY.resize(static_cast<std::size_t>(fin.h));
    for (int i = 0; i < fin.w; ++i) mapX[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < fin.h; ++i) mapY[static_cast<std::size_t>(i)] = i;
  }
  if (c.flip & SDL_FLIP_HORIZONTAL) std::reverse(mapX.begin(), mapX.end());
  if (c.flip & SDL_FLIP_VERTICAL) std::reverse(mapY.begin(), mapY.end());
  for (int& row : mapY) row *= c.pitch;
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

  // On a scaled display the turned picture is blitted scaled as a whole,
  // onto the display rectangle `to`. Where that blit is cut by the clip,
  // SDL's rounding of the cut is not matched: such blits are left to SDL.
  bool stretch = false;
  SDL_Rect to{};
  if (c.scaleX != 1.0f || c.scaleY != 1.0f) {
    const SDL_Rect r{
        static_cast<int>(static_cast<float>(atX) * c.scaleX), static_cast<int>(static_cast<float>(atY) * c.scaleY),
        static_cast<int>(static_cast<float>(box.w) * c.scaleX), static_cast<int>(static_cast<float>(box.h) * c.scaleY)};
    // Pictures too small to change size when scaled are placed another way.
    if (r.w == box.w && r.h == box.h) return false;
    if (box.w < 2 || box.h < 2 || r.w <= 0 || r.h <= 0) return false;
    const bool inside = atX >= c.clip.x && atY >= c.clip.y && r.x >= c.clip.x && r.y >= c.clip.y &&
                        r.x + r.w <= c.clip.x + c.clip.w && r.y + r.h <= c.clip.y + c.clip.h;
    if (!inside) return false;
    stretch = true;
    to = r;
  }

  // The part of the box inside the clip, in box coordinates.
  const int x0 = std::max(0, c.clip.x - atX), x1 = std::min(box.w, c.clip.x + c.clip.w - atX);
  const int y0 = std::max(0, c.clip.y - atY), y1 = std::min(box.h, c.clip.y + c.clip.h - atY);
  if (!stretch && (x0 >= x1 || y0 >= y1)) return true;

  BlendState st = BlendState::of(c, fmt);
  // SDL's scaled blit of it is always the generic blitter.
  st.generic = stretch;

  auto* base = static_cast<std::uint8_t*>(frame->pixels);
  auto frameRow = [&](int y) { return reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(y) * frame->pitch); };
  const int isin = static_cast<int>(-sn * 65536.0), icos = static_cast<int>(cs * 65536.0);
  const int icx = static_cast<int>(cx * 65536.0), icy = static_cast<int>(cy * 65536.0);
  const int half = 1 << 15;
  const std::int64_t limX = static_cast<std::int64_t>(fin.w) << 16, limY = static_cast<std::int64_t>(fin.h) << 16;
  const int* columns = mapX.data();
  const int* rows = mapY.data();
  // Where the turned picture's pixel (tx, ty) comes from, when it is not clear.
  const auto turnedRow = [&](int ty, int* sdx, int* sdy) {
    const double srcX = box.x + 0 + 0.5 - cx;
    const double srcY = box.y + ty + 0.5 - cy;
    *sdx = static_cast<int>((icos * srcX - isin * srcY) + icx - half);
    *sdy = static_cast<int>((isin * srcX + icos * srcY) + icy - half);
  };

  if (stretch) {
    static std::vector<int> toColumn, toRow;
    nearestMap(box.w, to.w, toColumn);
    nearestMap(box.h, to.h, toRow);
    for (int y = 0; y < to.h; ++y) {
      u32* out = frameRow(to.y + y) + to.x;
      if (!st.dstAlpha)
        for (int x = 0; x < to.w; ++x) out[x] &= 0x00FFFFFFu;
      int sdx = 0, sdy = 0;
      turnedRow(toRow[static_cast<std::size_t>(y)], &sdx, &sdy);
      int lo = 0, hi = box.w;
      keepWithin(sdx, icos, limX, &lo, &hi);
      keepWithin(sdy, isin, limY, &lo, &hi);
      if (lo >= hi) continue;
      // The display columns that take the turned columns lo to hi.
      const int* first = toColumn.data();
      const int from = static_cast<int>(std::lower_bound(first, first + to.w, lo) - first);
      const int until = static_cast<int>(std::lower_bound(first + from, first + to.w, hi) - first);
      if (from >= until) continue;
      const auto pixel = [=](int i) {
        const int tx = first[from + i];
        return part[rows[(sdy + tx * isin) >> 16] + columns[(sdx + tx * icos) >> 16]];
      };
      blendSpan(pixel, out + from, until - from, st);
    }
    return true;
  }

  // SDL blends the whole box, clear pixels too; into a frame without alpha
  // the generic blitter leaves its unused byte zero even there.
  if (!st.plainAlpha() && !st.dstAlpha)
    for (int y = y0; y < y1; ++y) {
      u32* out = frameRow(atY + y) + atX;
      for (int x = x0; x < x1; ++x) out[x] &= 0x00FFFFFFu;
    }

  for (int y = y0; y < y1; ++y) {
    int sdx = 0, sdy = 0;
    turnedRow(y, &sdx, &sdy);
    int lo = x0, hi = x1;
    keepWithin(sdx, icos, limX, &lo, &hi);
    keepWithin(sdy, isin, limY, &lo, &hi);
    if (lo >= hi) continue;
    const int px = sdx + lo * icos, py = sdy + lo * isin;
    // Column i of the span samples where SDL's running sums would be.
    const auto pixel = [=](int i) { return part[rows[(py + i * isin) >> 16] + columns[(px + i * icos) >> 16]]; };
    u32* out = frameRow(atY + y) + atX;
    // The next row of the frame is wanted soon, a little further left or right.
    if (y + 1 < y1)
      for (int x = lo; x < hi + 16; x += 16)
        _mm_prefetch(reinterpret_cast<const char*>(out + x) + frame->pitch, _MM_HINT_T0);
    blendSpan(pixel, out + lo, hi - lo, st);
  }
  return true;
}

}  // namespace platform
