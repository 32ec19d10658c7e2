/*
 * Builds the test pictures and display list for the parameterised comparison, and runs one case.
 * SetUp makes a software renderer over a surface in the display's format and skips unless our
 * drawing path is chosen for the linked SDL. compare fills the frame with noise, lets SDL draw the
 * case, and reads back SDL's scale and viewport. It then draws the same copy with our code, once
 * per available kernel set, into a copy of the noisy frame and counts the pixels that mismatch.
 */
#include "support/SdlComparisonFixture.h"

#include <cstring>
#include <random>

#include "platform/sdl/DrawingPath.h"

namespace testing_support {

using u32 = std::uint32_t;

std::vector<u32> blob(int w, int h, unsigned seed, bool colouredClear, double ringFrom, unsigned holeEvery) {
  std::mt19937 rng(seed);
  std::vector<u32> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // dx and dy run from -1 to 1 across the picture, so d is the squared normalised radius: 1 at
      // the middle of each edge, 2 at the corners.
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      const double d = dx * dx + dy * dy;
      // Beyond 0.8 is clear, from ringFrom to 0.8 random alpha, inside solid except when rng() %
      // holeEvery is 0; holeEvery must be at least 1.
      u32 a = d > 0.8 ? 0 : d > ringFrom ? rng() % 256 : (rng() % holeEvery == 0 ? rng() % 256 : 255);
      u32 rgb = rng() & 0xffffff;
      // With colouredClear off a clear pixel is 0x00000000; with it on it keeps random RGB under
      // alpha 0.
      if (a == 0 && !colouredClear) rgb = 0;
      // Packed with alpha in the top byte, the layout of the ARGB8888 texture that compare
      // uploads.
      px[static_cast<std::size_t>(y) * w + x] = (a << 24) | rgb;
    }
  return px;
}

std::vector<Display> comparisonDisplays() {
  return {Display{1024, 768, SDL_PIXELFORMAT_ARGB8888}, Display{1024, 768, SDL_PIXELFORMAT_RGB888},
          Display{1280, 1024, SDL_PIXELFORMAT_RGB888}, Display{1100, 700, SDL_PIXELFORMAT_ARGB8888}};
}

std::string displayName(const ::testing::TestParamInfo<Display>& info) {
  return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
         (info.param.format == SDL_PIXELFORMAT_RGB888 ? "_xrgb" : "_argb");
}

void SdlComparisonFixture::SetUp() {
  const Display d = GetParam();
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, d.w, d.h, 32, d.format);
  ASSERT_TRUE(frame_);
  renderer_ = SDL_CreateSoftwareRenderer(frame_);
  ASSERT_TRUE(renderer_);
  // Our copies give the bytes of the SDL they mirror, and are used only
  // with it: held to another SDL's, they would fail for nothing.
  SDL_RendererInfo info{};
  const platform::DrawingPath path = platform::chooseDrawingPath(
      platform::linkedSdl(), SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : nullptr);
  if (!path.own) GTEST_SKIP() << path.reason;
  // Other displays get a 1024x768 logical size, so SDL scales and letterboxes; compare reads that
  // scale and viewport back for our side.
  if (d.w != 1024 || d.h != 768) SDL_RenderSetLogicalSize(renderer_, 1024, 768);
}

void SdlComparisonFixture::TearDown() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (frame_) SDL_FreeSurface(frame_);
}

