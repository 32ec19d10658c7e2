#pragma once
// What our copies of SDL's software drawing share from file to file: the
// choice between the AVX2 and the SSE2 kernels, the blend of a row of
// pixels onto the frame (SoftBlend.cpp) and SDL's linear stretch, row by
// row (SoftStretch.cpp). Used by SoftTurn.cpp and SoftScale.cpp; nothing
// outside them includes it.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define MARROWSTONE_WIDE_KERNELS 1
#include <immintrin.h>
#define WIDE __attribute__((target("avx2")))
#endif

#include "platform/sdl/BlendState.h"

namespace platform::soft {

using u32 = std::uint32_t;

// The AVX2 kernels run where the processor has them (see setWideKernels);
// they give the same bytes as the SSE2 ones.
extern bool wideKernels;

#if defined(MARROWSTONE_WIDE_KERNELS)
WIDE inline __m256i load(const u32* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
#endif

// The span of a row without a non-zero pixel.
constexpr int kNoLo = 1 << 29, kNoHi = -(1 << 29);

// ---- the blend onto the frame, as SDL's blitters for these formats do it.

// n pixels of a row blended onto the frame.
void blendRow(const u32* src, u32* dst, int n, const BlendState& st);
// Blends the pixels [from, to) of a row onto the frame, of the window
// [winFrom, winTo) the call draws; on frames without alpha, where the
// blitter rewrites every pixel, also clears the unused byte of the
// window's pixels that only zeros would reach. src points at the pixel
// for dst[from].
void blendSpanFrom(const u32* src, u32* dst, int from, int to, int winFrom, int winTo, const BlendState& st);
// As blendSpanFrom, src indexed as the row.
void blendSpan(const u32* src, u32* dst, int from, int to, int winFrom, int winTo, const BlendState& st);

// ---- SDL's linear stretch: 16.16 positions, 7-bit weights, the first
// sample placed as pixman places it, and both passes kept at full
// precision before the final shift.

constexpr int kPrecision = 7;
constexpr int kFracOne = 1 << kPrecision;

inline int srcIndex(std::int64_t fp) { return static_cast<int>(static_cast<u32>(fp) >> 16); }
inline int fracOf(std::int64_t fp) {
  return static_cast<int>(static_cast<u32>(fp >> (16 - kPrecision)) & (kFracOne - 1));
}

// The first position and the step of a stretch of srcN pixels to dstN,
// and how many outputs at either edge are held to the edge pixels.
void scalerData(int srcN, int dstN, std::int64_t* start, int* step, int* leftPad, int* rightPad);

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

// The linear stretch of one display row in two passes: down the two source
// rows, each column once, kept at full precision (below 2^15, so 16 bits
// hold it), then across, each output pixel mixing two neighbouring columns
// of that. The sums and the final shift are SDL's, so are the bytes.
struct Tap {
  int col;      // the first of the two columns read
  int weights;  // (128 - fw) | fw << 16
};

// Columns [from, to] of the vertical mix into v, four channels each.
void verticalPass(const u32* h0, const u32* h1, int from, int to, int fh0, int fh1, std::int16_t* v);
// n output pixels from the vertical mix v.
void horizontalPass(const std::int16_t* v, const Tap* taps, int n, u32* out);
// Where each output column of a stretch reads, the same on every row.
void tapsOf(const Scaler& sw, std::vector<Tap>& taps);

// Pixels a stretch reuses from call to call.
struct StretchScratch {
  std::vector<u32> line;
  std::vector<Tap> taps;
  std::vector<std::int16_t> vline;
  std::vector<int> spanLo, spanHi;
};

// SDL's linear stretch of a whole picture (src: the first pixel of the
// source rectangle; pitches in pixels), two passes per row.
void stretchLinear(const u32* src, int srcW, int srcH, int srcPitch, u32* dst, int dstW, int dstH, int dstPitch,
                   StretchScratch& work);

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
  RowStretch(const SDL_Rect& part, int w, int h, StretchScratch& work)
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
  StretchScratch& work_;
  double perStep_ = 0;
};

// SDL's linear stretch of the rectangle part of a plane to the frame's
// rectangle at, blended, drawing only the frame pixels in out; row by row,
// straight onto the frame.
void stretchOnto(SDL_Surface* frame, const u32* plane, int pitch, const int* lo, const int* hi, const SDL_Rect& part,
                 const SDL_Rect& at, const SDL_Rect& out, const BlendState& st, StretchScratch& work);

// Lets go of what the scaled copies keep between calls (SoftScale.cpp).
void releaseScaledScratch();

}  // namespace platform::soft
