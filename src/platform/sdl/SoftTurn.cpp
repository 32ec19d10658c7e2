#include "platform/sdl/SoftTurn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/sdl/SoftKernels.h"

namespace platform {

namespace soft {

bool wideKernels = [] {
#if defined(MARROWSTONE_WIDE_KERNELS)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
#else
  return false;
#endif
}();

}  // namespace soft

using namespace soft;

namespace {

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

// One turned sample from its four neighbours (already mirrored), ex and ey
// the 16-bit fractions.
inline u32 turnedSample(u32 c00, u32 c01, u32 c10, u32 c11, int ex, int ey) {
#if defined(__SSE2__)
  // (d * e) >> 16 for a 16-bit fraction e is the signed high product with
  // e read as signed, plus d when e's top bit is set. Each lerp stays
  // between its two ends, so the results need no masking.
  const __m128i near =
      _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(c10), static_cast<int>(c00)), _mm_setzero_si128());
  const __m128i far =
      _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(c11), static_cast<int>(c01)), _mm_setzero_si128());
  const __m128i fx = _mm_set1_epi16(static_cast<short>(ex));
  const __m128i d = _mm_sub_epi16(far, near);
  const __m128i t =
      _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epi16(d, fx), _mm_and_si128(d, _mm_srai_epi16(fx, 15))), near);
  const __m128i fy = _mm_set1_epi16(static_cast<short>(ey));
  const __m128i d2 = _mm_sub_epi16(_mm_unpackhi_epi64(t, t), t);
  const __m128i r = _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epi16(d2, fy), _mm_and_si128(d2, _mm_srai_epi16(fy, 15))), t);
  return static_cast<u32>(_mm_cvtsi128_si32(_mm_packus_epi16(r, r)));
#else
  return static_cast<u32>(lerpChannel(c00, c01, c10, c11, 0, ex, ey)) |
         static_cast<u32>(lerpChannel(c00, c01, c10, c11, 8, ex, ey)) << 8 |
         static_cast<u32>(lerpChannel(c00, c01, c10, c11, 16, ex, ey)) << 16 |
         static_cast<u32>(lerpChannel(c00, c01, c10, c11, 24, ex, ey)) << 24;
#endif
}

// A few rows of the turned picture, reused row after row: row y sits in
// slot y % kSlots, zero everywhere except the columns [lo, hi) its turn
// left pixels in. A display row reads two neighbouring turned rows, and
// later display rows only later ones, so the rows stay in the nearest cache
// instead of a whole turned picture going out to memory and back.
struct TurnedRows {
  static constexpr int kSlots = 4;
  std::vector<u32> data;
  int stride = 0;
  int row[kSlots], lo[kSlots], hi[kSlots];
  TurnedRows() { forget(); }
  void forget() {
    for (int k = 0; k < kSlots; ++k) row[k] = -1, lo[k] = hi[k] = 0;
  }
  void fit(int w) {
    if (w <= stride) return;
    stride = w;
    data.assign(static_cast<std::size_t>(stride) * kSlots, 0);
    forget();
  }
  // Slot k zero again over the columns its last row left pixels in.
  void zero(int k) {
    if (lo[k] < hi[k]) std::fill(slot(k) + lo[k], slot(k) + hi[k], 0u);
  }
  // Zero again, holding no row.
  void clear() {
    for (int k = 0; k < kSlots; ++k) zero(k);
    forget();
  }
  u32* slot(int k) { return data.data() + static_cast<std::ptrdiff_t>(k) * stride; }
};

// For each row of the picture, the columns [lo, hi) of its non-zero
// pixels; an empty row gets lo > hi.
void spansOf(const u32* px, int w, int h, int pitch, std::vector<int>& lo, std::vector<int>& hi) {
  lo.resize(h), hi.resize(h);
  for (int y = 0; y < h; ++y) {
    const u32* row = px + static_cast<std::ptrdiff_t>(y) * pitch;
    int a = 0, b = w;
    while (a < w && row[a] == 0) ++a;
    while (b > a && row[b - 1] == 0) --b;
    if (a < b)
      lo[y] = a, hi[y] = b;
    else
      lo[y] = kNoLo, hi[y] = kNoHi;
  }
}

