// The software renderer's scaled copies, done here: a picture drawn larger
// or smaller, unturned, unsmoothed (drawScaledNearest) or smoothed
// (drawScaledSmooth), placed, clipped, sampled and blended as SDL 2.26.5
// does it, straight onto the frame.

#include "platform/sdl/SoftKernels.h"
#include "platform/sdl/SoftTurn.h"

namespace platform {

using namespace soft;

namespace {

// The pixels reused from call to call.
StretchScratch scaledScratch;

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
KeptStretch stretchWhole(const TurnedCopy& c, const int* lo, const int* hi, const StretchKey& key,
                         StretchScratch& work) {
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

void soft::releaseScaledScratch() {
  scaledScratch = StretchScratch{};
  keptStretches = KeptStretches{};
}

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
  StretchScratch& scratch = scaledScratch;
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
