#include "platform/sdl/SoftTurn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define MARROWSTONE_WIDE_KERNELS 1
#include <immintrin.h>
#endif

#include "platform/sdl/BlendState.h"

namespace platform {

namespace {

using u32 = std::uint32_t;

// The AVX2 kernels run where the processor has them; they give the same
// bytes as the SSE2 ones.
bool wideKernels = [] {
#if defined(MARROWSTONE_WIDE_KERNELS)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
#else
  return false;
#endif
}();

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

constexpr int kNoLo = 1 << 29, kNoHi = -(1 << 29);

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
#define WIDE __attribute__((target("avx2")))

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

WIDE inline __m256i load(const u32* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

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

// ---- the blend onto the frame, as SDL's blitters for these formats do it.

#if defined(__SSE2__)
// x / 255 rounded down, for 16-bit lanes up to 255 * 255.
inline __m128i div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(_mm_add_epi16(x, _mm_set1_epi16(257)), 8)), 8);
}

// genericBlend on four pixels at once. Its steps hold for every pixel
// alike: an opaque source comes out unmixed, a clear one leaves the
// frame's bytes, so no pixel needs a branch.
struct GenericFour {
  const BlendState& st;
  __m128i tint, fade, alphaLanes, colourLanes, full16, kept;
  explicit GenericFour(const BlendState& state) : st(state) {
    tint = _mm_set_epi16(255, static_cast<short>(st.r), static_cast<short>(st.g), static_cast<short>(st.b), 255,
                         static_cast<short>(st.r), static_cast<short>(st.g), static_cast<short>(st.b));
    fade = _mm_set1_epi16(static_cast<short>(st.a));
    alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    full16 = _mm_set1_epi16(255);
    kept = _mm_set1_epi32(st.dstAlpha ? -1 : 0x00FFFFFF);
  }
  // Two pixels as 16-bit lanes: the source modulated and premultiplied
  // (its alpha lane the modulated alpha), and that alpha in every lane.
  void premultiplied(__m128i s16, __m128i* p, __m128i* alpha) const {
    if (st.modColour) s16 = div255(_mm_mullo_epi16(s16, tint));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    if (st.modAlpha) a = div255(_mm_mullo_epi16(a, fade));
    const __m128i withAlpha = _mm_or_si128(_mm_and_si128(s16, colourLanes), _mm_and_si128(a, alphaLanes));
    const __m128i by = _mm_or_si128(_mm_and_si128(a, colourLanes), _mm_and_si128(full16, alphaLanes));
    *p = div255(_mm_mullo_epi16(withAlpha, by));
    *alpha = a;
  }
  __m128i operator()(__m128i s, __m128i d) const {
    const __m128i zero = _mm_setzero_si128();
    __m128i pLo, aLo, pHi, aHi;
    premultiplied(_mm_unpacklo_epi8(s, zero), &pLo, &aLo);
    premultiplied(_mm_unpackhi_epi8(s, zero), &pHi, &aHi);
    __m128i out;
    if (st.add) {
      // The frame's alpha stays as it was.
      out = _mm_adds_epu8(_mm_packus_epi16(_mm_and_si128(pLo, colourLanes), _mm_and_si128(pHi, colourLanes)), d);
    } else {
      const __m128i lo =
          _mm_add_epi16(pLo, div255(_mm_mullo_epi16(_mm_sub_epi16(full16, aLo), _mm_unpacklo_epi8(d, zero))));
      const __m128i hi =
          _mm_add_epi16(pHi, div255(_mm_mullo_epi16(_mm_sub_epi16(full16, aHi), _mm_unpackhi_epi8(d, zero))));
      out = _mm_packus_epi16(lo, hi);
    }
    return _mm_and_si128(out, kept);
  }
};
#endif

#if defined(MARROWSTONE_WIDE_KERNELS)
// The per-pixel alpha blitter eight pixels at a time, as blendRow's four
// at a time; returns how many it did.
WIDE int alphaBlendWide(const u32* src, u32* dst, int n) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(255);
  const __m256i top = _mm256_set1_epi32(static_cast<int>(0xFF000000u)), ones = _mm256_set1_epi16(255);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i a = _mm256_srli_epi32(sv, 24);
    const __m256i opaque = _mm256_cmpeq_epi32(a, full), clear = _mm256_cmpeq_epi32(a, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;
    auto* out = reinterpret_cast<__m256i*>(dst + i);
    if (_mm256_movemask_epi8(opaque) == -1) {
      _mm256_storeu_si256(out, sv);
      continue;
    }
    const __m256i dv = _mm256_loadu_si256(out);
    const __m256i s1 = _mm256_or_si256(sv, top);
    const __m256i ownLo = _mm256_unpacklo_epi8(sv, zero), ownHi = _mm256_unpackhi_epi8(sv, zero);
    const __m256i alLo =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(ownLo, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i alHi =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(ownHi, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i lo = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s1, zero), alLo), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), _mm256_sub_epi16(ones, alLo)), 8));
    const __m256i hi = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s1, zero), alHi), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), _mm256_sub_epi16(ones, alHi)), 8));
    const __m256i mixed = _mm256_packus_epi16(lo, hi);
    const __m256i keep = _mm256_or_si256(_mm256_and_si256(opaque, sv), _mm256_and_si256(clear, dv));
    _mm256_storeu_si256(out, _mm256_or_si256(keep, _mm256_andnot_si256(_mm256_or_si256(opaque, clear), mixed)));
  }
  return i;
}

