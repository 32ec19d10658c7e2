// SDL 2.26.5's linear stretch (its SDL_SoftStretchLinear): 16.16
// positions, 7-bit weights, the first sample placed as pixman places it,
// and both passes kept at full precision before the final shift; here a
// row at a time, over only the columns that can reach a pixel.

#include "platform/sdl/SoftKernels.h"

namespace platform::soft {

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

namespace {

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

}  // namespace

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

// SDL's linear stretch of a whole picture (src: the first pixel of the
// source rectangle; pitches in pixels), two passes per row.
void stretchLinear(const u32* src, int srcW, int srcH, int srcPitch, u32* dst, int dstW, int dstH, int dstPitch,
                   StretchScratch& work) {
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

void stretchOnto(SDL_Surface* frame, const u32* plane, int pitch, const int* lo, const int* hi, const SDL_Rect& part,
                 const SDL_Rect& at, const SDL_Rect& out, const BlendState& st, StretchScratch& work) {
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

}  // namespace platform::soft
