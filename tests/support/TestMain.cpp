// The entry point of every test program. Tests never need a real window or
// sound card, so SDL is pointed at its dummy drivers and the software
// renderer unless the caller chose otherwise. MARROWSTONE_SEE_SDL=2.28.1
// runs them as if that SDL were linked (platform/headless/SeenSdl.h).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/SeenSdl.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  if (!platform::seeSdlAsTheEnvironmentAsks()) return 2;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
