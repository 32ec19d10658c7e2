/*
 * Tests for TSettings. LoadSettings reads data/settings.txt, writes the defaults when it is
 * missing and falls back when values are out of range. SaveSettings writes at once, while
 * SaveSettingsAhead takes the values now and writes them before the next save or load. The volume
 * steps keep 0 to 10 and pass music volume to globalSnd as a fraction. initScreen and SwitchScreen
 * apply fullscreen to the headless display, and the setting follows what the display actually did.
 */
#include "core/Settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "platform/Files.h"
#include "support/GameFixture.h"
#include "util/Log.h"

namespace {

using Settings = testing_support::GameFixture;

TEST_F(Settings, FirstRunWritesTheDefaultsAndOpensFullScreen) {
  // The fixture starts with no settings file, which is the first-run case.
  ASSERT_EQ(platform::fileType(TSettings::settingsPath()), platform::FileType::None);
  settings().LoadSettings();
  EXPECT_EQ(platform::readText(dataPath + "/data/settings.txt").value_or(""),
            "settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n}\n\n");
  EXPECT_EQ(settings().fullscreen, 1);
  EXPECT_EQ(settings().soundVol, 5);
  EXPECT_EQ(settings().musicVol, 5);
  // Music step 5 becomes 0.5 on globalSnd, the step divided by 10.
  EXPECT_FLOAT_EQ(globalSnd->musicVol, 0.5f);

  settings().initScreen();
  EXPECT_TRUE(platform::gfx().fullscreen());
  EXPECT_EQ(settings().SCREEN_WIDTH, 1024);
  EXPECT_EQ(settings().SCREEN_HEIGHT, 768);
}

TEST_F(Settings, StoredValuesAreReadAndDamagedOnesFallBack) {
  // 8.7 is truncated to 8. A missing key reads 0 with nothing logged. Out-of-range values (3, 42,
  // -2) fall back to the defaults 1, 5, 5 with a log line. An unbalanced brace leaves every key
  // missing, so all three read 0, and it is logged.
  struct Case {
    const char* file;
    int fullscreen, sound, music;
    bool diagnostic;
  } cases[] = {
      {"settings {\n\tfullscreen = 0\n\tsoundVolume = 3\n\tmusicVolume = 8.7\n}\n", 0, 3, 8, false},
      {"settings {\n\tfullscreen = 0\n\tsoundVolume = 10\n}\n", 0, 10, 0, false},  // a missing key reads 0
      {"settings {\n\tfullscreen = 3\n\tsoundVolume = 42\n\tmusicVolume = -2\n}\n", 1, 5, 5, true},
      {"settings {\n\tfullscreen = 0\n", 0, 0, 0, true},  // unbalanced: every key missing
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::writeText(TSettings::settingsPath(), c.file));
    // A fresh TSettings per case keeps values from carrying over between cases.
    TSettings o;
    logs::LogCapture logged;
    o.LoadSettings();
    const std::string out = logged.take();
    EXPECT_EQ(o.fullscreen, c.fullscreen) << c.file;
    EXPECT_EQ(o.soundVol, c.sound) << c.file;
    EXPECT_EQ(o.musicVol, c.music) << c.file;
    EXPECT_EQ(!out.empty(), c.diagnostic) << out;
  }
}

TEST_F(Settings, WithoutAWritableFolderTheDefaultsStay) {
  // dataPath points below a folder that does not exist. Loading keeps the defaults and creates no
  // file there.
  dataPath = tempDir() + "/missing/deeper";
  TSettings o;
  o.LoadSettings();
  EXPECT_EQ(o.fullscreen, 1);
  EXPECT_EQ(o.soundVol, 5);
  EXPECT_EQ(o.musicVol, 5);
  EXPECT_EQ(platform::fileType(TSettings::settingsPath()), platform::FileType::None);
}

TEST_F(Settings, AWriteAheadComesBeforeTheNextSaveOrLoadAndAFailureIsToldOnce) {
  const auto stored = [] { return platform::readText(TSettings::settingsPath()).value_or(""); };
  TSettings o;
  o.soundVol = 3;
  // The write taken ahead with 3 goes out before SaveSettings writes 7, so the file ends with 7.
  o.SaveSettingsAhead();
  o.soundVol = 7;
  o.SaveSettings();
  EXPECT_NE(stored().find("soundVolume = 7\n"), std::string::npos) << stored();

  // Read back, the values are the ones written ahead.
  o.soundVol = 2;
  o.SaveSettingsAhead();
  o.soundVol = 9;
  // The values are taken when SaveSettingsAhead is called. The pending write stores 2 before the
  // load reads it back, even though soundVol was 9 at the time of the load.
  o.LoadSettings();
  EXPECT_EQ(o.soundVol, 2);
  EXPECT_NE(stored().find("soundVolume = 2\n"), std::string::npos) << stored();

  dataPath = tempDir() + "/missing/deeper";
  TSettings failing;
  logs::LogCapture logged;
  failing.SaveSettingsAhead();
  failing.LoadSettings();
  const std::string out = logged.take();
  // Both the pending write and the load fail to save, yet exactly one line is logged.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("Cannot save the settings"), std::string::npos) << out;
  EXPECT_EQ(platform::fileType(TSettings::settingsPath()), platform::FileType::None);
}