#if defined(MARROWSTONE_WIDE_KERNELS)
// a + (b - a) * f / 65536 on 16-bit lanes, rounded down, as turnedSample
// does it.
WIDE inline __m256i lerpWide(__m256i a, __m256i b, __m256i f) {
  const __m256i d = _mm256_sub_epi16(b, a);
  return _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epi16(d, f), _mm256_and_si256(d, _mm256_srai_epi16(f, 15))), a);
}

// The 64-bit pairs at four places of a row, in one register.
WIDE inline __m256 pairsWide(const u32* row, int a, int b, int c, int d) {
  long long p[4];
  std::memcpy(&p[0], row + a, 8);
  std::memcpy(&p[1], row + b, 8);
  std::memcpy(&p[2], row + c, 8);
  std::memcpy(&p[3], row + d, 8);
  return _mm256_castsi256_ps(_mm256_set_epi64x(p[3], p[2], p[1], p[0]));
}

// Eight turned samples at a time, unmirrored, from x on: the same integer
// steps as turnedSample, lane by lane. Samples without their four
// neighbours come out zero, as do those the scalar loop skips. Returns
// the mask of the non-zero ones.
WIDE inline unsigned turnEight(const u32* src, int pitch, int mx, int my, int sdx, int sdy, int icos, int isin,
                               u32* out) {
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i px = _mm256_add_epi32(_mm256_set1_epi32(sdx), _mm256_mullo_epi32(lane, _mm256_set1_epi32(icos)));
  const __m256i py = _mm256_add_epi32(_mm256_set1_epi32(sdy), _mm256_mullo_epi32(lane, _mm256_set1_epi32(isin)));
  const __m256i dx = _mm256_srai_epi32(px, 16), dy = _mm256_srai_epi32(py, 16);
  const __m256i minus1 = _mm256_set1_epi32(-1);
  const __m256i inside = _mm256_and_si256(
      _mm256_and_si256(_mm256_cmpgt_epi32(dx, minus1), _mm256_cmpgt_epi32(dy, minus1)),
      _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(mx), dx), _mm256_cmpgt_epi32(_mm256_set1_epi32(my), dy)));
  const __m256i zero = _mm256_setzero_si256();
  if (_mm256_testz_si256(inside, inside)) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), zero);
    return 0;
  }
  __m256i c00, c01, c10, c11;
  const int dx0 = _mm256_cvtsi256_si32(dx), dy0 = _mm256_cvtsi256_si32(dy);
  const int dx7 = _mm256_extract_epi32(dx, 7), dy7 = _mm256_extract_epi32(dy, 7);
  if (_mm256_movemask_ps(_mm256_castsi256_ps(inside)) == 0xFF && dx7 - dx0 == 7 && icos > 0 &&
      (dy7 - dy0 == 0 || dy7 - dy0 == 1 || dy7 - dy0 == -1)) {
    // A nearly level turn: the eight samples read eight neighbouring
    // columns, on one row or, past a step, on the next one, so whole runs
    // of pixels are read at once.
    const int top = std::min(dy0, dy7);
    const u32* r0 = src + static_cast<std::ptrdiff_t>(top) * pitch + dx0;
    const __m256i a0 = load(r0), b0 = load(r0 + 1), a1 = load(r0 + pitch), b1 = load(r0 + pitch + 1);
    if (dy0 == dy7) {
      c00 = a0, c01 = b0, c10 = a1, c11 = b1;
    } else {
      const __m256i a2 = load(r0 + 2 * pitch), b2 = load(r0 + 2 * pitch + 1);
      const __m256i lower = _mm256_cmpgt_epi32(dy, _mm256_set1_epi32(top));
      c00 = _mm256_blendv_epi8(a0, a1, lower), c01 = _mm256_blendv_epi8(b0, b1, lower);
      c10 = _mm256_blendv_epi8(a1, a2, lower), c11 = _mm256_blendv_epi8(b1, b2, lower);
    }
  } else {
    // Each sample's two neighbours on a row are read as one 64-bit pair;
    // lanes 0, 1, 4, 5 go in one register and 2, 3, 6, 7 in the other, so
    // that splitting the pairs puts them back in order. Samples without
    // their neighbours read the first pair instead and are cleared after.
    alignas(32) int at[8];
    _mm256_store_si256(
        reinterpret_cast<__m256i*>(at),
        _mm256_and_si256(inside, _mm256_add_epi32(_mm256_mullo_epi32(dy, _mm256_set1_epi32(pitch)), dx)));
    const u32* below = src + pitch;
    const __m256 topA = pairsWide(src, at[0], at[1], at[4], at[5]), topB = pairsWide(src, at[2], at[3], at[6], at[7]);
    const __m256 bottomA = pairsWide(below, at[0], at[1], at[4], at[5]);
    const __m256 bottomB = pairsWide(below, at[2], at[3], at[6], at[7]);
    c00 = _mm256_castps_si256(_mm256_shuffle_ps(topA, topB, _MM_SHUFFLE(2, 0, 2, 0)));
    c01 = _mm256_castps_si256(_mm256_shuffle_ps(topA, topB, _MM_SHUFFLE(3, 1, 3, 1)));
    c10 = _mm256_castps_si256(_mm256_shuffle_ps(bottomA, bottomB, _MM_SHUFFLE(2, 0, 2, 0)));
    c11 = _mm256_castps_si256(_mm256_shuffle_ps(bottomA, bottomB, _MM_SHUFFLE(3, 1, 3, 1)));
  }
  const __m256i any = _mm256_and_si256(inside, _mm256_or_si256(_mm256_or_si256(c00, c01), _mm256_or_si256(c10, c11)));
  if (_mm256_testz_si256(any, any)) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), zero);
    return 0;
  }
  // Each lane's 16-bit fractions, spread over its four channels in the
  // order the byte unpacking puts them.
  const __m256i lowHalf = _mm256_set1_epi32(0xFFFF), twice = _mm256_set1_epi32(0x10001);
  const __m256i ex = _mm256_mullo_epi32(_mm256_and_si256(px, lowHalf), twice);
  const __m256i ey = _mm256_mullo_epi32(_mm256_and_si256(py, lowHalf), twice);
  const __m256i exLo = _mm256_unpacklo_epi32(ex, ex), exHi = _mm256_unpackhi_epi32(ex, ex);
  const __m256i eyLo = _mm256_unpacklo_epi32(ey, ey), eyHi = _mm256_unpackhi_epi32(ey, ey);
  const __m256i lo = lerpWide(lerpWide(_mm256_unpacklo_epi8(c00, zero), _mm256_unpacklo_epi8(c01, zero), exLo),
                              lerpWide(_mm256_unpacklo_epi8(c10, zero), _mm256_unpacklo_epi8(c11, zero), exLo), eyLo);
  const __m256i hi = lerpWide(lerpWide(_mm256_unpackhi_epi8(c00, zero), _mm256_unpackhi_epi8(c01, zero), exHi),
                              lerpWide(_mm256_unpackhi_epi8(c10, zero), _mm256_unpackhi_epi8(c11, zero), exHi), eyHi);
  const __m256i v = _mm256_and_si256(inside, _mm256_packus_epi16(lo, hi));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
  return ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(v, zero)))) & 0xFFu;
}

