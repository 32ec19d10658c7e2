// The blend of a row of pixels onto the frame, as SDL 2.26.5's blitters
// for these formats do it: its per-pixel alpha blitter for a plain alpha
// blend, its generic blitter for tinted, faded or added pixels. Four
// pixels at a time with SSE2, eight with AVX2, the rest one by one, all
// to the same bytes.

#include "platform/sdl/SoftKernels.h"

namespace platform::soft {

namespace {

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

}  // namespace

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

}  // namespace platform::soft
