// Kept frames: the drawing of a frame, recorded, is compared with the
// previous frame's, and only the areas where the two differ are drawn
// again, right in the frame the software renderer keeps from one present
// to the next (or in a twin of it, copied over). The rest of the frame's
// drawing is in SdlGraphics.cpp.

#include <algorithm>
#include <utility>

#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/SoftTurn.h"

namespace platform {

namespace {

// Whether two rectangles share a pixel, as SDL_HasIntersection, inline:
// it is asked for every call and every damaged area of a frame.
inline bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

// Overlapping areas become one, so that no pixel is drawn twice.
void mergeOverlapping(std::vector<SDL_Rect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
  }
}

// The pixels covered by some of `drawn` and by none of `damage`, as
// rectangles that do not overlap, band by band from the top.
std::vector<SDL_Rect> outside(const std::vector<SDL_Rect>& drawn, const std::vector<SDL_Rect>& damage) {
  std::vector<int> ys;
  for (const auto* rects : {&drawn, &damage})
    for (const SDL_Rect& r : *rects)
      if (r.w > 0 && r.h > 0) ys.push_back(r.y), ys.push_back(r.y + r.h);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<SDL_Rect> out;
  std::vector<std::pair<int, int>> in, cut;
  auto spans = [](const std::vector<SDL_Rect>& rects, int y0, int y1, std::vector<std::pair<int, int>>& to) {
    to.clear();
    for (const SDL_Rect& r : rects)
      if (r.w > 0 && r.h > 0 && r.y <= y0 && r.y + r.h >= y1) to.emplace_back(r.x, r.x + r.w);
    std::sort(to.begin(), to.end());
    std::size_t k = 0;
    for (std::size_t i = 0; i < to.size(); ++i) {
      if (k > 0 && to[i].first <= to[k - 1].second)
        to[k - 1].second = std::max(to[k - 1].second, to[i].second);
      else
        to[k++] = to[i];
    }
    to.resize(k);
  };
  for (std::size_t b = 0; b + 1 < ys.size(); ++b) {
    const int y0 = ys[b], y1 = ys[b + 1];
    spans(drawn, y0, y1, in);
    spans(damage, y0, y1, cut);
    for (auto [x0, x1] : in) {
      for (const auto& [c0, c1] : cut) {
        if (c1 <= x0 || c0 >= x1) continue;
        if (c0 > x0) out.push_back(SDL_Rect{x0, y0, c0 - x0, y1 - y0});
        x0 = std::max(x0, c1);
      }
      if (x0 < x1) out.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
    }
  }
  return out;
}

}  // namespace

