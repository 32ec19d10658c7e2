#pragma once
// How SDL's software blitters put one picture pixel onto one frame pixel,
// shared by our copies of its turned and scaled drawing, which must give
// the very same bytes.

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/sdl/SoftTurn.h"

namespace platform {

struct BlendState {
  bool add = false;
  bool modColour = false, modAlpha = false;
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
  bool dstAlpha = false;  // the frame has an alpha channel
  bool generic = false;   // SDL's generic blitter, even for a plain alpha blend

  static BlendState of(const TurnedCopy& c, Uint32 frameFormat) {
    BlendState st;
    st.add = c.blend == SDL_BLENDMODE_ADD;
    st.modColour = (c.r & c.g & c.b) != 255;
    st.modAlpha = c.a != 255;
    st.r = c.r, st.g = c.g, st.b = c.b, st.a = c.a;
    st.dstAlpha = frameFormat == SDL_PIXELFORMAT_ARGB8888;
    return st;
  }

  // An alpha blend without modulation, which SDL hands to its per-pixel
  // alpha blitter unless the generic one is asked for.
  bool plainAlpha() const { return !add && !modColour && !modAlpha && !generic; }
};

// SDL's per-pixel alpha blitter on one pixel: opaque pixels are copied,
// clear ones leave the frame alone, the others are mixed with 8-bit shifts.
inline std::uint32_t alphaBlend(std::uint32_t s, std::uint32_t d) {
  using u32 = std::uint32_t;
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

// SDL's generic blitter on one pixel: the source modulated and
// premultiplied, then added or blended with 255ths.
inline std::uint32_t genericBlend(std::uint32_t s, std::uint32_t d, const BlendState& st) {
  using u32 = std::uint32_t;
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

}  // namespace platform
