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

// A screen whose logic and click handling the test supplies.
class ScriptedScreen : public TEkran {
 public:
  std::function<void(ScriptedScreen&)> logic;     // after the common update
  std::function<void(ScriptedScreen&)> handlers;  // the click test after the frame
  int updates = 0;
  int draws = 0;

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
};

using ScreenLoop = GameFixture;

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

  // With the left Alt it ends the process without saving.
  hp().pressKey(keys::kLeftAlt);
  hp().tapKey(keys::kF4);
  EXPECT_THROW(updateGlobal(), platform::ProcessEnded);
  hp().releaseKey(keys::kLeftAlt);
  EXPECT_EQ(platform::fileType(TSettings::settingsPath()), platform::FileType::None);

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

}  // namespace