// Eight samples at a time over [x, xb), in one call so that the kernel is
// inlined; sdx, sdy and the drawn columns move along. Returns where it
// stopped.
WIDE int turnRunWide(const u32* src, int pitch, int mx, int my, int& sdx, int& sdy, int icos, int isin, u32* pc, int x,
                     int xb, int& first, int& last) {
  // Kept in registers: the stores into pc could otherwise be them.
  int px = sdx, py = sdy, lo = first, hi = last;
  for (; x + 8 <= xb; x += 8, px += 8 * icos, py += 8 * isin) {
    const unsigned drawn = turnEight(src, pitch, mx, my, px, py, icos, isin, pc + x);
    if (!drawn) continue;
    lo = std::min(lo, x + __builtin_ctz(drawn));
    hi = x + 31 - __builtin_clz(drawn);
  }
  sdx = px, sdy = py, first = lo, last = hi;
  return x;
}
#endif

// Turns rows of the window [x0, x1) of the turned picture, one at a time.
// A sample needs a non-zero pixel among its 2x2 neighbours to be anything
// but zero, so each row only visits the columns whose samples can reach
// the non-zero spans of the source rows the row passes over; the rest stay
// zero.
class Turner {
 public:
  Turner(const u32* src, int sw, int sh, int pitch, const std::vector<int>& pairLo, const std::vector<int>& pairHi,
         const TurnGeometry& g, const SDL_FPoint& centre, bool flipX, bool flipY, int x0, int x1)
      : src_(src),
        pitch_(pitch),
        pairLo_(pairLo),
        pairHi_(pairHi),
        g_(g),
        centre_(centre),
        flipX_(flipX),
        flipY_(flipY),
        x0_(x0),
        x1_(x1) {
    isin_ = static_cast<int>(g.s * 65536.0), icos_ = static_cast<int>(g.c * 65536.0);
    cx_ = static_cast<int>(centre.x * 65536.0), cy_ = static_cast<int>(centre.y * 65536.0);
    mx_ = sw - 1, my_ = sh - 1;
    perCos_ = icos_ ? 1.0 / icos_ : 0.0;
  }

