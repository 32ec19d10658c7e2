#pragma once
// A test fixture that gives each test a fresh headless platform: installed
// as the current one, the random generator seeded with a fixed value, the
// per-machine data root in a temporary folder and the working folder where
// "game/" lies. Everything is put back afterwards. Fixtures for larger
// parts of the game derive from it (and call its SetUp and TearDown).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace testing_support {

// One pixel of a frame, comparable and printable in test failures.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgba& p);

Rgba pixelAt(const platform::PixelBuffer& frame, int x, int y);
// True when every channel is within tolerance of the expected value.
bool near(const Rgba& actual, const Rgba& expected, int tolerance);
// How many pixels of two frames of the same size differ in colour (alpha
// is not compared: a frame's alpha says nothing about what is on screen).
int differingPixels(const platform::PixelBuffer& a, const platform::PixelBuffer& b);
// A w x h picture buffer filled with one colour.
platform::PixelBuffer solidPixels(int w, int h, Rgba colour);
// A picture with no two pixels alike along a row, opaque or with a soft
// alpha edge.
platform::PixelBuffer patterned(int w, int h, int seed, bool softEdge);

// Makes a fresh, empty temporary folder and removes it with everything in it
// when destroyed.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class HeadlessPlatformFixture : public ::testing::Test {
 public:
  static constexpr std::uint32_t kSeed = 12345;
  // Polls after which a screen loop is taken as stuck (about half an hour
  // of game time at 60 frames per second).
  static constexpr int kPollLimit = 100000;

 protected:
  void SetUp() override;
  void TearDown() override;

  platform::HeadlessPlatform& hp() { return *platform_; }
  platform::HeadlessSystem& hsys() { return platform_->headlessSystem(); }
  // A writable folder that is removed after the test (also the data root).
  const std::string& tempDir() const { return temp_->path(); }

  platform::PixelBuffer frame() { return platform_->graphics().readFrame(); }
  Rgba framePixel(int x, int y) { return pixelAt(frame(), x, y); }

 private:
  std::unique_ptr<platform::HeadlessPlatform> platform_;
  std::unique_ptr<TempFolder> temp_;
  platform::Platform* previous_ = nullptr;
  std::string previousFolder_;
};

}  // namespace testing_support
