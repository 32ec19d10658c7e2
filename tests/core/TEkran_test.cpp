#include "core/TEkran.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/TDeltaTime.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "screens/TOptions.h"
#include "support/GameFixture.h"

namespace {

using testing_support::GameFixture;
namespace keys = platform::keys;

// A screen whose logic, click handling, loading and letting go the test
// supplies.
class ScriptedScreen : public TEkran {
 public:
  std::function<void(ScriptedScreen&)> logic;     // after the common update
  std::function<void(ScriptedScreen&)> handlers;  // the click test after the frame
  std::function<void()> loads;                    // what it loads as it opens
  std::function<void()> letsGo;                   // what it lets go as it closes
  int updates = 0;
  int draws = 0;

  using TEkran::_letGoWhileRunning;
  using TEkran::_loadWhileRunning;

  void prepare() {
    fade = dFade = 0;
    alpha = 0;
    dAlpha = 1;
    wynik = 0;
    _prepareDelta();
  }
  void update() override {
    updateGlobal();
    _updateAlpha();
    _updateFade();
    _updateGui();
    ++updates;
    if (logic) logic(*this);
  }
  void draw() override {
    ++draws;
    _drawGui();
    _drawFade();
  }
  void _handleClicks() override {
    if (handlers) handlers(*this);
  }
  int mainLoop() {
    prepare();
    return _runLoop();
  }
  // Opened over a running screen, as a panel is: in view at once, and
  // with no time of its own swallowed before its first frame.
  int runAsPanel() {
    fade = dFade = 0;
    alpha = dAlpha = 1;
    wynik = 0;
    return _runLoop();
  }
  // Ends the loop after this frame.
  void leave() { fade = dFade = 1; }