  // Turned row y into pc, which is zero on the window; the columns
  // [*lo, *hi) it left pixels in (empty: none).
  void row(int y, u32* pc, int* lo, int* hi) const {
    const bool flipX = flipX_, flipY = flipY_;
    const int isin = isin_, icos = icos_, cx = cx_, cy = cy_, mx = mx_, my = my_, x0 = x0_, x1 = x1_;
    const int half = 1 << 15;
    const TurnGeometry& g = g_;
    const SDL_FPoint& centre = centre_;
    const u32* src = src_;
    const int pitch = pitch_;
    *lo = *hi = 0;
    const double srcX = g.box.x + 0 + 0.5 - centre.x;
    const double srcY = g.box.y + y + 0.5 - centre.y;
    const int sdx0 = static_cast<int>((icos * srcX - isin * srcY) + cx - half);
    const int sdy0 = static_cast<int>((isin * srcX + icos * srcY) + cy - half);

    // The source rows the samples of this row fall on, as the loop below
    // sees them (mirrored, in the picture).
    const std::int64_t va = sdy0 + static_cast<std::int64_t>(x0) * isin;
    const std::int64_t vb = sdy0 + static_cast<std::int64_t>(x1 - 1) * isin;
    int rowA = static_cast<int>(std::min(va, vb) >> 16), rowB = static_cast<int>(std::max(va, vb) >> 16);
    if (flipY) std::tie(rowA, rowB) = std::pair(my - rowB, my - rowA);
    rowA = std::max(rowA, 0), rowB = std::min(rowB, my - 1);
    int colLo = kNoLo, colHi = kNoHi;
    for (int r = rowA; r <= rowB; ++r) colLo = std::min(colLo, pairLo_[r]), colHi = std::max(colHi, pairHi_[r]);
    colLo = std::max(colLo, 0), colHi = std::min(colHi, mx);
    if (colLo >= colHi) return;
    // Those columns as unmirrored sample positions, then as x.
    int rawLo = colLo, rawHi = colHi - 1;
    if (flipX) std::tie(rawLo, rawHi) = std::pair(mx - rawHi, mx - rawLo);
    int xa = x0, xb = x1;
    if (icos != 0) {
      const double ta = (static_cast<double>(rawLo) * 65536.0 - sdx0) * perCos_;
      const double tb = (static_cast<double>(rawHi + 1) * 65536.0 - sdx0) * perCos_;
      xa = static_cast<int>(std::floor(std::clamp(std::min(ta, tb) - 1, double(x0), double(x1))));
      xb = static_cast<int>(std::ceil(std::clamp(std::max(ta, tb) + 1, double(x0), double(x1))));
    } else if (((sdx0 >> 16) < rawLo) || ((sdx0 >> 16) > rawHi)) {
      return;
    }
    int first = xb, last = xa - 1;
    int sdx = sdx0 + xa * icos, sdy = sdy0 + xa * isin;
    int x = xa;
#if defined(MARROWSTONE_WIDE_KERNELS)
    if (wideKernels && !flipX && !flipY)
      x = turnRunWide(src, pitch, mx, my, sdx, sdy, icos, isin, pc, x, xb, first, last);
#endif
    for (; x < xb; ++x, sdx += icos, sdy += isin) {
      int dx = sdx >> 16, dy = sdy >> 16;
      if (flipX) dx = mx - dx;
      if (flipY) dy = my - dy;
      if (!(dx > -1 && dy > -1 && dx < mx && dy < my)) continue;
      const u32* sp = src + static_cast<std::ptrdiff_t>(dy) * pitch + dx;
      u32 c00 = sp[0], c01 = sp[1], c10 = sp[pitch], c11 = sp[pitch + 1];
      if ((c00 | c01 | c10 | c11) == 0) continue;
      if (flipX) std::swap(c00, c01), std::swap(c10, c11);
      if (flipY) std::swap(c00, c10), std::swap(c01, c11);
      const int ex = sdx & 0xffff, ey = sdy & 0xffff;
      const u32 v = turnedSample(c00, c01, c10, c11, ex, ey);
      if (!v) continue;
      pc[x] = v;
      first = std::min(first, x), last = x;
    }
    if (first <= last) *lo = first, *hi = last + 1;
  }