TEST_F(Settings, VolumeStepsStayWithinZeroToTen) {
  TSettings& o = settings();
  o.soundVol = 10;
  o.SoundVolUp();
  EXPECT_EQ(o.soundVol, 10);
  o.soundVol = 0;
  o.SoundVolDown();
  EXPECT_EQ(o.soundVol, 0);
  // CountSoundVol is soundVol divided by 10: 0 gives 0.0 and one step up gives 0.1.
  EXPECT_EQ(o.CountSoundVol(), 0.0f);
  o.SoundVolUp();
  EXPECT_FLOAT_EQ(o.CountSoundVol(), 0.1f);

  o.musicVol = 0;
  o.MusicVolDown();
  EXPECT_EQ(o.musicVol, 0);
  EXPECT_EQ(globalSnd->musicVol, 0.0f);
  o.musicVol = 9;
  o.MusicVolUp();
  o.MusicVolUp();
  EXPECT_EQ(o.musicVol, 10);
  EXPECT_FLOAT_EQ(globalSnd->musicVol, 1.0f);
}

TEST_F(Settings, SwitchingTheScreenReopensTheDisplayAndSaves) {
  TSettings& o = settings();
  o.fullscreen = 1;
  o.initScreen();
  const int opened = hp().headlessGraphics().displaysOpened();
  o.SwitchScreen();
  EXPECT_EQ(o.fullscreen, 0);
  EXPECT_FALSE(platform::gfx().fullscreen());
  // Switching reopens the display once and saves, so a new TSettings reads the new value back.
  EXPECT_EQ(hp().headlessGraphics().displaysOpened(), opened + 1);
  TSettings reread;
  reread.LoadSettings();
  EXPECT_EQ(reread.fullscreen, 0);

  o.SwitchScreen();
  EXPECT_EQ(o.fullscreen, 1);
  EXPECT_TRUE(platform::gfx().fullscreen());
}

// When the display refuses full screen, initScreen logs it and sets fullscreen to 0 so the setting
// matches the window.
TEST_F(Settings, TheSettingFollowsWhatTheDisplayReallyDid) {
  TSettings& o = settings();
  hp().headlessGraphics().refuseFullscreen(true);
  o.fullscreen = 1;
  logs::LogCapture logged;
  o.initScreen();
  EXPECT_EQ(logged.take(), "The display opened in a window; the setting follows it\n");
  EXPECT_EQ(o.fullscreen, 0);
  EXPECT_FALSE(platform::gfx().fullscreen());

  // Switching to full screen that the desktop refuses saves "windowed".
  logged.take();
  // Asking for full screen while it is refused leaves 0, and 0 is what gets saved.
  o.SwitchScreen();
  logged.take();
  EXPECT_EQ(o.fullscreen, 0);
  TSettings reread;
  reread.LoadSettings();
  EXPECT_EQ(reread.fullscreen, 0);

  hp().headlessGraphics().refuseFullscreen(false);
  o.SwitchScreen();
  EXPECT_EQ(o.fullscreen, 1);
  EXPECT_TRUE(platform::gfx().fullscreen());
}

TEST_F(Settings, AFailedSaveSaysSo) {
  settings().SaveSettings();
  const std::string before = *platform::readText(TSettings::settingsPath());
  settings().soundVol = 2;
  // With no file left to open, every save fails (for root too).
  struct rlimit old;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
  // dup returns the lowest free descriptor number. Closing it frees that number again, and using
  // it as the limit means no further descriptor can be opened.
  const int lowestFree = ::dup(0);
  ::close(lowestFree);
  struct rlimit none = old;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  logs::LogCapture logged;
  ::setrlimit(RLIMIT_NOFILE, &none);
  settings().SaveSettings();
  ::setrlimit(RLIMIT_NOFILE, &old);
  EXPECT_EQ(logged.take(), "Cannot save the settings to " + TSettings::settingsPath() + "\n");
  // The failed save leaves the earlier file untouched.
  EXPECT_EQ(platform::readText(TSettings::settingsPath()), before);
}

}  // namespace
