#include "screens/TShowLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "QuestScreensFixture.h"
#include "progress/TMapScreen.h"
#include "util/Log.h"

namespace {

using testing_support::Rgba;

class ShowLevelsTest : public quest_test::QuestScreensFixture {
 protected:
  void SetUp() override {
    QuestScreensFixture::SetUp();
    if (HasFatalFailure()) return;
    guiFile("gfx/gui/showLevels/en/showLevels.gui", {{"BACK", 282, 484, 220, 60}, {"PLAY", 522, 484, 220, 60}});
    picture("gfx/gui/showLevels/panel.png", 560, 470, Rgba{60, 40, 20, 255});
    write("data/levels/level-7.txt", "level {\n\tdata {\n\t\tsize = 1, 1\n\t}\n\ttile {\n\t\trow0 = 1\n\t}\n}\n");
    browser.setup();
    // The panel loads when the browser opens.
    ASSERT_EQ(browser.panel.img(), nullptr);
  }

  struct Trace {
    std::vector<float> showPer;
    std::vector<float> fade;
    bool panelHeld = true;  // on every frame
  };
  // Runs the browser for level 7; `button` is clicked at the given frames.
  int run(const char* button, std::vector<int> clickAt, Trace& trace) {
    return runLoop([&] { return browser.mainLoop(7); },
                   [&](int frame) {
                     trace.showPer.push_back(browser.showPer);
                     trace.fade.push_back(browser.fade);
                     trace.panelHeld = trace.panelHeld && browser.panel.img() != nullptr;
                     for (int at : clickAt)
                       if (frame == at) click(*browser.gui, button);
                     return false;
                   });
  }

  TShowLevels browser;
};

TEST_F(ShowLevelsTest, BackCountsOnlyOnceThePanelIsUpAndSlidesItDown) {
  Trace trace;
  // Clicks during the rise (frames 2, 8, 14), then one when it is up.
  const int result = run("BACK", {2, 8, 14, 24}, trace);
  EXPECT_EQ(result, 0);
  // About 20 frames up (frame times are 16 or 17 ms), well before the click at 24.
  const auto up = std::find(trace.showPer.begin(), trace.showPer.end(), 1.0f) - trace.showPer.begin();
  EXPECT_GE(up, 19);
  EXPECT_LE(up, 22);
  // The click at 24 is released and counts in frame 26; then 20 frames down.
  EXPECT_EQ(frames, 46);
  for (float f : trace.fade) EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(browser.showPer, 0.0f);
  // The panel is held while the browser is open, and only then.
  EXPECT_TRUE(trace.panelHeld);
  EXPECT_EQ(browser.panel.img(), nullptr);
}

TEST_F(ShowLevelsTest, PlayFadesToBlackOverTheRaisedPanelAndReturnsTheLevel) {
  Trace trace;
  const int result = run("PLAY", {24}, trace);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(frames, 46);
  EXPECT_EQ(browser.showPer, 1.0f);
  EXPECT_EQ(browser.fade, 1.0f);
  // The last frame is black.
  EXPECT_TRUE(near(framePixel(512, 300), Rgba{0, 0, 0, 255}, 1));
}

TEST_F(ShowLevelsTest, ButtonsRideWithThePanel) {
  const float h = 470;
  std::vector<std::pair<float, float>> offsets;  // expected, actual
  TGuiObject* back = browser.gui->GetObject("BACK");
  float restY = 0;
  runLoop([&] { return browser.mainLoop(7); },
          [&](int) {
            if (restY == 0 && browser.showPer == 1) restY = back->dim.cy;
            offsets.push_back({h * (1 - std::sin(90 * browser.showPer * 3.14159265f / 180)), back->dim.cy});
            if (browser.showPer == 1 && offsets.size() > 22) {
              click(*browser.gui, "BACK");
              return true;
            }
            return false;
          });
  ASSERT_GT(restY, 0);
  for (const auto& [expected, cy] : offsets) EXPECT_NEAR(cy - restY, expected, 0.01f);
}

TEST_F(ShowLevelsTest, CaptionIsTheMapsWordAndTheNumber) {
  TMapScreen map;
  map.txtLevel = "Level";
  mapScreen = &map;
  browser.numerLevelu = 7;
  EXPECT_EQ(browser.caption(), "Level 7");
  mapScreen = nullptr;
}

TEST_F(ShowLevelsTest, AMissingLevelFileStillOffersPlay) {
  Trace trace;
  logs::LogCapture logged;
  const int result = runLoop([&] { return browser.mainLoop(42); },
                             [&](int frame) {
                               if (frame == 24) click(*browser.gui, "PLAY");
                               return false;
                             });
  logged.take();
  EXPECT_EQ(result, 42);
  EXPECT_EQ(browser.mini->rows, 0);
}

}  // namespace
