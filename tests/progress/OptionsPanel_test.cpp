#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "core/Settings.h"
#include "gui/ImageFont.h"
#include "gui/TGui.h"
#include "gui/TGuiObject.h"
#include "platform/Files.h"
#include "screens/TOptions.h"
#include "support/GameFixture.h"

namespace {

// A screen that opens the panel, as the game screen does.
class CallerScreen : public TEkran {
 public:
  void draw() override { ++draws; }
  int draws = 0;
};

class OptionsPanelTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    optionsScreen->setup();
    ASSERT_TRUE(optionsScreen->gui);
    // The panel picture is loaded when the panel opens.
    ASSERT_EQ(optionsScreen->panel.img(), nullptr);
    // The caller's loop has been running: frames are one 60th apart.
    optionsScreen->_prepareDelta();
  }

  TGuiObject& object(const char* id) {
    TGuiObject* o = optionsScreen->gui->GetObject(id);
    EXPECT_NE(o, nullptr) << id;
    return *o;
  }

  // Runs the panel; `act` is called once per frame with the frame number
  // (from 1) until it returns true, and then never again.
  int run(std::function<bool(int)> act) {
    int frame = 0;
    bool done = false;
    hsys().onPoll([&](int) {
      ++frame;
      if (!done) done = act(frame);
    });
    return optionsScreen->mainLoop(&caller);
  }

  // Moves the mouse onto a button and clicks it (press and release).
  void click(const char* id) {
    TGuiObject& o = object(id);
    hp().setMouse(o.dim.x + o.dim.w / 2, o.dim.y + o.dim.h / 2);
    hp().clickMouse(1);
  }

  // Clicks OK once the panel is fully up, after clicking `ids` in turn.
  int runClicking(std::vector<const char*> ids, const char* last = "OK") {
    std::size_t next = 0;
    int wait = 0;
    return run([&](int) {
      if (optionsScreen->showPer < 1.0f) return false;
      if (++wait % 3 != 0) return false;  // leave the GUI a frame to see each release
      if (next < ids.size()) {
        click(ids[next++]);
        return false;
      }
      click(last);
      return true;
    });
  }

  CallerScreen caller;
};

TEST_F(OptionsPanelTest, SlidesUpInTwentyFramesAndDownAfterOk) {
  int fullyUpAt = 0;
  int okAt = 0;
  bool heldWhenUp = false;
  const int result = run([&](int frame) {
    if (optionsScreen->showPer == 1.0f && fullyUpAt == 0) {
      fullyUpAt = frame;
      heldWhenUp = optionsScreen->panel.img() != nullptr;
    }
    if (fullyUpAt && frame == fullyUpAt + 5) {
      okAt = frame;
      click("OK");
      return true;
    }
    return false;
  });
  EXPECT_EQ(result, 0);
  // Twenty frames of slide, after the opening frame (no time has passed yet)
  // and seen at the poll of the frame after.
  EXPECT_NEAR(fullyUpAt, 22, 1);
  EXPECT_EQ(optionsScreen->showPer, 0.0f);
  EXPECT_EQ(optionsScreen->fade, 0.0f);  // OK slides the panel away without a black fade
  EXPECT_GT(caller.draws, okAt);         // the caller stays visible underneath
  // The picture is held while the panel is open, and only then.
  EXPECT_TRUE(heldWhenUp);
  EXPECT_EQ(optionsScreen->panel.img(), nullptr);
  // Entering and leaving both save the settings.
  EXPECT_EQ(platform::fileType(TSettings::settingsPath()), platform::FileType::File);
}

TEST_F(OptionsPanelTest, VolumeStepsStayWithinZeroToTen) {
  settings().soundVol = 9;
  settings().musicVol = 1;
  runClicking({"SOUNDPLUS", "SOUNDPLUS", "SOUNDPLUS", "MUSICMINUS", "MUSICMINUS"});
  EXPECT_EQ(settings().soundVol, 10);
  EXPECT_EQ(settings().musicVol, 0);

  runClicking({"SOUNDMINUS", "MUSICPLUS", "MUSICPLUS"});
  EXPECT_EQ(settings().soundVol, 9);
  EXPECT_EQ(settings().musicVol, 2);
}