// Fills the damaged areas with the frame's clear colour and draws again, at
// the current target's scale 1 and the frame's viewport, every call that
// touches them: plain copies cut to each area, which leaves their pixels
// alone, the others whole, since cutting a scaled or turned picture shifts
// its pixels. Leaves the frame's scale set.
void SdlGraphics::redrawDamage(const std::vector<SDL_Rect>& damage) {
  SDL_Renderer* r = renderer();
  const FrameGeometry& g = geometry_;
  const FrameOp& clear = frame_.front();
  // A first call that copies a picture over the whole view unblended (the
  // still backdrop) puts every pixel of the areas anew: filling them first
  // would be undone.
  bool overwritten = false;
  if (frame_.size() > 1) {
    const FrameOp& first = frame_[1];
    int tw = 0, th = 0;
    overwritten = first.kind == FrameOp::Copy && first.plainCopy && first.blend == SDL_BLENDMODE_NONE &&
                  first.dst.x == 0 && first.dst.y == 0 && first.src.x == 0 && first.src.y == 0 &&
                  first.src.w == g.view.w && first.src.h == g.view.h &&
                  SDL_QueryTexture(first.texture, nullptr, nullptr, &tw, &th) == 0 && tw >= first.src.w &&
                  th >= first.src.h;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
  for (const SDL_Rect& d : damage) {
    if (overwritten) break;
    const SDL_Rect local{d.x - g.view.x, d.y - g.view.y, d.w, d.h};
    SDL_RenderFillRect(r, &local);
  }
  SDL_RenderSetScale(r, g.sx, g.sy);
  for (std::size_t i = 1; i < frame_.size(); ++i) {
    const FrameOp& op = frame_[i];
    for (const SDL_Rect& d : damage) {
      if (!overlap(op.box, d)) continue;
      if (!cutToArea(op)) {
        // Our own drawing keeps to one area at a time, so it touches
        // nothing between them; what is drawn whole is drawn once.
        only_ = d;
        drewWhole_ = false;
        run(op);
        if (drewWhole_) break;
        continue;
      }
      const SDL_Rect local{d.x - g.view.x, d.y - g.view.y, d.w, d.h};
      SDL_RenderSetScale(r, 1, 1);
      SDL_RenderSetClipRect(r, &local);
      SDL_RenderSetScale(r, g.sx, g.sy);
      run(op);
      SDL_RenderSetClipRect(r, nullptr);
    }
    if (spillGivenUp_) break;
  }
  only_ = SDL_Rect{};
}

bool SdlGraphics::patch() {
  if (!shownValid_ || shown_.empty() || frame_.empty() || frame_.front().kind != FrameOp::Clear ||
      !frame_.front().same(shown_.front()) || !(geometry_ == shownGeometry_))
    return false;
  const FrameGeometry& g = geometry_;
  if (g.view.w <= 0 || g.view.h <= 0) return false;

  // What differs lies between the calls both frames begin with and those
  // they end with.
  const std::size_t n = frame_.size(), m = shown_.size();
  std::size_t head = 0, tail = 0;
  while (head < n && head < m && frame_[head].same(shown_[head])) ++head;
  while (tail < n - head && tail < m - head && frame_[n - 1 - tail].same(shown_[m - 1 - tail])) ++tail;
  std::vector<SDL_Rect> damage;
  for (std::size_t i = head; i < n - tail; ++i)
    if (frame_[i].box.w > 0 && frame_[i].box.h > 0) damage.push_back(frame_[i].box);
  for (std::size_t i = head; i < m - tail; ++i)
    if (shown_[i].box.w > 0 && shown_[i].box.h > 0) damage.push_back(shown_[i].box);
  if (damage.empty()) {
    lastWork_ = FrameWork::Unchanged;
    return true;
  }
  if (damage.size() > 64) {
    SDL_Rect all = damage.front();
    for (const SDL_Rect& d : damage) SDL_UnionRect(&all, &d, &all);
    damage.assign(1, all);
  }
  mergeOverlapping(damage);
  long long area = 0;
  for (const SDL_Rect& d : damage) area += static_cast<long long>(d.w) * d.h;
  // Past this, drawing everything straight into the frame is cheaper.
  if (area * 5 > static_cast<long long>(g.view.w) * g.view.h * 2) return false;

  // When most of the drawing touches the damage anyway (a busy moment all
  // over the board), drawing everything straight into the frame is cheaper
  // than drawing most of it aside and copying it over.
  std::size_t touching = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (cutToArea(frame_[i])) continue;
    for (const SDL_Rect& d : damage)
      if (overlap(frame_[i].box, d)) {
        ++touching;
        break;
      }
  }
  if (touching * 2 > n) return false;

  if (SDL_Surface* surface = frameSurface(); surface && patchInFrame(damage, surface)) {
    lastWork_ = FrameWork::Patched;
    return true;
  }
  // The frame is drawn whole instead, over what the patch drew so far.
  if (spillGivenUp_) {
    spillGivenUp_ = false;
    return false;
  }

  SDL_Renderer* r = renderer();
  if (!scratch_ || scratchW_ != g.w || scratchH_ != g.h) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(r, canvasFormat(), SDL_TEXTUREACCESS_TARGET, g.w, g.h);
    scratchW_ = g.w, scratchH_ = g.h;
    if (!scratch_) {
      scratchW_ = scratchH_ = 0;
      return false;
    }
    SDL_SetTextureScaleMode(scratch_, SDL_ScaleModeNearest);
  }

  // The damaged areas are drawn anew in a twin of the frame, the same size
  // and with the same viewport, so that every call gives the very pixels it
  // gives in the frame; calls are drawn whole, since cutting a scaled or
  // turned picture shifts its pixels. Only plain copies are cut to the
  // area, which leaves their pixels alone.
  if (SDL_SetRenderTarget(r, scratch_) != 0) return false;
  SDL_RenderSetScale(r, 1, 1);
  SDL_RenderSetViewport(r, &g.view);
  redrawDamage(damage);

  // Back in the frame (its own viewport and scale), the areas are copied
  // over one to one.
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetScale(r, 1, 1);
  SDL_SetTextureColorMod(scratch_, 255, 255, 255);
  SDL_SetTextureAlphaMod(scratch_, 255);
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& d : damage) {
    const SDL_Rect dst{d.x - g.view.x, d.y - g.view.y, d.w, d.h};
    SDL_RenderCopy(r, scratch_, &d, &dst);
  }
  SDL_RenderSetScale(r, g.sx, g.sy);
  lastWork_ = FrameWork::Patched;
  return true;
}

void SdlGraphics::releaseScratch() {
  saved_ = {};
  savedAreas_ = {};
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchW_ = scratchH_ = 0;
  releaseTurnScratch();
}

// Calls that give each pixel the same value whether drawn whole or cut to an
// area: copies one to one, and filled rectangles (a dimmed screen under a
// panel), whose every pixel depends only on the colour and what lies under
// it. Cut, they spill nothing that would have to be put back.
bool SdlGraphics::cutToArea(const FrameOp& op) { return op.plainCopy || op.kind == FrameOp::Fill; }

