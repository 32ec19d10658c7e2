// Game controllers as SDL reports them, turned into the game's buttons:
// the first controller pressed plays, the stick has a dead zone, and an
// unplugged controller lets go of what it held.

#include "platform/sdl/SdlControllers.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace {

namespace pad = platform::pad;

// Events are zero-initialised so that fields of the SDL_Event union which are not set read as
// zero.
SDL_Event button(SDL_JoystickID which, Uint8 b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = which;
  e.cbutton.button = b;
  return e;
}

// Axis values are signed 16-bit, so about ±32767 is the stick's full throw.
SDL_Event axis(SDL_JoystickID which, Uint8 a, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = which;
  e.caxis.axis = a;
  e.caxis.value = value;
  return e;
}

SDL_Event removed(SDL_JoystickID which) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = which;
  return e;
}

// input is declared before controllers, so it already exists when controllers is built from it;
// SetUp skips the test where SDL cannot start its controller system.
class SdlControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!controllers.ok()) GTEST_SKIP() << "SDL's game controllers cannot start here";
  }
  platform::InputState input;
  platform::SdlControllers controllers{input};
};

// Ids 7 and 8 are two devices; padHit counts presses, so B from the second pad, pressed while the
// first plays, counts 0.
TEST_F(SdlControllersTest, TheFirstControllerPressedPlaysUntilItIsUnplugged) {
  controllers.handleEvent(button(7, SDL_CONTROLLER_BUTTON_A, true));
  controllers.handleEvent(button(8, SDL_CONTROLLER_BUTTON_B, true));  // another one: ignored
  EXPECT_EQ(input.padHit(pad::kA), 1);
  EXPECT_EQ(input.padHit(pad::kB), 0);
  EXPECT_TRUE(input.padDown(pad::kA));
  // Unplugging the playing controller releases what it held and frees the seat for the next
  // controller pressed.
  controllers.handleEvent(removed(7));
  EXPECT_FALSE(input.padDown(pad::kA)) << "what it held is let go";
  controllers.handleEvent(button(8, SDL_CONTROLLER_BUTTON_B, true));
  EXPECT_EQ(input.padHit(pad::kB), 1) << "now the other one plays";
}

TEST_F(SdlControllersTest, TheLeftStickIsTheDpadPastItsDeadZone) {
  struct Step {
    Sint16 x;
    bool right, left;
  } steps[] = {{8000, false, false},  {20000, true, false},  {14000, true, false},  // held until back under 12000
               {11000, false, false}, {-30000, false, true}, {0, false, false}};
  // Traced: 8000 presses nothing; 20000 presses right and 14000 keeps it; 11000 lets go; -30000
  // presses left and 0 lets go. Each side is pressed once, hence padHit 1 for both at the end.
  for (const auto& s : steps) {
    controllers.handleEvent(axis(3, SDL_CONTROLLER_AXIS_LEFTX, s.x));
    EXPECT_EQ(input.padDown(pad::kRight), s.right) << s.x;
    EXPECT_EQ(input.padDown(pad::kLeft), s.left) << s.x;
  }
  EXPECT_EQ(input.padHit(pad::kRight), 1);
  EXPECT_EQ(input.padHit(pad::kLeft), 1);
  controllers.handleEvent(axis(3, SDL_CONTROLLER_AXIS_RIGHTX, 30000));  // the right stick does nothing
  EXPECT_FALSE(input.padDown(pad::kRight));
}

TEST_F(SdlControllersTest, EveryButtonTheGameUsesHasItsName) {
  const struct {
    int sdl, game;
  } table[] = {{SDL_CONTROLLER_BUTTON_A, pad::kA},
               {SDL_CONTROLLER_BUTTON_B, pad::kB},
               {SDL_CONTROLLER_BUTTON_X, pad::kX},
               {SDL_CONTROLLER_BUTTON_Y, pad::kY},
               {SDL_CONTROLLER_BUTTON_START, pad::kStart},
               {SDL_CONTROLLER_BUTTON_BACK, pad::kBack},
               {SDL_CONTROLLER_BUTTON_DPAD_UP, pad::kUp},
               {SDL_CONTROLLER_BUTTON_DPAD_DOWN, pad::kDown},
               {SDL_CONTROLLER_BUTTON_DPAD_LEFT, pad::kLeft},
               {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, pad::kRight},
               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, pad::kLeftShoulder},
               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, pad::kRightShoulder},
               {SDL_CONTROLLER_BUTTON_GUIDE, 0}};
  // Buttons the game does not use, such as GUIDE, map to 0.
  for (const auto& t : table) EXPECT_EQ(platform::SdlControllers::buttonOf(t.sdl), t.game) << t.sdl;
}

}  // namespace
