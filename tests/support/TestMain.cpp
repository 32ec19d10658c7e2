// The entry point of every test program. Tests never need a real window or
// sound card, so SDL is pointed at its dummy drivers and the software
// renderer unless the caller chose otherwise.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