WIDE inline __m256i div255Wide(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(257)), 8)), 8);
}

// Two pixels per half as 16-bit lanes, modulated and premultiplied as
// GenericFour does it.
WIDE inline void premultipliedWide(__m256i s16, const BlendState& st, __m256i tint, __m256i fade, __m256i alphaLanes,
                                   __m256i colourLanes, __m256i full16, __m256i* p, __m256i* alpha) {
  if (st.modColour) s16 = div255Wide(_mm256_mullo_epi16(s16, tint));
  __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  if (st.modAlpha) a = div255Wide(_mm256_mullo_epi16(a, fade));
  const __m256i withAlpha = _mm256_or_si256(_mm256_and_si256(s16, colourLanes), _mm256_and_si256(a, alphaLanes));
  const __m256i by = _mm256_or_si256(_mm256_and_si256(a, colourLanes), _mm256_and_si256(full16, alphaLanes));
  *p = div255Wide(_mm256_mullo_epi16(withAlpha, by));
  *alpha = a;
}

// The generic blitter eight pixels at a time, as blendRow's four at a
// time; returns how many it did.
WIDE int genericBlendWide(const u32* src, u32* dst, int n, const BlendState& st) {
  const bool plain = !st.add && !st.modColour && !st.modAlpha;
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(255);
  const __m256i kept = _mm256_set1_epi32(st.dstAlpha ? -1 : 0x00FFFFFF);
  const __m256i tint =
      _mm256_set1_epi64x(static_cast<long long>(0xFFull << 48 | static_cast<unsigned long long>(st.r) << 32 |
                                                static_cast<unsigned long long>(st.g) << 16 | st.b));
  const __m256i fade = _mm256_set1_epi16(static_cast<short>(st.a));
  const __m256i alphaLanes = _mm256_set1_epi64x(static_cast<long long>(0xFFFFull << 48));
  const __m256i colourLanes = _mm256_set1_epi64x(0xFFFFFFFFFFFFll);
  const __m256i full16 = _mm256_set1_epi16(255);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    auto* out = reinterpret_cast<__m256i*>(dst + i);
    const __m256i a = _mm256_srli_epi32(sv, 24);
    if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, full)) == -1) {
      _mm256_storeu_si256(out, _mm256_and_si256(sv, kept));
      continue;
    }
    // Clear pixels leave the frame's colours, tinted, faded or added alike.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) {
      if (!st.dstAlpha) _mm256_storeu_si256(out, _mm256_and_si256(_mm256_loadu_si256(out), kept));
      continue;
    }
    const __m256i d = _mm256_loadu_si256(out);
    __m256i pLo, aLo, pHi, aHi;
    premultipliedWide(_mm256_unpacklo_epi8(sv, zero), st, tint, fade, alphaLanes, colourLanes, full16, &pLo, &aLo);
    premultipliedWide(_mm256_unpackhi_epi8(sv, zero), st, tint, fade, alphaLanes, colourLanes, full16, &pHi, &aHi);
    __m256i mixed;
    if (st.add) {
      mixed = _mm256_adds_epu8(
          _mm256_packus_epi16(_mm256_and_si256(pLo, colourLanes), _mm256_and_si256(pHi, colourLanes)), d);
    } else {
      const __m256i lo = _mm256_add_epi16(
          pLo, div255Wide(_mm256_mullo_epi16(_mm256_sub_epi16(full16, aLo), _mm256_unpacklo_epi8(d, zero))));
      const __m256i hi = _mm256_add_epi16(
          pHi, div255Wide(_mm256_mullo_epi16(_mm256_sub_epi16(full16, aHi), _mm256_unpackhi_epi8(d, zero))));
      mixed = _mm256_packus_epi16(lo, hi);
    }
    _mm256_storeu_si256(out, _mm256_and_si256(mixed, kept));
  }
  return i;
}
#endif

void blendRow(const u32* src, u32* dst, int n, const BlendState& st) {
  if (st.plainAlpha()) {
    // The per-pixel alpha blitter: opaque pixels are copied, the others
    // mixed with 8-bit shifts.
    int i = 0;
#if defined(MARROWSTONE_WIDE_KERNELS)
    if (wideKernels) i = alphaBlendWide(src, dst, n);
#endif
#if defined(__SSE2__)
    // Four at a time; runs of opaque or clear pixels cost one test.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255),
                  top = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i ones = _mm_set1_epi16(255);
    for (; i + 4 <= n; i += 4) {
      const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      const __m128i a = _mm_srli_epi32(sv, 24);
      const __m128i opaque = _mm_cmpeq_epi32(a, full), clear = _mm_cmpeq_epi32(a, zero);
      if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
      __m128i* out = reinterpret_cast<__m128i*>(dst + i);
      if (_mm_movemask_epi8(opaque) == 0xFFFF) {
        _mm_storeu_si128(out, sv);
        continue;
      }
      const __m128i dv = _mm_loadu_si128(out);
      // The alpha channel mixes 255 where the colours mix the source.
      const __m128i s1 = _mm_or_si128(sv, top);
      auto mix = [&](__m128i s16, __m128i d16, __m128i own) {
        __m128i al = _mm_shufflelo_epi16(own, _MM_SHUFFLE(3, 3, 3, 3));
        al = _mm_shufflehi_epi16(al, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i ia = _mm_sub_epi16(ones, al);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, al), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, ia), 8));
      };
      const __m128i lo = mix(_mm_unpacklo_epi8(s1, zero), _mm_unpacklo_epi8(dv, zero), _mm_unpacklo_epi8(sv, zero));
      const __m128i hi = mix(_mm_unpackhi_epi8(s1, zero), _mm_unpackhi_epi8(dv, zero), _mm_unpackhi_epi8(sv, zero));
      const __m128i mixed = _mm_packus_epi16(lo, hi);
      const __m128i keep = _mm_or_si128(_mm_and_si128(opaque, sv), _mm_and_si128(clear, dv));
      _mm_storeu_si128(out, _mm_or_si128(keep, _mm_andnot_si128(_mm_or_si128(opaque, clear), mixed)));
    }