  // Turned row y in the ring, turned now unless it is there already.
  const u32* in(TurnedRows& rows, int y, int* lo, int* hi) const {
    const int k = y % TurnedRows::kSlots;
    u32* pc = rows.slot(k);
    if (rows.row[k] != y) {
      rows.zero(k);
      row(y, pc, &rows.lo[k], &rows.hi[k]);
      rows.row[k] = y;
    }
    *lo = rows.lo[k], *hi = rows.hi[k];
    return pc;
  }

 private:
  const u32* src_;
  int pitch_;
  const std::vector<int>&pairLo_, &pairHi_;
  TurnGeometry g_;
  SDL_FPoint centre_;
  bool flipX_, flipY_;
  int x0_, x1_;
  int isin_ = 0, icos_ = 0, cx_ = 0, cy_ = 0, mx_ = 0, my_ = 0;
  double perCos_ = 0;
};

// The pixels reused from call to call.
struct TurnScratch : StretchScratch {
  Plane fitted;
  TurnedRows turned;
  std::vector<int> pairLo, pairHi;
};
TurnScratch scratch;

}  // namespace

bool setWideKernels(bool on) {
#if defined(MARROWSTONE_WIDE_KERNELS)
  if (on && !__builtin_cpu_supports("avx2")) return false;
  wideKernels = on;
  return true;
#else
  wideKernels = false;
  return !on;
#endif
}

void releaseTurnScratch() {
  scratch = TurnScratch{};
  releaseScaledScratch();
}

