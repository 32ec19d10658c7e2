/*
 * Tests the headless platform that the fixture installs as platform::current(). Its clock advances
 * only through delays. Its input is fed by calls on hp() and read back through platform::input().
 * A script can act from poll hooks while a game-style loop blocks, and a poll limit turns a stuck
 * loop into an exception. Ending the process throws ProcessEnded rather than exiting, and message
 * boxes are recorded instead of shown. One test checks that a seed plus drawing calls gives
 * byte-identical frames, and another swaps the audio backend.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Keys.h"
#include "platform/NullAudio.h"
#include "platform/Random.h"
#include "support/HeadlessPlatformFixture.h"
#include "util/Log.h"

namespace {

namespace keys = platform::keys;

// Uses the fixture unchanged; it gives hp(), hsys(), tempDir() and kSeed.
class HeadlessPlatformTest : public testing_support::HeadlessPlatformFixture {};

TEST_F(HeadlessPlatformTest, FixtureGivesAFreshRepeatableWorld) {
  EXPECT_EQ(&platform::current(), &hp());
  // User data goes to the test's temporary folder.
  EXPECT_EQ(platform::sys().userDataRoot(), tempDir());
  EXPECT_EQ(platform::fileType(tempDir()), platform::FileType::Folder);
  EXPECT_EQ(platform::currentFolder(), platform::absolutePath(MARROWSTONE_BIN_DIR));
  platform::Random seeded(kSeed);
  // The fixture seeds the generator with kSeed, so its first value equals the first value of a
  // fresh Random with that seed.
  EXPECT_EQ(platform::rng().next(), seeded.next());
}

TEST_F(HeadlessPlatformTest, ClockMovesOnlyWhenTheGameWaits) {
  auto& sys = platform::sys();
  EXPECT_EQ(sys.millisecs(), platform::HeadlessSystem::kStartMillisecs);
  sys.pollEvents();
  platform::gfx().present();
  // Neither polling nor presenting moves the clock: it still reads 1000.
  EXPECT_EQ(sys.millisecs(), 1000);
  sys.delay(16);
  sys.delay(17);
  sys.delay(-5);
  // 16 + 17 = 33 ms after 1000. The negative delay adds nothing.
  EXPECT_EQ(sys.millisecs(), 1033);
}

// A miniature screen loop, like the game's: poll, update, draw, present and
// wait; leaves when Escape is hit.
int runLoop(platform::HeadlessPlatform& hp, int maxFrames) {
  auto& sys = platform::sys();
  for (int frame = 1; frame <= maxFrames; ++frame) {
    sys.pollEvents();
    // Checked right after the poll, so a key tapped by a poll hook is seen in the same frame.
    // Returns the frame number where Escape was seen, or -1 if it never was.
    if (platform::input().keyHit(keys::kEscape)) return frame;
    platform::gfx().cls();
    platform::gfx().present();
    sys.delay(16);
  }
  return -1;
}

TEST_F(HeadlessPlatformTest, ScriptActsWhileABlockingLoopRuns) {
  std::vector<int> seen;
  hsys().onPoll([&](int n) { seen.push_back(n); });
  // The hook runs on the fifth poll, so the loop returns 5.
  hsys().atPoll(5, [&] { hp().tapKey(keys::kEscape); });
  EXPECT_EQ(runLoop(hp(), 100), 5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(hp().pollCount(), 5);
  // Frame 5 returns before drawing, so only 4 frames were presented.
  EXPECT_EQ(hp().headlessGraphics().framesPresented(), 4);
  // 4 delays of 16 ms: 1064.
  EXPECT_EQ(platform::sys().millisecs(), 1000 + 4 * 16);
}

TEST_F(HeadlessPlatformTest, StuckLoopFailsInsteadOfHanging) {
  // Without Escape the loop would run 1000 frames. Past 50 polls it throws instead.
  hsys().setPollLimit(50);
  EXPECT_THROW(runLoop(hp(), 1000), platform::PollLimitReached);
}

TEST_F(HeadlessPlatformTest, HooksMayClearThemselves) {
  hsys().onPoll([&](int n) {
    // Clearing every hook from inside a hook must be safe while the hooks are being run.
    if (n == 2) hsys().clearPollHooks();
  });
  hsys().onPoll([&](int) {});
  for (int i = 0; i < 4; ++i) platform::sys().pollEvents();
  // Polls are still counted after the hooks are gone.
  EXPECT_EQ(hp().pollCount(), 4);
}

TEST_F(HeadlessPlatformTest, MouseHitsAreCountedUntilAsked) {
  auto& in = platform::input();
  hp().setMouse(300.5f, 200);
  hp().clickMouse(1);
  // A click presses and releases, so it counts as a hit but leaves the button up.
  hp().clickMouse(1);
  hp().pressMouse(2);
  EXPECT_EQ(in.mouseX(), 300.5f);
  EXPECT_EQ(in.mouseY(), 200);
  EXPECT_EQ(in.mouseHit(1), 2);
  // Reading the hits resets the count.
  EXPECT_EQ(in.mouseHit(1), 0);
  EXPECT_FALSE(in.mouseDown(1));
  EXPECT_TRUE(in.mouseDown(2));
  EXPECT_EQ(in.mouseHit(3), 0);
  hp().moveWheel(3);
  hp().moveWheel(-1);
  // Wheel moves add up: 3 - 1 = 2.
  EXPECT_EQ(in.mouseZ(), 2);
  // Flushing drops counted hits but not the held state.
  in.flushMouse();
  EXPECT_EQ(in.mouseHit(2), 0);
  EXPECT_TRUE(in.mouseDown(2)) << "the button is still held";
  // Button numbers outside the known ones give no hits and are never down.
  EXPECT_EQ(in.mouseHit(0), 0);
  EXPECT_EQ(in.mouseHit(4), 0);
  EXPECT_FALSE(in.mouseDown(-1));
}

TEST_F(HeadlessPlatformTest, KeysAndModifiers) {
  auto& in = platform::input();
  hp().pressKey(keys::kRightAlt);
  hp().tapKey(keys::kEnter);
  EXPECT_TRUE(in.keyDown(keys::kRightAlt));
  // A held right Alt also reports the generic Alt code, but not the left one.
  EXPECT_TRUE(in.keyDown(keys::kAlt));
  EXPECT_FALSE(in.keyDown(keys::kLeftAlt));
  EXPECT_FALSE(in.keyDown(keys::kEnter));
  // A tap counts one hit and leaves the key up.
  EXPECT_EQ(in.keyHit(keys::kEnter), 1);
  EXPECT_EQ(in.keyHit(keys::kEnter), 0);

  // The generic code stays held while either side is.
  hp().pressKey(keys::kLeftAlt);
  hp().releaseKey(keys::kRightAlt);
  EXPECT_TRUE(in.keyDown(keys::kAlt));
  hp().releaseKey(keys::kLeftAlt);
  EXPECT_FALSE(in.keyDown(keys::kAlt));

  hp().tapKey('A');
  hp().tapKey('A');
  hp().pressKey(keys::kLeftShift);
  // Flushing drops hits, not held keys.
  in.flushKeys();
  EXPECT_EQ(in.keyHit('A'), 0);
  EXPECT_TRUE(in.keyDown(keys::kShift)) << "a held key stays held";
  // Key codes outside the table give no hits and are never down.
  EXPECT_EQ(in.keyHit(-1), 0);
  EXPECT_EQ(in.keyHit(keys::kKeyCount), 0);
  EXPECT_FALSE(in.keyDown(1000));
}

TEST_F(HeadlessPlatformTest, TypedCharactersQueueInOrder) {
  auto& in = platform::input();
  hp().typeText("J\u00F6\u0416\U0001F600");
  hp().tapKey(keys::kBackspace);
  hp().tapKey(keys::kEnter);
  hp().tapKey('Q');  // letter keys type through text input, not by themselves
  hp().tapKey(keys::kEscape);
  // Backspace, Enter and Escape enter the character queue as 8, 13 and 27, after the typed text
  // and in the order they came.
  const std::u32string expected = {U'J', 0xF6, 0x416, 0x1F600, 8, 13, 27};
  std::u32string got;
  while (char32_t c = in.getChar()) got += c;
  EXPECT_EQ(got, expected);

  hp().typeText("abc");
  in.flushKeys();
  // flushKeys empties the character queue too.
  EXPECT_EQ(in.getChar(), 0u);
}

TEST_F(HeadlessPlatformTest, WindowStateAndProcessEnd) {
  auto& sys = platform::sys();
  EXPECT_FALSE(sys.suspended());
  hp().setSuspended(true);
  EXPECT_TRUE(sys.suspended());
  hp().setSuspended(false);
  EXPECT_FALSE(sys.terminateRequested());
  hp().requestTerminate();
  EXPECT_TRUE(sys.terminateRequested());

  try {
    // Throws ProcessEnded carrying the code instead of exiting, so the test can go on.
    sys.endProcess(3);
    FAIL() << "endProcess returned";
  } catch (const platform::ProcessEnded& e) {
    EXPECT_EQ(e.code, 3);
  }
  EXPECT_EQ(hsys().endCode(), 3);
}

TEST_F(HeadlessPlatformTest, MessageBoxesAreRecordedAwayFromStandardOutput) {
  logs::LogCapture logged;
  platform::sys().messageBox("Cannot find gfx/chips/1.png");
  // Nothing reaches the log; the text only goes to the recorded list.
  EXPECT_EQ(logged.take(), "");
  ASSERT_EQ(hsys().messageBoxes().size(), 1u);
  EXPECT_EQ(hsys().messageBoxes()[0], "Cannot find gfx/chips/1.png");
}

TEST_F(HeadlessPlatformTest, DisplayModeIsRecordedAndTheFrameStaysLogical) {
  auto& g = platform::gfx();
  EXPECT_TRUE(g.openDisplay(1024, 768, true));
  EXPECT_TRUE(g.fullscreen());
  EXPECT_TRUE(g.openDisplay(800, 600, false));
  EXPECT_FALSE(g.fullscreen());
  EXPECT_EQ(hp().headlessGraphics().displaysOpened(), 2);
  g.setTitle("Marrowstone");
  EXPECT_EQ(hp().headlessGraphics().title(), "Marrowstone");
  // The frame keeps its 1024 by 768 size even after an 800 by 600 display is opened.
  const platform::PixelBuffer f = g.readFrame();
  EXPECT_EQ(f.width, 1024);
  EXPECT_EQ(f.height, 768);
}

TEST_F(HeadlessPlatformTest, SameSeedAndScriptDrawTheSameFrames) {
  // Random sprites with random blending: two runs from one seed match to
  // the byte.
  auto run = [&] {
    // Reseeding at the start of each run makes both runs draw the same random values.
    platform::rng().seed(777);
    auto& g = platform::gfx();
    auto img = g.createImage(testing_support::solidPixels(16, 16, {200, 120, 40, 160}), platform::kImageFiltered);
    img->midHandle();
    g.cls();
    for (int i = 0; i < 200; ++i) {
      g.setBlend(platform::Rand(0, 1) ? platform::Blend::Light : platform::Blend::Alpha);
      g.setRotation(static_cast<float>(platform::Rnd(0, 360)));
      const float s = static_cast<float>(platform::Rnd(0.5, 2.0));
      g.setScale(s, s);
      g.setAlpha(static_cast<float>(platform::Rnd(0.1, 1.0)));
      g.drawImage(*img, static_cast<float>(platform::Rnd(0, 1024)), static_cast<float>(platform::Rnd(0, 768)));
    }
    // Plain drawing state is set back, so the second run starts as the first did.
    g.setBlend(platform::Blend::Alpha);
    g.setRotation(0);
    g.setScale(1, 1);
    g.setAlpha(1);
    return g.readFrame().rgba;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(HeadlessPlatformTest, AudioCanBeReplaced) {
  struct CountingAudio : platform::NullAudio {
    int loads = 0;
    // Counts each load, then passes it on to the null backend.
    platform::SoundPtr loadSound(const std::string& path, bool loop) override {
      ++loads;
      return NullAudio::loadSound(path, loop);
    }
  };
  auto audio = std::make_unique<CountingAudio>();
  // The pointer is taken before ownership moves into the platform, so the count can still be read
  // afterwards.
  CountingAudio* raw = audio.get();
  hp().setAudio(std::move(audio));
  platform::audio().loadSound("nothing.ogg", false);
  EXPECT_EQ(raw->loads, 1);
  // After a reset with null, audio() still answers, and loadSound returns no sound.
  hp().setAudio(nullptr);
  EXPECT_FALSE(platform::audio().loadSound("nothing.ogg", false));
}

}  // namespace