bool SdlGraphics::patchInFrame(const std::vector<SDL_Rect>& damage, SDL_Surface* surface) {
  const FrameGeometry& g = geometry_;
  if (SDL_MUSTLOCK(surface) || !surface->pixels || surface->w != g.w || surface->h != g.h ||
      surface->format->BytesPerPixel != 4)
    return false;
  // The damaged areas are drawn anew right in the frame, every call that
  // touches them whole (cutting a scaled or turned picture shifts its
  // pixels), plain copies cut to the areas. What that drawing may spill
  // around the areas is put back afterwards from a copy taken before.
  const std::size_t n = frame_.size();
  auto touches = [&damage](const SDL_Rect& box) {
    for (const SDL_Rect& d : damage)
      if (overlap(box, d)) return true;
    return false;
  };
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  std::vector<SDL_Rect> drawn;
  for (std::size_t i = 1; i < n; ++i) {
    SDL_Rect box;
    if (!cutToArea(frame_[i]) && touches(frame_[i].box) && SDL_IntersectRect(&frame_[i].box, &whole, &box))
      drawn.push_back(box);
  }
  SDL_Renderer* r = renderer();
  SDL_RenderFlush(r);
  // Worked out only when something is drawn whole.
  spill_.clear();
  spillDrawn_ = std::move(drawn);
  spillDamage_ = &damage;
  spillWorkedOut_ = false;
  spillSurface_ = surface;
  spillGivenUp_ = false;
  saved_.clear();
  savedAreas_.clear();
  // Our own drawing keeps inside the areas, and only what is drawn whole
  // can spill: the pixels a call may touch are put aside just before it,
  // and none at all when there is no such call.
  SDL_RenderSetScale(r, 1, 1);
  redrawDamage(damage);
  SDL_RenderFlush(r);
  const bool patched = !spillGivenUp_;
  if (patched) {
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    const std::uint32_t* at = saved_.data();
    for (const SDL_Rect& b : savedAreas_)
      for (int y = 0; y < b.h; ++y, at += b.w)
        std::copy_n(
            at, b.w,
            reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(b.y + y) * surface->pitch) + b.x);
  }
  spill_.clear();
  spillDrawn_.clear();
  spillDamage_ = nullptr;
  spillSurface_ = nullptr;
  return patched;
}

bool SdlGraphics::keepSpill(const SDL_Rect& box) {
  drewWhole_ = true;
  if (spillGivenUp_) return false;
  if (!spillSurface_) return true;
  if (!spillWorkedOut_) {
    spill_ = outside(spillDrawn_, *spillDamage_);
    spillWorkedOut_ = true;
  }
  SDL_Surface* surface = spillSurface_;
  std::size_t size = saved_.size();
  for (const SDL_Rect& b : spill_) {
    SDL_Rect in;
    if (SDL_IntersectRect(&b, &box, &in)) size += static_cast<std::size_t>(in.w) * in.h;
  }
  if (size == saved_.size()) return true;
  // Putting most of the frame aside (a large picture drawn whole by SDL)
  // would hold megabytes more than drawing the frame whole costs time: the
  // patch is given up, and the frame drawn whole over what it drew so far.
  if (size * 4 > static_cast<std::size_t>(surface->w) * surface->h) {
    spillGivenUp_ = true;
    return false;
  }
  // Exactly what is needed: grown by doubling, the copy could come to
  // twice the pixels put aside.
  if (size > saved_.capacity()) saved_.reserve(size);
  // Whatever is queued draws inside the areas or the parts put aside.
  SDL_RenderFlush(renderer());
  const auto* base = static_cast<const std::uint8_t*>(surface->pixels);
  std::vector<SDL_Rect> left;
  for (const SDL_Rect& b : spill_) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&b, &box, &in)) {
      left.push_back(b);
      continue;
    }
    const std::size_t from = saved_.size();
    saved_.resize(from + static_cast<std::size_t>(in.w) * in.h);
    std::uint32_t* at = saved_.data() + from;
    for (int y = 0; y < in.h; ++y, at += in.w)
      std::copy_n(
          reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(in.y + y) * surface->pitch) + in.x,
          in.w, at);
    savedAreas_.push_back(in);
    // What is left of the part: the bands above and below, and beside.
    if (in.y > b.y) left.push_back(SDL_Rect{b.x, b.y, b.w, in.y - b.y});
    if (in.y + in.h < b.y + b.h) left.push_back(SDL_Rect{b.x, in.y + in.h, b.w, b.y + b.h - in.y - in.h});
    if (in.x > b.x) left.push_back(SDL_Rect{b.x, in.y, in.x - b.x, in.h});
    if (in.x + in.w < b.x + b.w) left.push_back(SDL_Rect{in.x + in.w, in.y, b.x + b.w - in.x - in.w, in.h});
  }
  spill_.swap(left);
  return true;
}

}  // namespace platform
