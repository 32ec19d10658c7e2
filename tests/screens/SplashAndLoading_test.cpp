// The splash pictures and the loading screen's bar.

#include <gtest/gtest.h>

#include <string>

#include "core/Globals.h"
#include "game/Game.h"
#include "platform/Files.h"
#include "screens/TLoadingScreen.h"
#include "screens/TLogo.h"
#include "screens/TSplash.h"
#include "support/GameFixture.h"

namespace {

using testing_support::Rgba;
using testing_support::solidPixels;

class SplashAndLoading : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    savedGameDir_ = gameDir;
    gameDir = tempDir() + "/game/";
    platform::createFolders(gameDir + "gfx/branding");
  }
  void TearDown() override {
    gameDir = savedGameDir_;
    GameFixture::TearDown();
  }
  void picture(const std::string& name, Rgba colour, int w = 1024, int h = 768) {
    ASSERT_TRUE(platform::savePng(solidPixels(w, h, colour), gameDir + name));
  }
  void jpegStandIn(const std::string& name) {
    // Not a picture at all: choosing it would show up as a load failure.
    ASSERT_TRUE(platform::writeText(gameDir + name, "not a jpeg"));
  }

  std::string savedGameDir_;
};

TEST_F(SplashAndLoading, APngIsChosenOverAJpegAndGapsAreSkipped) {
  picture("gfx/branding/splash0.png", {200, 40, 40, 255});
  jpegStandIn("gfx/branding/splash0.jpg");
  picture("gfx/branding/splash2.png", {40, 200, 40, 255});
  TSplash splash;
  splash.setup();
  ASSERT_EQ(splash.images.size(), 2u);
  EXPECT_TRUE(hsys().messageBoxes().empty());
  EXPECT_EQ(splash.images[0]->image->width(), 1024);
}

TEST_F(SplashAndLoading, EachPictureFadesInStaysAndFadesOut) {
  picture("gfx/branding/splash2.png", {40, 200, 40, 255});
  TSplash splash;
  splash.setup();
  ASSERT_EQ(splash.images.size(), 1u);
  const int start = hsys().millisecs();
  int shown = -1;
  hsys().onPoll([&](int) {
    // Fully in view between the fade-in and the fade-out.
    if (shown < 0 && splash.fade == 0) shown = hsys().millisecs();
  });
  EXPECT_EQ(splash.mainLoop(), 0);
  ASSERT_GE(shown, 0);
  // 20 frames in, three seconds from the start, 20 frames out.
  EXPECT_NEAR(shown - start, 20 * 1000 / 60, 40);
  EXPECT_NEAR(hsys().millisecs() - start, 3000 + 20 * 1000 / 60, 80);
  EXPECT_EQ(splash.actN, 1);
}