TEST_F(OptionsPanelTest, TheCheckBoxShowsAndSwitchesTheDisplayMode) {
  settings().fullscreen = 1;
  settings().initScreen();
  runClicking({"FULLSCREEN_ON"});
  EXPECT_EQ(settings().fullscreen, 0);
  EXPECT_FALSE(platform::gfx().fullscreen());
  EXPECT_EQ(object("FULLSCREEN_OFF").visible, 1);
  EXPECT_EQ(object("FULLSCREEN_ON").visible, 0);

  runClicking({"FULLSCREEN_OFF"});
  EXPECT_EQ(settings().fullscreen, 1);
  EXPECT_TRUE(platform::gfx().fullscreen());
}

TEST_F(OptionsPanelTest, MenuLeavesForTheMainMenuThroughABlackFade) {
  int result = runClicking({}, "MENU");
  EXPECT_EQ(result, screen::kMainMenu);
  EXPECT_EQ(optionsScreen->fade, 1.0f);
  EXPECT_EQ(optionsScreen->dFade, 1.0f);
}

TEST_F(OptionsPanelTest, ButtonsOfScreensTheGameLacksStayHiddenAndDead) {
  // Opened from a game screen: the main menu button is there (credits,
  // which share its place, belong to the main menu's visit); the map and
  // help screens do not exist in this test, so their buttons are hidden and
  // a click where they would be does nothing.
  const int result = runClicking({"MAP", "HELP"});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(object("MENU").visible, 1);
  EXPECT_EQ(object("MENU").active, 1);
  for (const char* id : {"MAP", "HELP", "CREDITS"}) {
    EXPECT_EQ(object(id).visible, 0) << id;
    EXPECT_EQ(object(id).active, 0) << id;
  }
}

namespace {

struct Drawn {
  std::string text;
  float y;
};
std::vector<Drawn>* recording = nullptr;
void record(const std::string& text, float, float y) {
  if (recording) recording->push_back({text, y});
}

}  // namespace

TEST_F(OptionsPanelTest, EachVolumeIsNamedAboveItsBarBeforeTheBarsAreDrawn) {
  std::vector<Drawn> frame;
  int recorded = 0;
  SetDrawnTextObserver(record);
  run([&](int) {
    // One whole frame with the panel up, then OK.
    if (optionsScreen->showPer < 1.0f) return false;
    if (recorded++ == 0) {
      recording = &frame;
      return false;
    }
    recording = nullptr;
    click("OK");
    return true;
  });
  SetDrawnTextObserver(nullptr);
  const auto at = [&](const std::string& text) {
    for (std::size_t i = 0; i < frame.size(); ++i)
      if (frame[i].text == text) return i;
    ADD_FAILURE() << text << " was not drawn";
    return frame.size();
  };
  SetImageFont(optionsScreen->font1);
  const std::size_t firstButton = at("OK");
  for (auto [label, bar] : {std::pair{optionsScreen->txtSound, "SOUNDBAR"}, {optionsScreen->txtMusic, "MUSICBAR"}}) {
    const std::size_t i = at(label);
    if (i == frame.size()) continue;
    // The letters stand on a line above the frame of the bar.
    EXPECT_LT(frame[i].y + static_cast<float>(TextAscent()), object(bar).dim.y) << label;
    // The panel's words go down with the panel, under everything on it.
    EXPECT_LT(i, firstButton) << label;
  }
}

TEST_F(OptionsPanelTest, EverythingOnThePanelRidesWithIt) {
  optionsScreen->showPer = 0;
  EXPECT_EQ(optionsScreen->CountY(), optionsScreen->_panelHeight());
  optionsScreen->showPer = 1;
  EXPECT_EQ(optionsScreen->CountY(), 0.0f);
  optionsScreen->showPer = 0.5f;
  EXPECT_NEAR(optionsScreen->CountY(), optionsScreen->_panelHeight() * (1 - 0.70710678f), 0.01f);
}

}  // namespace