#endif
    for (; i < n; ++i) {
      dst[i] = alphaBlend(src[i], dst[i]);
    }
    return;
  }
  // A plain alpha blend through the generic blitter copies opaque pixels
  // and keeps the frame's colours under clear ones (without an alpha
  // channel, the unused byte is cleared either way).
  const bool plain = !st.add && !st.modColour && !st.modAlpha;
  const u32 kept = st.dstAlpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
  auto one = [&](int i) {
    const u32 s = src[i], d = dst[i];
    const u32 sA = s >> 24;
    if (sA == 0) {
      dst[i] = d & kept;
      return;
    }
    if (plain && sA == 255) {
      dst[i] = s & kept;
      return;
    }
    dst[i] = genericBlend(s, d, st);
  };
  int i = 0;
#if defined(MARROWSTONE_WIDE_KERNELS)
  if (wideKernels) i = genericBlendWide(src, dst, n, st);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), mask = _mm_set1_epi32(static_cast<int>(kept));
  const GenericFour four(st);
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i* out = reinterpret_cast<__m128i*>(dst + i);
    const __m128i a = _mm_srli_epi32(sv, 24);
    if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(a, full)) == 0xFFFF) {
      _mm_storeu_si128(out, _mm_and_si128(sv, mask));
      continue;
    }
    // Clear pixels leave the frame's colours, tinted, faded or added alike.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) {
      if (!st.dstAlpha) _mm_storeu_si128(out, _mm_and_si128(_mm_loadu_si128(out), mask));
      continue;
    }
    _mm_storeu_si128(out, four(sv, _mm_loadu_si128(out)));
  }
#endif
  for (; i < n; ++i) one(i);
}

// SDL's linear stretch seen from one output position: the source index and
// weight of output i, with the edges held as the stretch holds them.
struct Scaler {
  std::int64_t start = 0;
  int step = 0, leftPad = 0, rightPad = 0, srcN = 0, dstN = 0;
  Scaler(int src, int dst) : srcN(src), dstN(dst) { scalerData(src, dst, &start, &step, &leftPad, &rightPad); }
  std::int64_t sum(int i) const { return start + static_cast<std::int64_t>(i) * step; }
  bool padded(int i) const { return i < leftPad || i > dstN - 1 - rightPad; }
  // The first of the two source positions output i reads.
  int index(int i) const {
    if (i < leftPad) return 0;
    if (i > dstN - 1 - rightPad) return srcN - 2;
    return srcIndex(sum(i));
  }
};

// Blends one row of source pixels onto the frame, and on frames without
// alpha, where the blitter rewrites every pixel, clears the unused byte of
// the window's pixels that only zeros would reach.
// As blendSpan, src pointing at the pixel for dst[from].
void blendSpanFrom(const u32* src, u32* dst, int from, int to, int winFrom, int winTo, const BlendState& st) {
  const bool rewritesAll = !st.dstAlpha && (st.add || st.modColour || st.modAlpha);
  if (from >= to) {
    if (rewritesAll)
      for (int i = winFrom; i < winTo; ++i) dst[i] &= 0x00FFFFFFu;
    return;
  }
  if (rewritesAll) {
    for (int i = winFrom; i < from; ++i) dst[i] &= 0x00FFFFFFu;
    for (int i = to; i < winTo; ++i) dst[i] &= 0x00FFFFFFu;
  }
  blendRow(src, dst + from, to - from, st);
}

void blendSpan(const u32* src, u32* dst, int from, int to, int winFrom, int winTo, const BlendState& st) {
  blendSpanFrom(from < to ? src + from : src, dst, from, to, winFrom, winTo, st);
}

// The linear stretch of one display row in two passes: down the two source
// rows, each column once, kept at full precision (below 2^15, so 16 bits
// hold it), then across, each output pixel mixing two neighbouring columns
// of that. The sums and the final shift are SDL's, so are the bytes.
struct Tap {
  int col;      // the first of the two columns read
  int weights;  // (128 - fw) | fw << 16
};

