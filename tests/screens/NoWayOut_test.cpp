// A screen whose GUI file lost the buttons that close it would hold the
// player until the window is closed: such a screen is not opened at all,
// and a line says which file lacks which button.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "QuestScreensFixture.h"
#include "core/ScreenCodes.h"
#include "progress/TChampionsScreen.h"
#include "progress/TContinueQuest.h"
#include "progress/TProfileManager.h"
#include "screens/TOptions.h"
#include "screens/TShowLevels.h"
#include "screens/TTutorial.h"
#include "util/Log.h"

namespace {

class NoWayOut : public quest_test::QuestScreensFixture {
 protected:
  // A GUI with a title and a button that does not close the screen.
  std::shared_ptr<TGui> guiWithoutWayOut() {
    guiFile("gfx/gui/broken/en/broken.gui", {{"TITLE", 100, 100, 300, 40}, {"HELP", 100, 200, 200, 60}});
    return CreateGui(::gameDir + "gfx/gui/broken/en/broken.gui");
  }
};

TEST_F(NoWayOut, ScreensWithoutTheirCloseButtonAreNotOpened) {
  struct Case {
    const char* name;
    const char* buttons;
    std::function<int(const std::shared_ptr<TGui>&)> open;
    int result;  // what the caller gets, as if the screen closed at once
  };
  TEkran caller;
  const Case cases[] = {
      {"tutorial", "OK",
       [&](const std::shared_ptr<TGui>& g) {
         TTutorial s;
         s.gui = g;
         return s.mainLoop(&caller, 1, 0);
       },
       0},
      {"champions", "OK",
       [](const std::shared_ptr<TGui>& g) {
         TChampionsScreen s;
         s.gui = g;
         return s.mainLoop();
       },
       0},
      {"level browser", "BACK or PLAY",
       [](const std::shared_ptr<TGui>& g) {
         TShowLevels s;
         s.gui = g;
         return s.mainLoop(3);
       },
       0},
      {"options", "OK or MENU or MAP or CREDITS",
       [&](const std::shared_ptr<TGui>& g) {
         TOptions s;
         s.gui = g;
         return s.mainLoop(&caller);
       },
       0},
      {"profile manager", "OK",
       [](const std::shared_ptr<TGui>& g) {
         TProfileManager s;
         s.gui = g;
         return s.mainLoop();
       },
       0},
      // Asked whether to resume or start anew, the saved quest goes on.
      {"continue-quest", "RESUME or NEW or MENU",
       [](const std::shared_ptr<TGui>& g) {
         TContinueQuest s;
         s.gui = g;
         return s.mainLoop();
       },
       screen::kContinueGame},
  };
  const auto gui = guiWithoutWayOut();
  for (const Case& c : cases) {
    const int before = hp().headlessGraphics().framesPresented();
    logs::LogCapture logged;
    const int result = c.open(gui);
    const std::string out = logged.take();
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(hp().headlessGraphics().framesPresented(), before) << c.name << " showed frames";
    EXPECT_EQ(out, std::string("The ") + c.name + " screen is not opened: its GUI file " + gui->myPath + " has no " +
                       c.buttons + " button to leave it by\n");
  }

  // Without any GUI at all it is the same.
  logs::LogCapture logged;
  TChampionsScreen bare;
  EXPECT_EQ(bare.mainLoop(), 0);
  EXPECT_EQ(logged.take(), "The champions screen is not opened: its GUI file (none) has no OK button to leave it by\n");
}

}  // namespace
