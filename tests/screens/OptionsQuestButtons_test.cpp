// The options panel's doors into the quest screens: HELP browses every tip,
// MAP leaves for the map.

#include <gtest/gtest.h>

#include "QuestScreensFixture.h"
#include "core/ScreenCodes.h"
#include "progress/TMapScreen.h"
#include "screens/TOptions.h"
#include "screens/TTutorial.h"

namespace {

using testing_support::Rgba;

class Caller : public TEkran {};

// Records each tip id and browse flag the tutorial is opened with, then runs the real loop, so the
// test can check what the options screen asked for.
class HelpCounting : public TTutorial {
 public:
  std::vector<std::pair<int, int>> asked;  // id, browsing
  int mainLoop(TEkran* caller, int tipId, int browse) override {
    asked.push_back({tipId, browse});
    return TTutorial::mainLoop(caller, tipId, browse);
  }
};

class OptionsQuestButtonsTest : public quest_test::QuestScreensFixture {
 protected:
  void SetUp() override {
    QuestScreensFixture::SetUp();
    if (HasFatalFailure()) return;
    // HELP and MAP sit side by side above OK; tips.txt below declares two tips, each with a title
    // line taken from tutorial.txt.
    guiFile("gfx/gui/options/en/options.gui",
            {{"OK", 432, 604, 160, 58}, {"HELP", 522, 514, 190, 56}, {"MAP", 312, 514, 190, 56}});
    picture("gfx/gui/options/panel.png", 560, 590, Rgba{40, 30, 20, 255});
    guiFile("gfx/gui/tutorial/en/tutorial.gui",
            {{"PREV", 170, 612, 220, 60}, {"OK", 402, 612, 220, 60}, {"NEXT", 634, 612, 220, 60}});
    picture("gfx/gui/tutorial/panel.png", 760, 580, Rgba{30, 30, 50, 255});
    write("txt/en/tutorial.txt", "One\nTwo\n");
    write("data/tips.txt", "tips {\n\ti = 2\n\ttip1 {\n\t\ttitle = 1\n\t}\n\ttip2 {\n\t\ttitle = 2\n\t}\n}\n");
    optionsScreen->setup();
    optionsScreen->_prepareDelta();
    tutorial.setup();
    // The options screen reaches these screens through globals, so pointing them at the fixture's
    // members lets the test watch and drive them.
    tutorialScreen = &tutorial;
    mapScreen = &map;
  }
  void TearDown() override {
    // The globals are cleared before the fixture's members are destroyed, so they never point at
    // objects that are gone.
    tutorialScreen = nullptr;
    mapScreen = nullptr;
    QuestScreensFixture::TearDown();
  }

  HelpCounting tutorial;
  TMapScreen map;
  Caller caller;
};

TEST_F(OptionsQuestButtonsTest, HelpBrowsesTheTipsAndMapLeavesForTheMap) {
  int step = 0, last = -10;
  const int result = runLoop([&] { return optionsScreen->mainLoop(&caller); },
                             [&](int frame) {
                               // A new click waits at least 3 frames after the last one. Starting
                               // last at -10 lets the first frame through.
                               if (frame - last < 3) return false;
                               if (step == 0 && optionsScreen->showPer == 1) {
                                 EXPECT_EQ(optionsScreen->gui->GetObject("HELP")->visible, 1);
                                 EXPECT_EQ(optionsScreen->gui->GetObject("MAP")->visible, 1);
                                 click(*optionsScreen->gui, "HELP");
                               } else if (step == 1 && tutorial.showPer == 1) {
                                 EXPECT_EQ(tutorial.gui->GetObject("NEXT")->visible, 1);
                                 click(*tutorial.gui, "OK");
                               } else if (step == 2 && tutorial.ekran == nullptr && optionsScreen->showPer == 1) {
                                 click(*optionsScreen->gui, "MAP");
                               } else {
                                 return false;
                               }
                               ++step;
                               last = frame;
                               // Returning true after the third click tells runLoop to stop
                               // calling back, while the options loop goes on to return.
                               return step == 3;
                             });
  EXPECT_EQ(result, screen::kMap);
  // HELP opens the tutorial exactly once, at tip 1, with browsing on.
  EXPECT_EQ(tutorial.asked, (std::vector<std::pair<int, int>>{{1, 1}}));
}

}  // namespace