int SdlComparisonFixture::compare(const Case& k, const Way& way, OurDrawing ours) {
  // A fixed seed gives every case the same noise background, so pixels left untouched can be
  // checked.
  std::mt19937 rng(7);
  auto* base = static_cast<std::uint8_t*>(frame_->pixels);
  for (int y = 0; y < frame_->h; ++y) {
    auto* row = reinterpret_cast<u32*>(base + static_cast<std::ptrdiff_t>(y) * frame_->pitch);
    for (int x = 0; x < frame_->w; ++x) row[x] = rng();
  }
  // before covers pitch * h bytes, row padding included, and is the reference for pixels outside
  // way.only.
  const std::vector<std::uint8_t> before(base, base + static_cast<std::ptrdiff_t>(frame_->pitch) * frame_->h);
  std::vector<std::uint8_t> mine = before;

  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, k.w, k.h);
  SDL_UpdateTexture(t, nullptr, k.pixels->data(), k.w * 4);
  SDL_SetTextureScaleMode(t, way.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(t, k.blend);
  SDL_SetTextureColorMod(t, k.r, k.g, k.b);
  SDL_SetTextureAlphaMod(t, k.a);
  if (way.turned)
    SDL_RenderCopyExF(renderer_, t, &k.src, &k.dst, k.angle, &k.centre, static_cast<SDL_RendererFlip>(k.flip));
  else
    SDL_RenderCopyF(renderer_, t, &k.src, &k.dst);
  // Flushing makes SDL's drawing land in frame_ before those bytes are used as the expected ones.
  SDL_RenderFlush(renderer_);
  SDL_DestroyTexture(t);

  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect view;
  // The viewport is read at scale 1 so it comes back in output pixels, then the logical scale is
  // restored.
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderGetViewport(renderer_, &view);
  SDL_RenderSetScale(renderer_, sx, sy);

  platform::TurnedCopy c;
  c.pixels = k.pixels->data();
  // pitch is given in pixels here (k.w), while the texture upload above took k.w * 4 bytes.
  c.width = k.w, c.height = k.h, c.pitch = k.w;
  c.src = k.src, c.dst = k.dst, c.angle = k.angle, c.centre = k.centre, c.flip = k.flip;
  c.r = k.r, c.g = k.g, c.b = k.b, c.a = k.a, c.blend = k.blend;
  c.scaleX = sx, c.scaleY = sy, c.viewX = view.x, c.viewY = view.y, c.clip = view;
  // Spans are computed in every case so the vector outlives the draw; they are handed over only
  // when way.spans asks.
  const std::vector<u32> spans = platform::rowSpansOf(k.pixels->data(), k.w, k.h, k.w);
  if (way.spans) c.rowSpans = spans.data();
  c.only = way.only;
  c.filtered = way.smooth;
  c.picture = way.picture;
  // An only rectangle with width or height 0 or less means the whole frame is compared against
  // SDL.
  const bool whole = way.only.w <= 0 || way.only.h <= 0;

  // Ours is drawn by each set of kernels the processor can run (the wide
  // ones are the default where it has them), into its own copy of the
  // frame; each must give the same answer and the same bytes.
  int differing = 0, declined = 0, runs = 0;
  for (const bool wide : {true, false}) {
    // A kernel set the processor cannot run is skipped and not counted in runs.
    if (!platform::setWideKernels(wide)) continue;
    ++runs;
    mine = before;
    // With afresh, whatever the previous kernel set kept is released, so this set starts from
    // nothing.
    if (way.afresh) platform::releaseTurnScratch();
    // Wraps mine with frame_'s size, pitch and format, so ours writes the layout SDL wrote.
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormatFrom(mine.data(), frame_->w, frame_->h, 32, frame_->pitch,
                                                           frame_->format->format);
    const bool drawn = ours(copy, c);
    SDL_FreeSurface(copy);
    if (!drawn) {
      ++declined;
      continue;
    }
    for (int y = 0; y < frame_->h; ++y)
      for (int x = 0; x < frame_->w; ++x) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * frame_->pitch + x * 4;
        const SDL_Point p{x, y};
        // Inside the part asked for, or everywhere when whole, a pixel must match SDL's; outside
        // it must still be the noise from before.
        const std::uint8_t* expected = (whole || SDL_PointInRect(&p, &way.only)) ? base + at : before.data() + at;
        if (std::memcmp(expected, mine.data() + at, 4) != 0) ++differing;
      }
  }
  // Leaves the wide kernels as the default for later tests.
  platform::setWideKernels(true);
  // Declining must be unanimous; -1 comes only when every run declined, otherwise differing sums
  // over all runs that drew.
  EXPECT_TRUE(declined == 0 || declined == runs) << "the kernels disagree on declining";
  if (declined == runs) return -1;
  return differing;
}

}  // namespace testing_support