#if defined(MARROWSTONE_WIDE_KERNELS)
// The vertical pass eight columns at a time from x on, up to column to;
// returns where it stopped.
WIDE int verticalWide(const u32* h0, const u32* h1, int x, int to, int fh0, int fh1, std::int16_t* v) {
  const __m256i w0 = _mm256_set1_epi16(static_cast<short>(fh1)), w1 = _mm256_set1_epi16(static_cast<short>(fh0));
  const __m256i zero = _mm256_setzero_si256();
  for (; x + 8 <= to + 1; x += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h0 + x));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h1 + x));
    // Unpacking works within each half: lo holds columns 0, 1 and 4, 5,
    // hi columns 2, 3 and 6, 7.
    const __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(a, zero), w0),
                                        _mm256_mullo_epi16(_mm256_unpacklo_epi8(b, zero), w1));
    const __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(a, zero), w0),
                                        _mm256_mullo_epi16(_mm256_unpackhi_epi8(b, zero), w1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + 4 * x), _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + 4 * x + 16), _mm256_permute2x128_si256(lo, hi, 0x31));
  }
  return x;
}

// Outputs j and j + 1 of the horizontal pass as 32-bit channels, one to
// each half; their weights picked out of the four taps around them.
WIDE inline __m256i mixTwo(const std::int16_t* v, const Tap* taps, int j, __m256i four, __m256i pick) {
  const __m256i pair = _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + 4 * taps[j].col))),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + 4 * taps[j + 1].col)), 1);
  const __m256i mixed = _mm256_unpacklo_epi16(pair, _mm256_srli_si256(pair, 8));
  return _mm256_srli_epi32(_mm256_madd_epi16(mixed, _mm256_permutevar8x32_epi32(four, pick)), 2 * kPrecision);
}

// The horizontal pass eight outputs at a time; returns how many it made.
WIDE int horizontalWide(const std::int16_t* v, const Tap* taps, int n, u32* out) {
  static_assert(sizeof(Tap) == 8, "taps are read four to a register");
  const __m256i first = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3), second = _mm256_setr_epi32(5, 5, 5, 5, 7, 7, 7, 7);
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps + k));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps + k + 4));
    const __m256i r0 = mixTwo(v, taps, k, a, first), r1 = mixTwo(v, taps, k + 2, a, second);
    const __m256i r2 = mixTwo(v, taps, k + 4, b, first), r3 = mixTwo(v, taps, k + 6, b, second);
    // Halves: outputs 0, 2, 4, 6 low and 1, 3, 5, 7 high, then in order.
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(r0, r1), _mm256_packs_epi32(r2, r3));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_permutevar8x32_epi32(bytes, order));
  }
  return k;
}
#endif

// Columns [from, to] of the vertical mix into v, four channels each.
void verticalPass(const u32* h0, const u32* h1, int from, int to, int fh0, int fh1, std::int16_t* v) {
  int x = from;
#if defined(MARROWSTONE_WIDE_KERNELS)
  if (wideKernels) x = verticalWide(h0, h1, x, to, fh0, fh1, v);
#endif
#if defined(__SSE2__)
  const __m128i w0 = _mm_set1_epi16(static_cast<short>(fh1)), w1 = _mm_set1_epi16(static_cast<short>(fh0));
  const __m128i zero = _mm_setzero_si128();
  for (; x + 4 <= to + 1; x += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h0 + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h1 + x));
    const __m128i lo =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), w0), _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), w1));
    const __m128i hi =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), w0), _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), w1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(v + 4 * x), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(v + 4 * x + 8), hi);
  }
#endif
  for (; x <= to; ++x)
    for (int c = 0; c < 4; ++c)
      v[4 * x + c] = static_cast<std::int16_t>(fh1 * static_cast<int>((h0[x] >> (8 * c)) & 0xFF) +
                                               fh0 * static_cast<int>((h1[x] >> (8 * c)) & 0xFF));
}

// n output pixels from the vertical mix v.
void horizontalPass(const std::int16_t* v, const Tap* taps, int n, u32* out) {
  int k = 0;
#if defined(MARROWSTONE_WIDE_KERNELS)
  if (wideKernels) k = horizontalWide(v, taps, n, out);
#endif
#if defined(__SSE2__)
  auto one = [&](int j) {
    const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + 4 * taps[j].col));
    const __m128i mixed = _mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8));
    return _mm_srli_epi32(_mm_madd_epi16(mixed, _mm_set1_epi32(taps[j].weights)), 2 * kPrecision);
  };
  for (; k + 4 <= n; k += 4) {
    const __m128i a = _mm_packs_epi32(one(k), one(k + 1)), b = _mm_packs_epi32(one(k + 2), one(k + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(a, b));
  }
#endif
  for (; k < n; ++k) {
    const std::int16_t* p = v + 4 * taps[k].col;
    const int wa = taps[k].weights & 0xFFFF, wb = taps[k].weights >> 16;
    u32 px = 0;
    for (int c = 0; c < 4; ++c)
      px |= static_cast<u32>(((wa * p[c] + wb * p[c + 4]) >> (2 * kPrecision)) & 0xFF) << (8 * c);
    out[k] = px;
  }
}

// Where each output column of a stretch reads, the same on every row.
void tapsOf(const Scaler& sw, std::vector<Tap>& taps) {
  taps.resize(sw.dstN);
  for (int k = 0; k < sw.dstN; ++k) {
    if (k < sw.leftPad) {
      taps[k] = Tap{0, kFracOne};
    } else if (k > sw.dstN - 1 - sw.rightPad) {
      taps[k] = Tap{sw.srcN - 2, kFracOne << 16};
    } else {
      const int fw = fracOf(sw.sum(k));
      taps[k] = Tap{srcIndex(sw.sum(k)), (kFracOne - fw) | fw << 16};
    }
  }
}

