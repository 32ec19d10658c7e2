#pragma once
// A test fixture with the game's core objects on top of the headless
// platform: frame timer (60 frames per second), mouse, sound manager and
// options screen, the data folder in the test's temporary folder, and a
// clean screen flow. Everything is deleted and reset after each test.

#include "support/HeadlessPlatformFixture.h"

namespace testing_support {

class GameFixture : public HeadlessPlatformFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Deletes the core globals and resets the game-wide state to what the
  // program has before its body runs.
  static void destroyCoreGlobals();
};

}  // namespace testing_support