 protected:
  void _loadOnOpen() override {
    if (loads) loads();
  }
  void _letGoOnClose() override {
    if (letsGo) letsGo();
  }
};

class ScreenLoop : public GameFixture {
 protected:
  // How often the game has given memory back so far.
  int memoryGivenBack() { return hp().headlessGraphics().scratchReleases(); }
};

TEST_F(ScreenLoop, FadesLandExactlyAndTheLoopLeavesAboutTwentyFramesAfterTheHandler) {
  ScriptedScreen s;
  int leaveAt = -1;
  s.handlers = [&](ScriptedScreen& me) {
    if (me.updates == 30) {
      me.wynik = 4;
      me.dFade = 1;
      leaveAt = me.updates;
    }
  };
  EXPECT_EQ(s.mainLoop(), 4);
  EXPECT_EQ(s.fade, 1.0f);
  EXPECT_EQ(s.alpha, 1.0f);  // the GUI fade-in finished within those frames
  // 20 frames of 1/60 s each; the software pacing alternates 16 and 17 ms,
  // so the last step may spill into one more frame.
  const int framesAfter = s.updates - leaveAt;
  EXPECT_GE(framesAfter, 20);
  EXPECT_LE(framesAfter, 21);
  EXPECT_EQ(s.draws, s.updates);  // it kept drawing while fading out
}

TEST_F(ScreenLoop, SettingFadeAndTargetTogetherLeavesAtTheEndOfThatFrame) {
  ScriptedScreen s;
  s.handlers = [](ScriptedScreen& me) {
    if (me.updates == 3) {
      me.wynik = 2;
      me.fade = me.dFade = 1;
    }
  };
  EXPECT_EQ(s.mainLoop(), 2);
  EXPECT_EQ(s.updates, 3);
}

TEST_F(ScreenLoop, PrepareDeltaSwallowsALongLoad) {
  ScriptedScreen s;
  std::vector<float> deltas;
  s.logic = [&](ScriptedScreen& me) {
    deltas.push_back(delta);
    if (me.updates == 5) me.fade = me.dFade = 1;
  };
  updateDelta();
  hsys().delay(5000);  // loading pictures and sounds
  s.mainLoop();
  ASSERT_EQ(deltas.size(), 5u);
  for (float d : deltas) EXPECT_LE(d, 1.03f);
  EXPECT_GE(deltas.back(), 0.95f);

  // Without it the first frame would see the whole load.
  hsys().delay(5000);
  updateDelta();
  EXPECT_GT(delta, 250.0f);
}

TEST_F(ScreenLoop, FramesArePacedToSixtyPerSecond) {
  const int start = hsys().millisecs();
  for (int i = 0; i < 61; ++i) flipScreen();
  // The first frame starts the schedule; 60 more take exactly one second.
  EXPECT_EQ(hsys().millisecs() - start, 1000);

  // A late frame is not made up for: the schedule restarts from now.
  hsys().delay(500);
  const int late = hsys().millisecs();
  flipScreen();
  EXPECT_EQ(hsys().millisecs(), late);
  flipScreen();
  EXPECT_GE(hsys().millisecs() - late, 16);
  EXPECT_LE(hsys().millisecs() - late, 17);
  EXPECT_EQ(hp().headlessGraphics().framesPresented(), 63);
}

TEST_F(ScreenLoop, AltEnterTogglesFullScreenAndSavesWhileEnterAloneStaysWithTheScreen) {
  settings().fullscreen = 1;
  auto settingsText = [] { return platform::readText(TSettings::settingsPath()).value_or(""); };

  // Enter alone: nothing switches and the screen can still see the hit.
  hp().tapKey(keys::kEnter);
  updateGlobal();
  EXPECT_EQ(settings().fullscreen, 1);
  EXPECT_EQ(settingsText(), "");
  EXPECT_EQ(platform::input().keyHit(keys::kEnter), 1);

  // With either Alt key held, Enter switches and the settings are saved.
  for (int alt : {keys::kLeftAlt, keys::kRightAlt}) {
    const int before = settings().fullscreen;
    hp().pressKey(alt);
    hp().tapKey(keys::kEnter);
    updateGlobal();
    hp().releaseKey(alt);
    EXPECT_EQ(settings().fullscreen, 1 - before);
    EXPECT_EQ(platform::gfx().fullscreen(), settings().fullscreen == 1);
    EXPECT_NE(settingsText().find("fullscreen = " + std::to_string(1 - before) + "\n"), std::string::npos);
    EXPECT_EQ(platform::input().keyHit(keys::kEnter), 0);  // consumed
  }
}

TEST_F(ScreenLoop, QuitKeysAndWindowClose) {
  // Alt+F4 with the right Alt does nothing.
  hp().pressKey(keys::kRightAlt);
  hp().tapKey(keys::kF4);
  EXPECT_NO_THROW(updateGlobal());
  hp().releaseKey(keys::kRightAlt);

  // With the left Alt it saves what Exit saves and ends the process.
  hp().pressKey(keys::kLeftAlt);
  hp().tapKey(keys::kF4);
  EXPECT_THROW(updateGlobal(), platform::ProcessEnded);
  hp().releaseKey(keys::kLeftAlt);
  EXPECT_EQ(platform::fileType(TSettings::settingsPath()), platform::FileType::File);

  hp().requestTerminate();
  EXPECT_THROW(updateGlobal(), platform::ProcessEnded);
}

TEST_F(ScreenLoop, SuspensionFreezesTheScreenAndShowsThePauseTextCentred) {
  pauseFont = GetFont(gameDir + "gfx/fonts/font1.ttf", 40);
  pauseText = "PAUSED";
  ScriptedScreen s;
  int updatesWhileSuspended = -1;
  float fadeWhenSuspended = -1;
  bool sawPauseFrame = false;
  s.logic = [&](ScriptedScreen& me) {
    if (me.updates == 10) {
      me.dFade = 1;  // a fade in progress must freeze too
      hp().setSuspended(true);
      fadeWhenSuspended = me.fade;
      hsys().atPoll(hsys().pollCount() + 50, [&] { updatesWhileSuspended = me.updates; });
      hsys().atPoll(hsys().pollCount() + 60, [&] { hp().setSuspended(false); });
    }
    if (me.updates == 11) {
      // The frame shown last is the pause screen: text in the middle only.
      const auto f = frame();
      int lit = 0, minX = 1024, maxX = -1, minY = 768, maxY = -1;
      for (int y = 0; y < 768; y += 2)
        for (int x = 0; x < 1024; x += 2) {
          auto p = testing_support::pixelAt(f, x, y);
          if (p.r + p.g + p.b > 300) {
            ++lit;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
          }
        }
      sawPauseFrame = lit > 20 && std::abs((minX + maxX) / 2 - 512) <= 6 && std::abs((minY + maxY) / 2 - 384) <= 24;
      EXPECT_TRUE(sawPauseFrame) << lit << " lit, x " << minX << ".." << maxX << ", y " << minY << ".." << maxY;
      // Sixty paused frames went by, yet the fade moved by one frame's step at most.
      EXPECT_NEAR(me.fade, fadeWhenSuspended, 0.06f);
    }
  };
  s.handlers = [](ScriptedScreen& me) {
    if (me.updates == 12) me.fade = me.dFade = 1;
  };
  s.mainLoop();
  EXPECT_EQ(updatesWhileSuspended, 10);
  EXPECT_TRUE(sawPauseFrame);
}

TEST_F(ScreenLoop, ClosingTheWindowWhileSuspendedEndsTheProcess) {
  hp().setSuspended(true);
  hsys().atPoll(hsys().pollCount() + 5, [&] { hp().requestTerminate(); });
  EXPECT_THROW(updateGlobal(), platform::ProcessEnded);
}

TEST_F(ScreenLoop, OverlayCoversTheFrameWithItsOpacity) {
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setAlpha(1);
  g.drawRect(0, 0, 1024, 768);
  TEkran s;
  s.fade = 0.5f;
  s._drawFade();
  const auto p = framePixel(700, 500);
  EXPECT_TRUE(testing_support::near(p, {128, 128, 128, 255}, 2)) << p;
  EXPECT_EQ(g.colorR(), 255);
  EXPECT_EQ(g.colorB(), 255);
  EXPECT_EQ(g.alpha(), 0.5f);
}

TEST_F(ScreenLoop, WhatAPanelLoadsAndLetsGoAtItsOpeningAndClosingIsOffTheClock) {
  ScriptedScreen screen, panel;
  panel.loads = [this] { hsys().delay(3000); };   // its pictures, as they load
  panel.letsGo = [this] { hsys().delay(2000); };  // and as they go
  std::vector<float> screenDeltas, panelDeltas;
  screen.logic = [&](ScriptedScreen& me) {
    screenDeltas.push_back(delta);
    if (me.updates == 8) me.leave();
  };
  // Opened by a click, after the frame was shown, as the game's panels are.
  screen.handlers = [&](ScriptedScreen& me) {
    if (me.updates == 4) panel.runAsPanel();
  };
  panel.logic = [&](ScriptedScreen& me) {
    panelDeltas.push_back(delta);
    if (me.updates == 3) me.leave();
  };
  const int start = hsys().millisecs();
  screen.mainLoop();
  // The loading and the letting go took their time...
  EXPECT_GE(hsys().millisecs() - start, 5000);
  // ...yet neither the panel's first frame nor the frame of the screen
  // under it that follows the panel saw it as one huge step.
  ASSERT_EQ(panelDeltas.size(), 3u);
  ASSERT_EQ(screenDeltas.size(), 8u);
  for (float d : panelDeltas) EXPECT_LE(d, 1.03f);
  for (float d : screenDeltas) EXPECT_LE(d, 1.03f);
  EXPECT_GE(panelDeltas.front(), 0.95f);
  EXPECT_GE(screenDeltas[4], 0.95f);
}

TEST_F(ScreenLoop, MemoryGoesBackOncePerScreenChangeAroundWhatTheScreensLoadAndLetGo) {
  const int before = memoryGivenBack();
  ScriptedScreen screen, panel, next;
  // The panel opens over the screen: what the screen left free goes back
  // before the panel loads; as it closes, the memory goes back after it
  // has let go.
  int atPanelLoad = -1, inPanel = -1, atPanelLetGo = -1, afterPanel = -1;
  panel.loads = [&] { atPanelLoad = memoryGivenBack() - before; };
  panel.letsGo = [&] { atPanelLetGo = memoryGivenBack() - before; };
  panel.logic = [&](ScriptedScreen& me) {
    inPanel = memoryGivenBack() - before;
    if (me.updates == 2) me.leave();
  };
  screen.handlers = [&](ScriptedScreen& me) {
    if (me.updates == 2) panel.runAsPanel();
    if (me.updates == 3) afterPanel = memoryGivenBack() - before;
    if (me.updates == 4) me.leave();
  };
  // The next screen follows the first, with nothing under it: the first
  // gave the memory back as it closed, which is all that change needs.
  int atNextLoad = -1;
  next.loads = [&] { atNextLoad = memoryGivenBack() - before; };
  next.handlers = [](ScriptedScreen& me) { me.leave(); };

  screen.mainLoop();
  EXPECT_EQ(atPanelLoad, 1);
  EXPECT_EQ(inPanel, 1);
  EXPECT_EQ(atPanelLetGo, 1);
  EXPECT_EQ(afterPanel, 2);
  EXPECT_EQ(memoryGivenBack() - before, 3);
  next.mainLoop();
  EXPECT_EQ(atNextLoad, 3);
  EXPECT_EQ(memoryGivenBack() - before, 4);
}

TEST_F(ScreenLoop, AScreenWithNothingOfItsOwnToLoadStillGivesMemoryBackAsItCloses) {
  const int before = memoryGivenBack();
  TEkran plain;
  plain.fade = plain.dFade = 1;  // one frame
  EXPECT_EQ(plain._runLoop(), 0);
  EXPECT_EQ(memoryGivenBack() - before, 1);
  EXPECT_TRUE(TEkran::running().empty());
}

TEST_F(ScreenLoop, ChangesWhileAScreenRunsAreOffTheClockAndLettingGoGivesMemoryBack) {
  const struct {
    const char* what;
    bool letsGo;
  } cases[] = {{"loading", false}, {"letting go", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedScreen screen;
    std::vector<float> deltas;
    int givenBack = -1;
    screen.logic = [&](ScriptedScreen& me) {
      deltas.push_back(delta);
      if (me.updates != 3) return;
      const int before = memoryGivenBack();
      const auto slide = [this] { hsys().delay(1500); };  // the story's next slide
      if (c.letsGo)
        me._letGoWhileRunning(slide);
      else
        me._loadWhileRunning(slide);
      givenBack = memoryGivenBack() - before;
    };
    screen.handlers = [](ScriptedScreen& me) {
      if (me.updates == 5) me.leave();
    };
    screen.mainLoop();
    EXPECT_EQ(givenBack, c.letsGo ? 1 : 0);
    ASSERT_EQ(deltas.size(), 5u);
    for (float d : deltas) EXPECT_LE(d, 1.03f);
  }
}

TEST_F(ScreenLoop, TheProcessEndingInsideALoopLetsNothingGo) {
  ScriptedScreen screen;
  bool letGo = false;
  screen.letsGo = [&] { letGo = true; };
  screen.logic = [this](ScriptedScreen& me) {
    if (me.updates == 2) hp().requestTerminate();
  };
  const int before = memoryGivenBack();
  EXPECT_THROW(screen.mainLoop(), platform::ProcessEnded);
  EXPECT_FALSE(letGo);
  EXPECT_EQ(memoryGivenBack(), before);
  // Whoever catches the end still sees where it happened.
  ASSERT_EQ(TEkran::running().size(), 1u);
  EXPECT_EQ(TEkran::innermost(), &screen);
  TEkran::clearRunning();
}

}  // namespace