struct Scratch {
  Plane fitted;
  TurnedRows turned;
  std::vector<u32> line;
  std::vector<Tap> taps;
  std::vector<std::int16_t> vline;
  std::vector<int> spanLo, spanHi, pairLo, pairHi;
};
// Kept between calls: one for turned pictures, one for scaled ones.
Scratch scratch, scaledScratch;

// SDL's linear stretch of a whole picture (src: the first pixel of the
// source rectangle; pitches in pixels), two passes per row.
void stretchLinear(const u32* src, int srcW, int srcH, int srcPitch, u32* dst, int dstW, int dstH, int dstPitch,
                   Scratch& work) {
  const Scaler sh(srcH, dstH), sw(srcW, dstW);
  tapsOf(sw, work.taps);
  if (work.vline.size() < 4u * srcW) work.vline.resize(4u * srcW);
  for (int i = 0; i < dstH; ++i) {
    const bool rowPad = sh.padded(i);
    const int r0 = rowPad ? (i < sh.leftPad ? 0 : srcH - 1) : srcIndex(sh.sum(i));
    const int r1 = rowPad ? r0 : r0 + 1;
    const int fh0 = rowPad ? 0 : fracOf(sh.sum(i));
    verticalPass(src + static_cast<std::ptrdiff_t>(r0) * srcPitch, src + static_cast<std::ptrdiff_t>(r1) * srcPitch, 0,
                 srcW - 1, fh0, kFracOne - fh0, work.vline.data());
    horizontalPass(work.vline.data(), work.taps.data(), dstW, dst + static_cast<std::ptrdiff_t>(i) * dstPitch);
  }
}

// A plane of pixels whose rows are zero outside the columns [lo, hi).
struct PlaneRows {
  const u32* pixels;
  int pitch;
  const int *lo, *hi;
};

// SDL's linear stretch of the rectangle part of a plane to a display
// rectangle w x h, one display row at a time, over the columns that can
// reach the pixels of the two plane rows it mixes.
class RowStretch {
 public:
  RowStretch(const SDL_Rect& part, int w, int h, Scratch& work)
      : part_(part), sh_(part.h, h), sw_(part.w, w), work_(work) {
    perStep_ = 1.0 / sw_.step;
    // Where each output column reads, the same on every row.
    tapsOf(sw_, work.taps);
    if (work.vline.size() < 4u * part.w + 8) work.vline.resize(4u * part.w + 8);
  }
  // The plane rows display row i mixes; never fewer on a later row.
  void sources(int i, int* r0, int* r1) const {
    const bool rowPad = sh_.padded(i);
    *r0 = part_.y + (rowPad ? (i < sh_.leftPad ? 0 : part_.h - 1) : srcIndex(sh_.sum(i)));
    *r1 = rowPad ? *r0 : *r0 + 1;
  }
  // Display row i from its two plane rows (their columns from the plane's
  // left edge, non-zero only within [lo, hi)): of its columns [k0, k1)
  // those that can differ from zero, [*ka, *kb), into line (indexed as the
  // row); false when none.
  bool row(int i, const u32* p0, int lo0, int hi0, const u32* p1, int lo1, int hi1, int k0, int k1, u32* line, int* ka,
           int* kb) const {
    if (lo0 >= hi0 && lo1 >= hi1) return false;
    const bool rowPad = sh_.padded(i);
    const int fh0 = rowPad ? 0 : fracOf(sh_.sum(i)), fh1 = kFracOne - fh0;
    // The columns with pixels, relative to the part.
    const int ulo = std::min(lo0, lo1) - part_.x;
    const int uhi = std::max(hi0, hi1) - part_.x;
    // Output k reads columns index(k) and index(k) + 1.
    int a = sw_.leftPad, b = sw_.dstN - sw_.rightPad;
    {
      const double ta = (static_cast<double>(ulo - 1) * 65536.0 - static_cast<double>(sw_.start)) * perStep_;
      const double tb = (static_cast<double>(uhi) * 65536.0 - static_cast<double>(sw_.start)) * perStep_;
      a = static_cast<int>(std::floor(std::clamp(ta - 1, double(a), double(b))));
      b = static_cast<int>(std::ceil(std::clamp(tb + 1, double(a), double(b))));
    }
    if (ulo <= 1) a = 0;
    if (uhi >= part_.w - 1) b = sw_.dstN;
    a = std::max(a, k0), b = std::min(b, k1);
    if (a >= b) return false;
    // The columns those outputs read, mixed down the rows once each.
    const Tap* taps = work_.taps.data();
    const int colLo = taps[a].col, colHi = taps[b - 1].col + 1;
    verticalPass(p0 + part_.x, p1 + part_.x, colLo, colHi, fh0, fh1, work_.vline.data());
    horizontalPass(work_.vline.data(), taps + a, b - a, line + a);
    *ka = a, *kb = b;
    return true;
  }
  bool row(int i, const PlaneRows& plane, int k0, int k1, u32* line, int* ka, int* kb) const {
    int r0 = 0, r1 = 0;
    sources(i, &r0, &r1);
    return row(i, plane.pixels + static_cast<std::ptrdiff_t>(r0) * plane.pitch, plane.lo[r0], plane.hi[r0],
               plane.pixels + static_cast<std::ptrdiff_t>(r1) * plane.pitch, plane.lo[r1], plane.hi[r1], k0, k1, line,
               ka, kb);
  }

