// The title screen drawn with its sky, hero and top panel kept in a canvas
// must be the picture drawn part by part, pixel for pixel: through the
// fade-in over the loading screen, the panels sliding in, the logo's
// flight, the figures walking in and swaying, and the buttons under the
// mouse.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/Globals.h"
#include "core/TEkran.h"
#include "game/Game.h"
#include "screens/TLogo.h"
#include "screens/TMainMenu.h"
#include "screens/TPerson.h"
#include "support/GameFixture.h"

namespace {

class MainMenuDrawingTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    savedGameDir_ = ::gameDir;
    ::gameDir = std::string(MARROWSTONE_BIN_DIR) + "/game/";
    TLogo::Setup();
    createScreens({ScreenId::kLogo, ScreenId::kMainMenu});
    menu_ = mainMenu;
    menu_->setup();
    menu_->prepare();
  }
  void TearDown() override {
    destroyGlobals();  // the menu and the logo, before the logo's picture
    menu_ = nullptr;
    TLogo::image.reset();
    ::gameDir = savedGameDir_;
    GameFixture::TearDown();
  }

  // Draws the current frame both ways, with nothing moving on between the
  // two (drawing advances the figures and the logo by delta), and counts
  // the pixels that differ.
  int differingPixels() {
    const float keep = delta;
    delta = 0;
    auto& g = platform::gfx();
    menu_->stillEnabled = false;
    g.cls();
    menu_->draw();
    const platform::PixelBuffer direct = g.readFrame();
    menu_->stillEnabled = true;
    g.cls();
    menu_->draw();
    const platform::PixelBuffer cached = g.readFrame();
    delta = keep;
    return testing_support::differingPixels(direct, cached);
  }

  // Frames of the menu, each compared; counts those drawn from the canvas.
  void playCompared(int n) {
    for (int i = 0; i < n; ++i) {
      menu_->update();
      ASSERT_EQ(differingPixels(), 0) << "frame " << framesSeen_;
      ++framesSeen_;
      if (menu_->drewStill()) ++stillFrames_;
      // The frame as the game draws it, which moves the figures, the logo
      // and the slide on.
      platform::gfx().cls();
      menu_->draw();
      flipScreen();
    }
  }

  TMainMenu* menu_ = nullptr;
  int framesSeen_ = 0, stillFrames_ = 0;

 private:
  std::string savedGameDir_;
};

TEST_F(MainMenuDrawingTest, SamePictureFromTheFadeInToTheSwayingFigures) {
  ASSERT_TRUE(menu_->back) << "the game's own pictures are needed";
  ASSERT_EQ(menu_->persons.size(), 3u);
  logo->startTime = platform::sys().millisecs() + 300;

  // Fade-in, the panels and buttons sliding in, the logo flying, the
  // figures walking in from the right.
  playCompared(200);
  EXPECT_GT(stillFrames_, 100) << "once faded in, the still parts come from the canvas";
  EXPECT_EQ(menu_->showPer, 1.0f);

  // The mouse goes over each button along the bottom, over the figures,
  // and presses one without letting go.
  for (const float x : {150.0f, 390.0f, 630.0f, 870.0f}) {
    hp().setMouse(x, 720);
    playCompared(12);
  }
  hp().pressMouse(1);
  playCompared(3);
  hp().setMouse(940, 40);
  playCompared(12);
  EXPECT_GT(stillFrames_, 150);
}

TEST_F(MainMenuDrawingTest, ChangedLineOrPicturesAndAForgottenCanvasDrawAnew) {
  playCompared(150);
  ASSERT_TRUE(menu_->drewStill());

  menu_->txtProfileText = "Somebody else entirely";
  EXPECT_EQ(differingPixels(), 0);
  menu_->hero.reset();
  EXPECT_EQ(differingPixels(), 0);
  menu_->panelUp.reset();
  EXPECT_EQ(differingPixels(), 0);

  menu_->forgetStill();
  EXPECT_FALSE(menu_->drewStill());
  playCompared(1);
  EXPECT_TRUE(menu_->drewStill());

  // A figure reaching up into the top panel keeps the canvas out of it.
  menu_->persons[0]->y = 200;
  EXPECT_EQ(differingPixels(), 0);
  EXPECT_FALSE(menu_->drewStill());
}

// In full view the canvas holds the sky for good and the backdrop goes;
// a canvas drawn anew (a new display) loads it again, to the same picture.
TEST_F(MainMenuDrawingTest, TheBackdropGoesOnceInTheCanvasAndComesBackWhenNeeded) {
  auto frame = [this] {
    menu_->update();
    platform::gfx().cls();
    menu_->draw();
    flipScreen();
  };
  for (int i = 0; i < 300 && menu_->showPer != 1.0f; ++i) frame();
  frame();
  ASSERT_TRUE(menu_->drewStill());
  EXPECT_FALSE(menu_->back) << "the canvas holds the sky";
  frame();
  EXPECT_FALSE(menu_->back);

  menu_->forgetStill();
  EXPECT_EQ(differingPixels(), 0);
  EXPECT_TRUE(menu_->drewStill());
  ASSERT_TRUE(menu_->back);
  // Taken again, it stays for the rest of the visit.
  frame();
  EXPECT_TRUE(menu_->back);
}

TEST_F(MainMenuDrawingTest, LeavingLetsThePicturesGoAndTheNextVisitDrawsTheSame) {
  // Runs the menu until `frames` frames have been shown, then fades it out;
  // `act` sees every frame.
  const auto visit = [&](int frames, const std::function<void(int)>& act) {
    auto count = std::make_shared<int>(0);
    hsys().onPoll([this, frames, act, count](int) {
      act(++*count);
      if (*count == frames) menu_->dFade = 1;
    });
    menu_->mainLoop();
    hsys().clearPollHooks();
  };
  // The backdrop, or the canvas that holds it once the menu is in view.
  const auto allHeld = [&] {
    bool held = (menu_->back || menu_->drewStill()) && menu_->hero && menu_->panelUp && menu_->panelDown;
    for (const auto& person : menu_->persons) held = held && person->img;
    return held;
  };
  const auto noneHeld = [&] {
    bool none = !menu_->back && !menu_->hero && !menu_->panelUp && !menu_->panelDown;
    for (const auto& person : menu_->persons) none = none && !person->img;
    return none;
  };

  bool heldThroughout = true;
  visit(40, [&](int) { heldThroughout = heldThroughout && allHeld(); });
  EXPECT_TRUE(heldThroughout);
  EXPECT_TRUE(noneHeld());

  // Loaded again for the second visit, with their handles, and drawn from
  // the canvas exactly as part by part.
  heldThroughout = true;
  int comparedAt = 0, differing = -1;
  visit(150, [&](int frame) {
    heldThroughout = heldThroughout && allHeld();
    if (frame >= 140 && comparedAt == 0 && menu_->alpha == 1) {
      comparedAt = frame;
      differing = differingPixels();
    }
  });
  EXPECT_TRUE(heldThroughout);
  ASSERT_NE(comparedAt, 0);
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(noneHeld());
}

}  // namespace