std::vector<std::uint32_t> rowSpansOf(const std::uint32_t* pixels, int width, int height, int pitch) {
  if (width <= 0 || height <= 0 || width > 0xFFFF) return {};
  std::vector<int> lo, hi;
  spansOf(pixels, width, height, pitch, lo, hi);
  std::vector<std::uint32_t> packed(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    packed[y] = lo[y] < hi[y] ? static_cast<u32>(lo[y]) | static_cast<u32>(hi[y]) << 16 : 0u;
  return packed;
}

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
      stretchLinear(fitted, src.w, src.h, c.pitch, scratch.fitted.data.data(), fin.w, fin.h, fin.w, scratch);
    }
    fitted = scratch.fitted.data.data();
    fittedPitch = fin.w;
  }
  if (fin.w < 2 || fin.h < 2) return false;

  const TurnGeometry g = turnGeometry(fin.w, fin.h, c.angle, c.centre);
  if (g.box.w <= 0 || g.box.h <= 0) return false;
  SDL_Rect at{fin.x + g.box.x, fin.y + g.box.y, g.box.w, g.box.h};

  const BlendState st = BlendState::of(c, fmt);

  // The display scale is applied to the turned picture as a whole.
  bool stretch = false;
  SDL_Rect part{0, 0, g.box.w, g.box.h};
  if (c.scaleX != 1.0f || c.scaleY != 1.0f) {
    const SDL_Rect r{
        static_cast<int>(static_cast<float>(at.x) * c.scaleX), static_cast<int>(static_cast<float>(at.y) * c.scaleY),
        static_cast<int>(static_cast<float>(at.w) * c.scaleX), static_cast<int>(static_cast<float>(at.h) * c.scaleY)};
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

  // The frame pixels to draw: the blit cut to the clip and to what the
  // caller needs.
  SDL_Rect out = stretch ? at : SDL_Rect{at.x, at.y, g.box.w, g.box.h};
  if (!SDL_IntersectRect(&out, &c.clip, &out)) return true;
  if (c.only.w > 0 && c.only.h > 0 && !SDL_IntersectRect(&out, &c.only, &out)) return true;

  // Only the turned columns those need are turned (and only the rows they
  // need, as they need them).
  int tx0 = out.x - at.x, tx1 = tx0 + out.w;
  if (stretch) {
    const Scaler sw(part.w, at.w);
    tx0 = part.x + sw.index(tx0), tx1 = part.x + std::min(part.w - 1, sw.index(tx1 - 1) + 1) + 1;
  }

  // Which columns of each pair of source rows may give a non-zero sample.
  std::vector<int>& lo = scratch.spanLo;
  std::vector<int>& hi = scratch.spanHi;
  if (!refit && c.rowSpans) {
    lo.resize(fin.h), hi.resize(fin.h);
    for (int y = 0; y < fin.h; ++y) {
      const u32 s = c.rowSpans[y];
      const int a = static_cast<int>(s & 0xFFFF), b = static_cast<int>(s >> 16);
      lo[y] = a < b ? a : kNoLo, hi[y] = a < b ? b : kNoHi;
    }
  } else {
    spansOf(fitted, fin.w, fin.h, fittedPitch, lo, hi);
  }
  std::vector<int>& pairLo = scratch.pairLo;
  std::vector<int>& pairHi = scratch.pairHi;
  pairLo.resize(fin.h - 1), pairHi.resize(fin.h - 1);
  for (int y = 0; y + 1 < fin.h; ++y) {
    pairLo[y] = std::min(lo[y], lo[y + 1]) - 1;
    pairHi[y] = std::max(hi[y], hi[y + 1]);
  }

  // Turned a row at a time, just before a row of the frame needs it.
  const Turner turner(fitted, fin.w, fin.h, fittedPitch, pairLo, pairHi, g, c.centre,
                      (c.flip & SDL_FLIP_HORIZONTAL) != 0, (c.flip & SDL_FLIP_VERTICAL) != 0, tx0, tx1);
  TurnedRows& rows = scratch.turned;
  rows.fit(g.box.w);
  rows.clear();

  auto* base = static_cast<std::uint8_t*>(frame->pixels);
  auto frameRow = [&](int y) {
    return reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(y) * frame->pitch) + at.x;
  };
  const int k0 = out.x - at.x, k1 = k0 + out.w;
  if (!stretch) {
    for (int y = out.y; y < out.y + out.h; ++y) {
      int from = 0, to = 0;
      const u32* turned = turner.in(rows, y - at.y, &from, &to);
      blendSpan(turned, frameRow(y), std::max(k0, from), std::min(k1, to), k0, k1, st);
    }
    return true;
  }

  // Stretched to the display row by row, straight onto the frame.
  std::vector<u32>& line = scratch.line;
  if (line.size() < static_cast<std::size_t>(at.w)) line.resize(at.w);
  const RowStretch stretched(part, at.w, at.h, scratch);
  for (int i = out.y - at.y; i < out.y - at.y + out.h; ++i) {
    int r0 = 0, r1 = 0, lo0 = 0, hi0 = 0, lo1 = 0, hi1 = 0, ka = 0, kb = 0;
    stretched.sources(i, &r0, &r1);
    const u32* p0 = turner.in(rows, r0, &lo0, &hi0);
    const u32* p1 = turner.in(rows, r1, &lo1, &hi1);
    if (!stretched.row(i, p0, lo0, hi0, p1, lo1, hi1, k0, k1, line.data(), &ka, &kb)) ka = kb = 0;
    blendSpan(line.data(), frameRow(i + at.y), ka, kb, k0, k1, st);
  }
  return true;
}

}  // namespace platform