 private:
  SDL_Rect part_;
  Scaler sh_, sw_;
  Scratch& work_;
  double perStep_ = 0;
};

// SDL's linear stretch of the rectangle part of a plane to the frame's
// rectangle at, blended, drawing only the frame pixels in out; row by row,
// straight onto the frame.
void stretchOnto(SDL_Surface* frame, const u32* plane, int pitch, const int* lo, const int* hi, const SDL_Rect& part,
                 const SDL_Rect& at, const SDL_Rect& out, const BlendState& st, Scratch& work) {
  auto* base = static_cast<std::uint8_t*>(frame->pixels);
  const int k0 = out.x - at.x, k1 = k0 + out.w;
  std::vector<u32>& line = work.line;
  if (line.size() < static_cast<std::size_t>(at.w)) line.resize(at.w);
  const RowStretch stretch(part, at.w, at.h, work);
  const PlaneRows rows{plane, pitch, lo, hi};
  for (int i = out.y - at.y; i < out.y - at.y + out.h; ++i) {
    u32* dst = reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(i + at.y) * frame->pitch) + at.x;
    int ka = 0, kb = 0;
    if (!stretch.row(i, rows, k0, k1, line.data(), &ka, &kb)) ka = kb = 0;
    blendSpan(line.data(), dst, ka, kb, k0, k1, st);
  }
}

// Smoothed copies of named pictures as last stretched to the display, before
// the blend: letters and buttons are drawn at the same size frame after
// frame, and only the blend depends on what lies under them.
// What a stretched copy is of: a named picture's part at a display size.
struct StretchKey {
  std::uint64_t picture = 0;
  SDL_Rect part{};
  int w = 0, h = 0;
  bool operator==(const StretchKey& o) const {
    return picture == o.picture && w == o.w && h == o.h && part.x == o.part.x && part.y == o.part.y &&
           part.w == o.part.w && part.h == o.part.h;
  }
};

struct KeptStretch {
  StretchKey key;
  // Each row's columns [from, to) that can differ from zero; their pixels
  // one row after another, row i's from start[i].
  std::vector<int> from, to, start;
  std::vector<u32> px;
  std::uint64_t used = 0;
  std::size_t bytes() const { return px.size() * 4 + from.size() * 12 + sizeof(KeptStretch); }
};

// Enough for the letters and buttons of a screen; the copies used least
// lately make room for new ones.
constexpr std::size_t kKeptStretchBytes = 256 * 1024;
// Larger copies are stretched each time.
constexpr int kKeptStretchPixels = 128 * 128;

struct KeptStretches {
  std::vector<KeptStretch> copies;
  std::size_t bytes = 0;
  std::uint64_t clock = 0;
  // The copies last asked for and not kept: a copy is kept when it comes
  // again, so that one whose size changes every frame (a caption growing)
  // is not stretched whole and kept for nothing.
  static constexpr int kSeen = 64;
  StretchKey seen[kSeen];
  int nextSeen = 0;
  // Whether the copy was asked for lately; remembered if not.
  bool seenBefore(const StretchKey& key) {
    for (const StretchKey& k : seen)
      if (k == key) return true;
    seen[nextSeen] = key;
    nextSeen = (nextSeen + 1) % kSeen;
    return false;
  }
  const KeptStretch* find(const StretchKey& key) {
    for (KeptStretch& k : copies)
      if (k.key == key) {
        k.used = ++clock;
        return &k;
      }
    return nullptr;
  }
  const KeptStretch* add(KeptStretch&& k) {
    const std::size_t need = k.bytes();
    if (need > kKeptStretchBytes / 4) return nullptr;
    while (bytes + need > kKeptStretchBytes && !copies.empty()) {
      auto oldest = std::min_element(copies.begin(), copies.end(),
                                     [](const KeptStretch& a, const KeptStretch& b) { return a.used < b.used; });
      bytes -= oldest->bytes();
      *oldest = std::move(copies.back());
      copies.pop_back();
    }
    bytes += need;
    k.used = ++clock;
    copies.push_back(std::move(k));
    return &copies.back();
  }
};
KeptStretches keptStretches;

// The whole of a smoothed copy stretched to w x h, row by row, as
// stretchOnto stretches it.
KeptStretch stretchWhole(const TurnedCopy& c, const int* lo, const int* hi, const StretchKey& key, Scratch& work) {
  const SDL_Rect& part = key.part;
  const int w = key.w, h = key.h;
  KeptStretch k;
  k.key = key;
  k.from.resize(h), k.to.resize(h), k.start.resize(h);
  std::vector<u32>& line = work.line;
  if (line.size() < static_cast<std::size_t>(w)) line.resize(w);
  const RowStretch stretch(part, w, h, work);
  const PlaneRows rows{c.pixels, c.pitch, lo, hi};
  for (int i = 0; i < h; ++i) {
    int ka = 0, kb = 0;
    if (!stretch.row(i, rows, 0, w, line.data(), &ka, &kb)) ka = kb = 0;
    k.from[i] = ka, k.to[i] = kb, k.start[i] = static_cast<int>(k.px.size());
    k.px.insert(k.px.end(), line.begin() + ka, line.begin() + kb);
  }
  k.px.shrink_to_fit();
  return k;
}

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
  scratch = Scratch{};
  scaledScratch = Scratch{};
  keptStretches = KeptStretches{};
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