TEST_F(SplashAndLoading, OnlyTheFirstPictureLoadsBeforeItIsShown) {
  picture("gfx/branding/splash0.png", {200, 40, 40, 255});
  picture("gfx/branding/splash1.png", {40, 40, 200, 255});
  picture("gfx/branding/splash3.png", {40, 200, 40, 255});
  TSplash splash;
  splash.setup();
  ASSERT_EQ(splash.images.size(), 3u);
  ASSERT_TRUE(splash.images[0] && splash.images[0]->image);
  EXPECT_FALSE(splash.images[1]);
  EXPECT_FALSE(splash.images[2]);
  // Each later picture is loaded while the one before it is in full view,
  // and every picture is on screen in its turn.
  std::vector<int> loadedDuring(3, -1);
  std::vector<bool> shown(3, false);
  bool lastHadPixels = false;
  hsys().onPoll([&](int) {
    for (std::size_t n = 1; n < 3; ++n)
      if (loadedDuring[n] < 0 && splash.images[n]) loadedDuring[n] = splash.fade == 0 ? splash.actN : -2;
    if (splash.actN < 3 && splash.fade == 0) shown[static_cast<std::size_t>(splash.actN)] = true;
    if (splash.actN == 2 && splash.fade == 0) lastHadPixels = splash.images[2] && splash.images[2]->image;
  });
  EXPECT_EQ(splash.mainLoop(), 0);
  for (int n = 1; n < 3; ++n) {
    EXPECT_GE(loadedDuring[static_cast<std::size_t>(n)], 0) << n;
    EXPECT_LT(loadedDuring[static_cast<std::size_t>(n)], n) << n;
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(lastHadPixels);
  // Shown once per start: the pictures go as the splash closes.
  for (const TImgPtr& img : splash.images) EXPECT_FALSE(img);
}

TEST_F(SplashAndLoading, APictureSkippedByAClickIsLoadedWhenItsTurnComes) {
  picture("gfx/branding/splash0.png", {200, 40, 40, 255});
  picture("gfx/branding/splash1.png", {40, 40, 200, 255});
  TSplash splash;
  splash.setup();
  // A click on the first frame: the first picture never stands still.
  hsys().atPoll(105, [&] { hp().clickMouse(1); });
  bool secondShown = false;
  hsys().onPoll([&](int) {
    if (splash.actN == 1 && splash.fade == 0) secondShown = splash.images[1] && splash.images[1]->image;
  });
  EXPECT_EQ(splash.mainLoop(), 0);
  EXPECT_TRUE(secondShown);
}

TEST_F(SplashAndLoading, AClickDuringTheFadeInEndsTheLastPictureEarly) {
  picture("gfx/branding/splash0.png", {200, 40, 40, 255});
  TSplash splash;
  splash.setup();
  const int start = hsys().millisecs();
  hsys().atPoll(105, [&] { hp().clickMouse(1); });
  splash.mainLoop();
  EXPECT_LT(hsys().millisecs() - start, 1000);
}

TEST_F(SplashAndLoading, WorkWaitingForThePictureStartsOnceItIsSeenOrClickedAway) {
  picture("gfx/branding/splash0.png", {200, 40, 40, 255});
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click ? "clicked during the fade-in" : "left alone");
    TSplash splash;
    splash.setup();
    if (click) hsys().atPoll(hsys().pollCount() + 105, [&] { hp().clickMouse(1); });
    int calls = 0;
    float fadeAtCall = -1;
    splash.whenSeen = [&] {
      ++calls;
      fadeAtCall = splash.fade;
    };
    EXPECT_EQ(splash.mainLoop(), 0);
    EXPECT_EQ(calls, 1);
    if (click) {
      // Part way into the fade-in, not before the first frame.
      EXPECT_GT(fadeAtCall, 0.0f);
      EXPECT_LT(fadeAtCall, 1.0f);
    } else {
      EXPECT_EQ(fadeAtCall, 0.0f);
    }
  }
}

TEST_F(SplashAndLoading, NoPictureNoSplash) {
  TSplash splash;
  splash.setup();
  const int polls = hsys().pollCount();
  EXPECT_EQ(splash.mainLoop(), 0);
  EXPECT_EQ(hsys().pollCount(), polls);
}

TEST_F(SplashAndLoading, TheBarGrowsInTwentyStepsAndStaysFull) {
  platform::createFolders(gameDir + "gfx/gui/loadingScreen");
  picture("gfx/gui/loadingScreen/bar1.png", {250, 250, 250, 255}, 400, 40);
  createScreens({ScreenId::kLogo});  // the menu's logo, which the end starts
  TLoadingScreen loading;
  loading.setup();
  ASSERT_EQ(loading.maxProgress, 20);
  // Measures the lit part of the bar in each frame as it is shown.
  std::vector<int> widths;
  hp().headlessGraphics().onPresent([&] {
    const auto f = frame();
    int w = 0;
    while (w < 400 && testing_support::pixelAt(f, 311 + w, 620).r > 200) ++w;
    widths.push_back(w);
  });
  int ran = 0;
  for (int i = 0; i < 26; ++i) loading.steps.push_back({"step", [&] { ++ran; }});
  loading.mainLoop();
  hp().headlessGraphics().onPresent(nullptr);
  EXPECT_EQ(ran, 26);
  ASSERT_EQ(widths.size(), 27u);
  for (int frame = 0; frame < 27; ++frame) EXPECT_EQ(widths[frame], std::min(frame, 20) * 20) << frame;
  // The menu's logo starts half a second after the end.
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->startTime, hsys().millisecs() + 500);
}

}  // namespace
