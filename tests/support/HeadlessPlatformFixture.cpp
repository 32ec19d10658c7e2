/*
 * Pixel helpers for checking frames, a self-removing temporary folder, and the fixture that swaps
 * in a fresh headless platform for each test. SetUp records whatever platform and working folder
 * are current, makes the temporary folder, points the new platform's data root at it, installs it
 * and seeds the shared random generator. TearDown puts the folder and the previous platform back
 * before destroying the new platform and its folder.
 */
#include "support/HeadlessPlatformFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Random.h"

namespace testing_support {

std::ostream& operator<<(std::ostream& os, const Rgba& p) {
  return os << "rgba(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

Rgba pixelAt(const platform::PixelBuffer& frame, int x, int y) {
  // Outside the frame every channel is -1, which equals no in-range colour.
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return Rgba{-1, -1, -1, -1};
  const std::uint8_t* p = frame.at(x, y);
  return Rgba{p[0], p[1], p[2], p[3]};
}

int differingPixels(const platform::PixelBuffer& a, const platform::PixelBuffer& b) {
  int n = 0;
  // Steps four bytes per pixel and stops at the shorter buffer, so bytes past its end are not
  // counted; the i + 3 test drops a trailing partial pixel.
  for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
    if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++n;
  return n;
}

bool near(const Rgba& actual, const Rgba& expected, int tolerance) {
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

platform::PixelBuffer patterned(int w, int h, int seed, bool softEdge) {
  platform::PixelBuffer px(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = px.at(x, y);
      // Channels wrap modulo 256 through the uint8_t cast; e.g. x = 52 with seed 0 gives red 260,
      // stored as 4.
      p[0] = static_cast<std::uint8_t>(x * 5 + seed), p[1] = static_cast<std::uint8_t>(y * 3 + seed * 7);
      p[2] = static_cast<std::uint8_t>((x ^ y) + seed);
      // Alpha rises by 6 per pixel from 40 at the left and right edges and is capped at 255; e.g.
      // x = 2 in a wide row gives 52.
      p[3] = softEdge ? static_cast<std::uint8_t>(std::min(255, 40 + 6 * std::min(x, w - 1 - x))) : 255;
    }
  return px;
}

platform::PixelBuffer solidPixels(int w, int h, Rgba c) {
  platform::PixelBuffer pixels(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = pixels.at(x, y);
      p[0] = static_cast<std::uint8_t>(c.r), p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b), p[3] = static_cast<std::uint8_t>(c.a);
    }
  }
  return pixels;
}

TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/marrowstone-test-XXXXXX";
  // mkdtemp fills in the XXXXXX in place; on failure path_ stays empty, which SetUp asserts on and
  // the destructor uses to skip removal.
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void HeadlessPlatformFixture::SetUp() {
  // Saved before anything is installed, so TearDown can restore whatever platform, or none, was
  // current.
  previous_ = platform::installed() ? &platform::current() : nullptr;
  previousFolder_ = platform::currentFolder();

  temp_ = std::make_unique<TempFolder>();
  ASSERT_FALSE(temp_->path().empty()) << "cannot make a temporary folder";
  platform_ = std::make_unique<platform::HeadlessPlatform>();
  platform_->setUserDataRoot(temp_->path());
  platform_->headlessSystem().setPollLimit(kPollLimit);
  platform::install(platform_.get());
  platform::rng().seed(kSeed);
  ASSERT_TRUE(platform::changeFolder(MARROWSTONE_BIN_DIR)) << "cannot enter " << MARROWSTONE_BIN_DIR;
}

void HeadlessPlatformFixture::TearDown() {
  // Folder first, then the previous platform, and only then is ours destroyed, so it is never
  // destroyed while installed.
  if (!previousFolder_.empty()) platform::changeFolder(previousFolder_);
  platform::install(previous_);
  platform_.reset();
  temp_.reset();
}

}  // namespace testing_support