namespace {

// Where SDL's scaled blit puts a plain (unturned, unmirrored) scaled copy:
// the part of the picture it reads and the frame pixels it draws (cut to
// what the caller needs), with the clip's re-rounding. Drawn: nothing to
// draw; Declined: left to SDL.
enum class Placed { Go, Drawn, Declined };
// With `aside`, a copy reaching past the frame's edge is placed as SDL
// draws it: the whole picture scaled aside, then blitted one to one, cut by
// the clip; *aside tells which way was taken.
Placed placeScaled(SDL_Surface* frame, const TurnedCopy& c, SDL_Rect* part, SDL_Rect* at, SDL_Rect* out,
                   bool* aside = nullptr) {
  if (!frame || !frame->pixels || !c.pixels || c.angle != 0 || c.flip) return Placed::Declined;
  const Uint32 fmt = frame->format->format;
  if (fmt != SDL_PIXELFORMAT_ARGB8888 && fmt != SDL_PIXELFORMAT_RGB888) return Placed::Declined;
  // An unblended copy only as it comes: tinted or faded, SDL modulates it.
  const bool copies = c.blend == SDL_BLENDMODE_NONE && !c.filtered && (c.r & c.g & c.b & c.a) == 255;
  if (c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_ADD && !copies) return Placed::Declined;
  const SDL_Rect whole{0, 0, c.width, c.height};
  SDL_Rect src = c.src;
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || !SDL_IntersectRect(&src, &whole, &src) ||
      !(src.w == c.src.w && src.h == c.src.h))
    return Placed::Declined;
  // Where SDL queues it: scaled and truncated, then moved by the viewport.
  const SDL_Rect d{static_cast<int>(c.dst.x * c.scaleX) + c.viewX, static_cast<int>(c.dst.y * c.scaleY) + c.viewY,
                   static_cast<int>(c.dst.w * c.scaleX), static_cast<int>(c.dst.h * c.scaleY)};
  if (d.w <= 0 || d.h <= 0) return Placed::Declined;
  // Unscaled copies are plain blits; copies reaching past the frame's edge
  // are scaled aside first.
  if (d.w == src.w && d.h == src.h) return Placed::Declined;
  if (aside) *aside = false;
  if (d.x < 0 || d.y < 0 || d.x + d.w > frame->w || d.y + d.h > frame->h) {
    // Unblended, the copy aside would reach the frame through another of
    // SDL's blitters; left to SDL.
    if (!aside || copies) return Placed::Declined;
    const SDL_Rect frameRect{0, 0, frame->w, frame->h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&d, &c.clip, &shown) || !SDL_IntersectRect(&shown, &frameRect, &shown)) return Placed::Drawn;
    if (c.only.w > 0 && c.only.h > 0 && !SDL_IntersectRect(&shown, &c.only, &shown)) return Placed::Drawn;
    *part = src, *at = d, *out = shown;
    *aside = true;
    return Placed::Go;
  }
  // Cut by the clip on the right or the bottom, the source is cut as SDL
  // rounds it; on the left or the top, left to SDL.
  if (d.x < c.clip.x || d.y < c.clip.y) return Placed::Declined;
  const double kw = static_cast<double>(src.w) / d.w, kh = static_cast<double>(src.h) / d.h;
  double sx1 = src.x + src.w, sy1 = src.y + src.h;
  double dx1 = d.x + d.w - c.clip.x, dy1 = d.y + d.h - c.clip.y;
  if (dx1 > c.clip.w) sx1 -= (dx1 - c.clip.w) * kw, dx1 = c.clip.w;
  if (dy1 > c.clip.h) sy1 -= (dy1 - c.clip.h) * kh, dy1 = c.clip.h;
  SDL_Rect fs{src.x, src.y, static_cast<int>(std::round(sx1 - src.x)), static_cast<int>(std::round(sy1 - src.y))};
  SDL_Rect fd{d.x, d.y, static_cast<int>(std::round(dx1 + c.clip.x - d.x)),
              static_cast<int>(std::round(dy1 + c.clip.y - d.y))};
  if (!SDL_IntersectRect(&fs, &whole, &fs)) return Placed::Drawn;
  if (!SDL_IntersectRect(&fd, &c.clip, &fd)) return Placed::Drawn;
  if (fs.w <= 0 || fs.h <= 0 || fd.w <= 0 || fd.h <= 0) return Placed::Drawn;
  // Cut down to the source's own size, SDL blits it unscaled.
  if (fs.w == fd.w && fs.h == fd.h) return Placed::Declined;
  *part = fs, *at = fd, *out = fd;
  if (c.only.w > 0 && c.only.h > 0 && !SDL_IntersectRect(out, &c.only, out)) return Placed::Drawn;
  return Placed::Go;
}

}  // namespace

namespace {

#if defined(MARROWSTONE_WIDE_KERNELS)
// Nearest samples of a row at the columns cols, eight at a time wherever
// the eight lie within eight neighbouring pixels (a picture drawn larger
// or little smaller), picked out of one load; returns how many it made.
// Reads only the first `readable` pixels of the row.
WIDE int sampleWide(const u32* row, const int* cols, int n, int readable, u32* out) {
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    const int first = cols[k];
    if (cols[k + 7] - first >= 8 || first + 8 > readable) {
      for (int i = k; i < k + 8; ++i) out[i] = row[cols[i]];
      continue;
    }
    const __m256i at = _mm256_sub_epi32(load(reinterpret_cast<const u32*>(cols + k)), _mm256_set1_epi32(first));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_permutevar8x32_epi32(load(row + first), at));
  }
  return k;
}
#endif

}  // namespace

bool drawScaledNearest(SDL_Surface* frame, const TurnedCopy& c) {
  if (c.filtered) return false;
  SDL_Rect fs, fd, out;
  bool aside = false;
  const Placed placed = placeScaled(frame, c, &fs, &fd, &out, &aside);
  if (placed != Placed::Go) return placed == Placed::Drawn;
  const Uint32 fmt = frame->format->format;
  // Unblended, SDL copies each sample: whole into a frame of the picture's
  // own format, without its alpha into one without.
  const bool copies = c.blend == SDL_BLENDMODE_NONE;
  const u32 keep = fmt == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFFu : 0x00FFFFFFu;

  BlendState st = BlendState::of(c, fmt);
  // Scaled straight into the frame, SDL blends through its generic
  // blitter; scaled aside, the blit that follows is a plain one.
  st.generic = !aside;

  // Nearest sampling from the middle of each pixel, 16.16 steps; the
  // columns read are the same on every row.
  const u32 incx = (static_cast<u32>(fs.w) << 16) / static_cast<u32>(fd.w);
  const u32 incy = (static_cast<u32>(fs.h) << 16) / static_cast<u32>(fd.h);
  static std::vector<u32> line;
  static std::vector<int> cols;
  if (line.size() < static_cast<std::size_t>(out.w)) line.resize(out.w);
  cols.resize(out.w);
  const int k0 = out.x - fd.x;
  u32 posx = incx / 2 + static_cast<u32>(k0) * incx;
  for (int k = 0; k < out.w; ++k, posx += incx) cols[k] = static_cast<int>(posx >> 16);
  // Pixels a row can be read at from the part's left edge.
  const int readable = c.width - fs.x;
  auto* base = static_cast<std::uint8_t*>(frame->pixels);
  for (int j = out.y - fd.y; j < out.y - fd.y + out.h; ++j) {
    const u32 posy = incy / 2 + static_cast<u32>(j) * incy;
    const u32* row = c.pixels + static_cast<std::ptrdiff_t>(fs.y + static_cast<int>(posy >> 16)) * c.pitch + fs.x;
    int k = 0;
#if defined(MARROWSTONE_WIDE_KERNELS)
    if (wideKernels) k = sampleWide(row, cols.data(), out.w, readable, line.data());
#endif
    for (; k < out.w; ++k) line[k] = row[cols[k]];
    u32* dst = reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(fd.y + j) * frame->pitch) + out.x;
    if (copies) {
      for (k = 0; k < out.w; ++k) dst[k] = line[k] & keep;
      continue;
    }
    blendRow(line.data(), dst, out.w, st);
  }
  return true;
}

bool drawScaledSmooth(SDL_Surface* frame, const TurnedCopy& c) {
  if (!c.filtered) return false;
  SDL_Rect part, at, out;
  const Placed placed = placeScaled(frame, c, &part, &at, &out);
  if (placed != Placed::Go) return placed == Placed::Drawn;
  if (part.w < 2 || part.h < 2) return false;
  // SDL stretches the part to the display size aside, then blits that as
  // it blits a turned picture.
  Scratch& scratch = scaledScratch;
  std::vector<int>& lo = scratch.spanLo;
  std::vector<int>& hi = scratch.spanHi;
  const BlendState st = BlendState::of(c, frame->format->format);
  const KeptStretch* kept = nullptr;
  const bool keep = c.picture != 0 && at.w * at.h <= kKeptStretchPixels;
  const StretchKey key{c.picture, part, at.w, at.h};
  if (keep) kept = keptStretches.find(key);
  if (!kept) {
    lo.resize(c.height), hi.resize(c.height);
    for (int y = part.y; y < part.y + part.h; ++y) {
      int a = part.x, b = part.x + part.w;
      if (c.rowSpans) {
        const u32 s = c.rowSpans[y];
        a = std::max(a, static_cast<int>(s & 0xFFFF)), b = std::min(b, static_cast<int>(s >> 16));
      }
      lo[y] = a < b ? a : kNoLo, hi[y] = a < b ? b : kNoHi;
    }
    if (keep && keptStretches.seenBefore(key))
      kept = keptStretches.add(stretchWhole(c, lo.data(), hi.data(), key, scratch));
    if (!kept) {
      stretchOnto(frame, c.pixels, c.pitch, lo.data(), hi.data(), part, at, out, st, scratch);
      return true;
    }
  }
  auto* base = static_cast<std::uint8_t*>(frame->pixels);
  const int k0 = out.x - at.x, k1 = k0 + out.w;
  for (int i = out.y - at.y; i < out.y - at.y + out.h; ++i) {
    u32* dst = reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(i + at.y) * frame->pitch) + at.x;
    const int ka = std::max(kept->from[i], k0), kb = std::min(kept->to[i], k1);
    if (ka >= kb)
      blendSpanFrom(nullptr, dst, 0, 0, k0, k1, st);
    else
      blendSpanFrom(kept->px.data() + kept->start[i] + (ka - kept->from[i]), dst, ka, kb, k0, k1, st);
  }
  return true;
}

}  // namespace platform
