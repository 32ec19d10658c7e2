/*
 * Tests the game's sound manager, globalSnd, on top of the headless ClockedAudio, so time moves
 * only by hsys().delay and starts can be counted with cuedCount. SetUp points the global gameDir
 * at a temp folder holding short WAVs. Each test writes a globalSnd.txt list with soundList before
 * calling setup(), which loads effects but leaves music to load on demand. frame() mimics one game
 * frame: 16 ms pass, then update() advances the cross-fade by 0.03 times delta. Effects get six
 * channel slots each; music uses a new and an old channel for the cross-fade.
 */
#include "audio/TGlobalSnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "audio/TestSounds.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/TMouse.h"
#include "gui/TGui.h"
#include "gui/TGuiObject.h"
#include "platform/ClockedAudio.h"
#include "platform/Files.h"
#include "screens/TOptions.h"
#include "support/GameFixture.h"

namespace {

using platform::ClockedAudio;
using platform::ClockedChannel;

// A sound list in the game's own format: "id:file" pairs, musics with a loop flag.
struct ListEntry {
  std::string id;
  std::string url;
  // loop is written only for musics and vol only for sounds, and vol only when it is not zero.
  int loop = 0;
  float vol = 0.0f;
};

// Builds the list text: the counts first, then music1..N and snd1..N blocks numbered from 1. For
// example, one looping theme gives a music1 block with id "theme", loop = 1 and its url.
std::string soundList(const std::vector<ListEntry>& musics, const std::vector<ListEntry>& sounds) {
  std::string t = "globalSnd {\n\tmusics = " + std::to_string(musics.size()) +
                  "\n\tsounds = " + std::to_string(sounds.size()) + "\n";
  for (size_t i = 0; i < musics.size(); ++i)
    t += "\tmusic" + std::to_string(i + 1) + " {\n\t\tid = \"" + musics[i].id +
         "\"\n\t\tloop = " + std::to_string(musics[i].loop) + "\n\t\turl = \"" + musics[i].url + "\"\n\t}\n\n";
  for (size_t i = 0; i < sounds.size(); ++i) {
    t += "\tsnd" + std::to_string(i + 1) + " {\n\t\tid = \"" + sounds[i].id + "\"\n\t\turl = \"" + sounds[i].url +
         "\"\n";
    if (sounds[i].vol != 0.0f) t += "\t\tvol = " + std::to_string(sounds[i].vol) + "\n";
    t += "\t}\n\n";
  }
  return t + "}\n\n";
}

class SoundManagerTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // If the base fixture failed, stop before gameDir is swapped or any files are written.
    if (HasFatalFailure()) return;
    savedGameDir_ = gameDir;
    // gameDir is a global; everything the manager loads is looked up under this temp folder until
    // TearDown puts the old value back.
    gameDir = tempDir() + "/game/";
    std::filesystem::create_directories(gameDir + "data");
    std::filesystem::create_directories(gameDir + "sfx");
    std::filesystem::create_directories(gameDir + "music");
    testing_support::writeWav(gameDir + "sfx/pop.wav", 200);
    testing_support::writeWav(gameDir + "music/theme.wav", 3000, 2);
    testing_support::writeWav(gameDir + "music/other.wav", 3000, 2);
    testing_support::writeWav(gameDir + "music/fanfare.wav", 1500, 2);
    // The clock starts well past zero, as a real one would.
    hsys().delay(10000);
    // With delta 1 each update is one whole fade step of 0.03.
    delta = 1.0f;
    // Step 10 acts as a factor of 1, so the expected levels below carry only the fade and
    // per-sound factors.
    settings().soundVol = 10;
    settings().musicVol = 10;
  }

  void TearDown() override {
    gameDir = savedGameDir_;
    GameFixture::TearDown();
  }

  void writeList(const std::vector<ListEntry>& musics, const std::vector<ListEntry>& sounds) {
    std::ofstream(gameDir + "data/globalSnd.txt") << soundList(musics, sounds);
  }

  // The usual list: three musics (two looping), one effect.
  void setupStandard() {
    writeList({{"theme", "music/theme.wav", 1}, {"other", "music/other.wav", 1}, {"win", "music/fanfare.wav", 0}},
              {{"button", "sfx/pop.wav"}, {"pop", "sfx/pop.wav"}});
    globalSnd->setup();
  }

  // dynamic_cast on a reference throws std::bad_cast if the platform audio is not a ClockedAudio.
  ClockedAudio& audio() { return dynamic_cast<ClockedAudio&>(platform::audio()); }
  // Returns null for a channel of any other kind.
  static ClockedChannel* headless(const platform::ChannelPtr& ch) { return dynamic_cast<ClockedChannel*>(ch.get()); }

  // One 60 Hz frame of the game: the clock moves on, then the manager updates.
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      hsys().delay(16);
      globalSnd->update();
    }
  }

 private:
  std::string savedGameDir_;
};

TEST_F(SoundManagerTest, SeventhRequestInOneFrameIsDropped) {
  setupStandard();
  // Seven requests in one go: six slots fill and the seventh finds none free.
  for (int i = 0; i < 7; ++i) globalSnd->playMySound("pop");
  EXPECT_EQ(audio().cuedCount(), 6);
  auto pop = globalSnd->getSoundData("pop");
  for (auto& ch : pop->chn) {
    ASSERT_TRUE(ch);
    EXPECT_TRUE(headless(ch)->audible());
  }

  // Once the copies have ended their slots are free again.
  hsys().delay(250);
  globalSnd->update();
  for (auto& ch : pop->chn) EXPECT_FALSE(ch);
  // resetCount zeroes cuedCount so the second round is counted on its own.
  audio().resetCount();
  for (int i = 0; i < 7; ++i) globalSnd->playMySound("pop");
  EXPECT_EQ(audio().cuedCount(), 6);
}

TEST_F(SoundManagerTest, FinishedSlotIsReusedBeforeTheFrameUpdate) {
  setupStandard();
  for (int i = 0; i < 6; ++i) globalSnd->playMySound("pop");
  hsys().delay(250);
  // No update in between: the slots still hold finished channels, which count as free.
  globalSnd->playMySound("pop");
  // Seven cues in total: the six earlier ones plus this one, placed in slot 0.
  EXPECT_EQ(audio().cuedCount(), 7);
  EXPECT_TRUE(globalSnd->getSoundData("pop")->chn[0]->playing());
}

TEST_F(SoundManagerTest, ClickGuard) {
  setupStandard();
  struct Case {
    int gapMs;
    int expectedSounds;
  };
  // Clicks closer than 100 ms are merged: 99 ms apart gives one sound and 100 ms gives two.
  for (Case c : {Case{50, 1}, Case{99, 1}, Case{100, 2}, Case{300, 2}}) {
    // A full second between cases keeps the previous case's click from guarding this one.
    hsys().delay(1000);
    audio().resetCount();
    globalSnd->click();
    hsys().delay(c.gapMs);
    globalSnd->click();
    EXPECT_EQ(audio().cuedCount(), c.expectedSounds) << "clicks " << c.gapMs << " ms apart";
  }
}

// The GUI sits below the sound manager: the game's factory hands it the click.
TEST_F(SoundManagerTest, AButtonClickedOnAnyGuiPlaysTheClick) {
  setupStandard();
  hsys().delay(1000);
  TGui gui;
  auto button = std::make_shared<TGuiObject>();
  // The pointer at 110,110 lies inside this 80 × 30 rectangle at 100,100.
  button->dim = {100, 100, 80, 30};
  gui.objects.push_back(button);
  audio().resetCount();
  for (bool held : {false, true, false, false}) {  // over, pressed, released: one click
    mouse->x = mouse->y = 110;
    mouse->leftHolded = mouse->leftPressed = held ? 1 : 0;
    gui.update();
  }
  EXPECT_EQ(audio().cuedCount(), 1);
  // The click goes through the "button" effect.
  ASSERT_TRUE(globalSnd->getSoundData("button")->chn[0]);
}

TEST_F(SoundManagerTest, EffectVolumeFollowsTheSettingAndTheSoundsOwnFactor) {
  writeList({}, {{"soft", "sfx/pop.wav", 0, 0.5f}, {"loud", "sfx/pop.wav", 0, 3.0f}});
  globalSnd->setup();
  settings().soundVol = 4;
  globalSnd->playMySound("soft");
  ASSERT_TRUE(globalSnd->getSoundData("soft")->chn[0]);
  // 0.2 is the setting's 4/10 times the sound's own 0.5.
  EXPECT_FLOAT_EQ(headless(globalSnd->getSoundData("soft")->chn[0])->volume(), 0.2f);

  // Volume step 0: nothing starts at all, whatever the sound's own factor.
  settings().soundVol = 0;
  audio().resetCount();
  globalSnd->playMySound("loud");
  // Each way of starting a sound is tried: by id, by data and by click.
  globalSnd->playMySound(globalSnd->getSoundData("loud"));
  hsys().delay(1000);
  globalSnd->click();
  EXPECT_EQ(audio().cuedCount(), 0);
}

TEST_F(SoundManagerTest, IdsCompareWithoutCaseAndUnknownIdsPlayNothing) {
  setupStandard();
  // "POP" finds "pop".
  globalSnd->playMySound("POP");
  EXPECT_EQ(audio().cuedCount(), 1);
  globalSnd->playMySound("nothing-like-it");
  globalSnd->playMySound("");
  // An empty id and a null data pointer cue nothing.
  globalSnd->playMySound(std::shared_ptr<TSoundData>());
  globalSnd->playMyMusic("no-such-music");
  EXPECT_EQ(audio().cuedCount(), 1);
  EXPECT_EQ(globalSnd->getMusicData("Theme"), globalSnd->getMusicData("theme"));
}

TEST_F(SoundManagerTest, MissingSoundFileIsSilent) {
  writeList({}, {{"ghost", "sfx/ghost.ogg"}});
  globalSnd->setup();
  // A missing effect raises no message box; its entry stays, with a null snd.
  EXPECT_TRUE(hsys().messageBoxes().empty());
  auto ghost = globalSnd->getSoundData("ghost");
  ASSERT_TRUE(ghost);
  EXPECT_FALSE(ghost->snd);
  globalSnd->playMySound("ghost");
  EXPECT_EQ(audio().cuedCount(), 0);
}

TEST_F(SoundManagerTest, MissingMusicFileIsReportedAndNeverPlays) {
  // A folder named like an Ogg file exists but is not a file, so it is reported like the missing
  // one.
  std::filesystem::create_directories(gameDir + "music/folder.ogg");
  writeList({{"lost", "music/lost.ogg", 1}, {"dir", "music/folder.ogg", 1}}, {});
  globalSnd->setup();
  EXPECT_EQ(hsys().messageBoxes(), (std::vector<std::string>{"NO FILE: " + gameDir + "music/lost.ogg",
                                                             "NO FILE: " + gameDir + "music/folder.ogg"}));

  // It stays in the list and fails quietly when played.
  hsys().clearMessageBoxes();
  ASSERT_TRUE(globalSnd->getMusicData("lost"));
  globalSnd->playMyMusic("lost");
  EXPECT_EQ(audio().cuedCount(), 0);
  EXPECT_TRUE(hsys().messageBoxes().empty());

  // Loading it by number says what is there instead.
  globalSnd->_setupExactMusic(1);
  globalSnd->_setupExactMusic(2);
  EXPECT_EQ(hsys().messageBoxes(),
            (std::vector<std::string>{"NIE UDALO SIE ZALADOWAC: " + gameDir + "music/lost.ogg FILETYPE : 0",
                                      "NIE UDALO SIE ZALADOWAC: " + gameDir + "music/folder.ogg FILETYPE : 2"}));
}

TEST_F(SoundManagerTest, SetupLoadsEffectsButNotMusic) {
  setupStandard();
  EXPECT_TRUE(globalSnd->getSoundData("pop")->snd);
  EXPECT_FALSE(globalSnd->getMusicData("theme")->snd);
  globalSnd->_setupExactMusic(1);
  // Loading by number gives the music its snd, looping as the list's loop flag says.
  ASSERT_TRUE(globalSnd->getMusicData("theme")->snd);
  EXPECT_TRUE(globalSnd->getMusicData("theme")->snd->looping());
  globalSnd->_setupExactMusic(3);
  EXPECT_FALSE(globalSnd->getMusicData("win")->snd->looping());
  // Numbers outside the list are ignored.
  globalSnd->_setupExactMusic(0);
  globalSnd->_setupExactMusic(9);
  EXPECT_TRUE(hsys().messageBoxes().empty());
}

TEST_F(SoundManagerTest, MusicFadesInOverThirtyFourFrames) {
  setupStandard();
  globalSnd->playMyMusic("theme");
  auto ch = globalSnd->newMusicCHN;
  ASSERT_TRUE(ch);
  EXPECT_FLOAT_EQ(headless(ch)->volume(), 0.0f);
  EXPECT_TRUE(headless(ch)->audible());
  // per = min(1, 0.03 × f): at frame 34 it would be 1.02 and is held at 1, so from then on the
  // volume stays at 0.5.
  for (int f = 1; f <= 40; ++f) {
    frame();
    float per = std::min(1.0f, 0.03f * f);
    EXPECT_NEAR(headless(ch)->volume(), per * 0.5f, 1e-5) << "frame " << f;
  }

  // The music volume step scales it.
  settings().musicVol = 4;
  frame();
  // Step 4 gives 0.4 × full fade × 0.5 = 0.2.
  EXPECT_NEAR(headless(ch)->volume(), 0.4f * 0.5f, 1e-6);
}

TEST_F(SoundManagerTest, CrossFadeToAnotherMusic) {
  setupStandard();
  globalSnd->playMyMusic("theme");
  frame(40);
  auto first = globalSnd->newMusicCHN;
  globalSnd->playMyMusic("other");
  auto second = globalSnd->newMusicCHN;
  ASSERT_NE(first, second);
  EXPECT_EQ(globalSnd->oldMusicCHN, first);
  EXPECT_EQ(globalSnd->newMusicData->id, "other");
  EXPECT_EQ(globalSnd->oldMusicData->id, "theme");
  // The outgoing music holds its level until the first fade step.
  EXPECT_FLOAT_EQ(headless(first)->volume(), 0.5f);
  EXPECT_FLOAT_EQ(headless(second)->volume(), 0.0f);

  // The old track falls and the new one rises by 0.03 per frame; at frame 33 the old is at 0.01 ×
  // 0.5 and still plays.
  for (int f = 1; f <= 33; ++f) {
    frame();
    EXPECT_NEAR(headless(first)->volume(), (1.0f - 0.03f * f) * 0.5f, 1e-5) << "frame " << f;
    EXPECT_NEAR(headless(second)->volume(), 0.03f * f * 0.5f, 1e-5) << "frame " << f;
    EXPECT_TRUE(first->playing());
  }
  // Frame 34 reaches zero: the outgoing music is stopped and let go.
  frame();
  EXPECT_FALSE(first->playing());
  EXPECT_FALSE(globalSnd->oldMusicCHN);
  EXPECT_NEAR(headless(second)->volume(), 0.5f, 1e-6);
}

TEST_F(SoundManagerTest, AskingForThePlayingMusicStartsASecondCopy) {
  setupStandard();
  globalSnd->playMyMusic("theme");
  frame(40);
  auto first = globalSnd->newMusicCHN;
  globalSnd->playMyMusic("theme");
  auto second = globalSnd->newMusicCHN;
  ASSERT_NE(first, second);
  EXPECT_TRUE(first->playing());
  // 40 frames are 640 ms, so the first copy is past 600 ms while the second starts at 0.
  EXPECT_LT(headless(second)->positionMs(), 1.0);
  EXPECT_GT(headless(first)->positionMs(), 600.0);
  frame(10);
  // After ten fade steps the new copy is at 0.3 and the old one at 0.7.
  EXPECT_NEAR(headless(first)->volume(), 0.7f * 0.5f, 1e-5);
  EXPECT_NEAR(headless(second)->volume(), 0.3f * 0.5f, 1e-5);
}

TEST_F(SoundManagerTest, ANewCrossFadeCutsOffTheMusicStillFadingOut) {
  setupStandard();
  globalSnd->playMyMusic("theme");
  frame(40);
  auto first = globalSnd->newMusicCHN;
  globalSnd->playMyMusic("other");
  frame(10);
  auto second = globalSnd->newMusicCHN;
  // After ten frames the second track has only reached 0.3, yet the new fade restarts it from
  // oldPer 1, and the first, still fading, is stopped.
  globalSnd->playMyMusic("theme");
  EXPECT_FALSE(first->playing());
  EXPECT_EQ(globalSnd->oldMusicCHN, second);
  EXPECT_TRUE(second->playing());
  EXPECT_FLOAT_EQ(globalSnd->oldPer, 1.0f);
  EXPECT_FLOAT_EQ(globalSnd->newPer, 0.0f);
}

// Only the playing track and the one fading out keep their file in memory;
// a track let go plays again from its file.
TEST_F(SoundManagerTest, TracksNeitherPlayingNorFadingAreLetGoAndReadAgain) {
  setupStandard();
  auto theme = globalSnd->getMusicData("theme"), other = globalSnd->getMusicData("other");
  globalSnd->_setupExactMusic(2);  // loaded ahead, as the loading screen does with the first
  globalSnd->playMyMusic("theme");
  EXPECT_TRUE(theme->snd);
  EXPECT_FALSE(other->snd);
  frame(40);
  globalSnd->playMyMusic("other");
  auto fading = globalSnd->oldMusicCHN;
  EXPECT_TRUE(theme->snd);
  EXPECT_TRUE(other->snd);
  frame(10);
  // Theme is neither playing nor fading here, so its file is released; other is fading out and
  // keeps its file.
  globalSnd->playMyMusic("win");
  EXPECT_FALSE(theme->snd);
  EXPECT_TRUE(other->snd) << "fading out";
  EXPECT_TRUE(globalSnd->getMusicData("win")->snd);
  EXPECT_FALSE(fading->playing()) << "cut off by the new cross-fade, as before";
  frame(5);
  // Theme is read again; other, now neither playing nor fading, loses its file.
  globalSnd->playMyMusic("theme");
  ASSERT_TRUE(theme->snd);
  ASSERT_TRUE(globalSnd->newMusicCHN);
  EXPECT_TRUE(globalSnd->newMusicCHN->playing());
  EXPECT_FALSE(other->snd);
  // The win fanfare fades out as ever.
  EXPECT_TRUE(globalSnd->getMusicData("win")->snd);
  ASSERT_TRUE(globalSnd->oldMusicCHN);
  EXPECT_TRUE(globalSnd->oldMusicCHN->playing());
}

TEST_F(SoundManagerTest, FadesFollowDelta) {
  setupStandard();
  globalSnd->playMyMusic("theme");
  delta = 2.0f;  // a slow frame counts twice
  frame();
  // One call with delta 2 adds 0.06.
  EXPECT_NEAR(globalSnd->newPer, 0.06f, 1e-6);
  delta = 0.5f;
  frame();
  // Then delta 0.5 adds 0.015: 0.06 + 0.015 = 0.075.
  EXPECT_NEAR(globalSnd->newPer, 0.075f, 1e-6);
}

TEST_F(SoundManagerTest, MusicRestartsFromTheStartWhenTheVolumeComesBack) {
  setupStandard();
  globalSnd->setMusicVol(1.0f);
  globalSnd->playMyMusic("theme");
  // 60 frames are 960 ms, hence past 900.
  frame(60);
  auto before = globalSnd->newMusicCHN;
  EXPECT_GT(headless(before)->positionMs(), 900.0);

  // With the setting and the manager volume both at zero, the channel is stopped and dropped.
  // newMusicData still names the track, so mustPlayNewMusic reports 1.
  settings().musicVol = 0;
  globalSnd->setMusicVol(0.0f);
  EXPECT_FALSE(before->playing());
  EXPECT_FALSE(globalSnd->newMusicCHN);
  EXPECT_EQ(globalSnd->newMusicData->id, "theme");
  EXPECT_EQ(globalSnd->mustPlayNewMusic(), 1);

  frame(30);
  settings().musicVol = 1;
  // Coming back from zero starts a fresh copy at position 0 with the fade reset to 0.
  globalSnd->setMusicVol(0.1f);
  auto after = globalSnd->newMusicCHN;
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_TRUE(after->playing());
  EXPECT_LT(headless(after)->positionMs(), 1.0);
  EXPECT_FLOAT_EQ(globalSnd->newPer, 0.0f);
  frame();
  // One frame later: 0.1 volume × 0.03 fade × 0.5 = 0.0015.
  EXPECT_NEAR(headless(after)->volume(), 0.1f * 0.03f * 0.5f, 1e-6);
}

TEST_F(SoundManagerTest, VolumeChangeWithoutSilenceKeepsTheMusicGoing) {
  setupStandard();
  globalSnd->setMusicVol(1.0f);
  globalSnd->playMyMusic("theme");
  frame(40);
  auto ch = globalSnd->newMusicCHN;
  // A non-zero change rescales the same channel: 0.3 × 1 × 0.5 = 0.15.
  globalSnd->setMusicVol(0.3f);
  EXPECT_EQ(globalSnd->newMusicCHN, ch);
  EXPECT_NEAR(headless(ch)->volume(), 0.3f * 1.0f * 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(globalSnd->musicVol, 0.3f);
}

TEST_F(SoundManagerTest, HideMusicStopsItOnTheNextFrameAndPlayMusicBackStartsItAgain) {
  setupStandard();
  globalSnd->playMyMusic("theme");
  frame(40);
  auto ch = globalSnd->newMusicCHN;
  // hideMusic moves the channel to the old slot and empties the new one; the stop comes on the
  // next update.
  globalSnd->hideMusic();
  EXPECT_FALSE(globalSnd->newMusicCHN);
  EXPECT_EQ(globalSnd->oldMusicCHN, ch);
  frame();
  EXPECT_FALSE(ch->playing());
  EXPECT_EQ(globalSnd->newMusicData->id, "theme");

  // playMusicBack starts the track still named by newMusicData.
  globalSnd->playMusicBack();
  ASSERT_TRUE(globalSnd->newMusicCHN);
  EXPECT_TRUE(globalSnd->newMusicCHN->playing());
}

TEST_F(SoundManagerTest, PausingAndResuming) {
  setupStandard();
  globalSnd->playMyMusic("theme");
  auto ch = globalSnd->newMusicCHN;
  frame(10);
  // stopAllMusic pauses the channel, so its position stays frozen through the 30 frames.
  globalSnd->stopAllMusic();
  EXPECT_TRUE(headless(ch)->paused());
  double at = headless(ch)->positionMs();
  frame(30);
  EXPECT_DOUBLE_EQ(headless(ch)->positionMs(), at);
  // A paused music still counts as playing: asking for it again cross-fades.
  EXPECT_EQ(globalSnd->mustPlayNewMusic(), 0);
  globalSnd->playMusicBack();
  EXPECT_FALSE(headless(ch)->paused());

  globalSnd->pauseSounds();
  EXPECT_TRUE(headless(ch)->paused());
  globalSnd->resumeSounds();
  EXPECT_FALSE(headless(ch)->paused());

  // stopMusic keeps the handle in newMusicCHN but stops it, and a stopped channel makes
  // mustPlayNewMusic return 1.
  globalSnd->stopMusic();
  EXPECT_FALSE(ch->playing());
  EXPECT_EQ(globalSnd->newMusicCHN, ch);
  EXPECT_EQ(globalSnd->mustPlayNewMusic(), 1);
}

TEST_F(SoundManagerTest, FanfareEndsAndTheNextMusicStartsFresh) {
  setupStandard();
  globalSnd->winLevel();
  auto ch = globalSnd->newMusicCHN;
  ASSERT_TRUE(ch);
  EXPECT_EQ(globalSnd->newMusicData->id, "win");
  // 1600 ms passes the 1500 ms fanfare, which does not loop, so it ends without any update call.
  hsys().delay(1600);
  EXPECT_FALSE(ch->playing());
  EXPECT_EQ(globalSnd->mustPlayNewMusic(), 1);
  globalSnd->playMyMusic("theme");
  // A music that has already ended is not faded out, so no old channel is set.
  EXPECT_FALSE(globalSnd->oldMusicCHN);
}

TEST_F(SoundManagerTest, LevelMusicIsOneOfThree) {
  writeList({{"level-1", "music/theme.wav", 1},
             {"level-2", "music/other.wav", 1},
             {"level-3", "music/theme.wav", 1},
             {"level-4", "music/other.wav", 1},
             {"level-0", "music/other.wav", 1}},
            {});
  globalSnd->setup();
  std::set<std::string> seen;
  // Sixty picks from five level entries must land only on level-1..3; level-0 and level-4 are
  // never chosen.
  for (int i = 0; i < 60; ++i) {
    globalSnd->playLevelMusic();
    seen.insert(globalSnd->newMusicData->id);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"level-1", "level-2", "level-3"}));
}

TEST_F(SoundManagerTest, PlayWithRateLimitsTheStep) {
  setupStandard();
  auto pop = globalSnd->getSoundData("pop");
  struct Case {
    int step;
    float rate;
  };
  // The expected rates match step/25 with the step held to 1..25: 50 and 25 give 1, 10 gives 0.4,
  // and 0 and -3 give 0.04.
  for (Case c : {Case{50, 1.0f}, Case{25, 1.0f}, Case{10, 0.4f}, Case{-3, 0.04f}, Case{0, 0.04f}}) {
    pop->playWithRate(c.step);
    // channels().back() is the copy just cued.
    auto last = audio().channels().back();
    EXPECT_FLOAT_EQ(last->rate(), c.rate) << "step " << c.step;
    EXPECT_TRUE(last->audible());
  }
}

TEST_F(SoundManagerTest, BeforeSetupNothingIsFound) {
  // Before setup() nothing can be looked up, so lookups return null, and the play calls and
  // update() cue nothing.
  EXPECT_FALSE(globalSnd->getSoundData("button"));
  EXPECT_FALSE(globalSnd->getMusicData("title"));
  globalSnd->playMySound("button");
  globalSnd->playMyMusic("title");
  globalSnd->update();
  EXPECT_EQ(audio().cuedCount(), 0);
}

TEST_F(SoundManagerTest, DamagedListLoadsWhatItCan) {
  // The counts contradict the blocks: a negative music count yields no musics, and sounds = 2 with
  // only snd1 present still makes two entries.
  std::ofstream(gameDir + "data/globalSnd.txt") << "globalSnd {\n\tsounds = 2\n\tmusics = -4\n"
                                                   "\tsnd1 {\n\t\tid = \"pop\"\n\t\turl = \"sfx/pop.wav\"\n\t}\n\n}\n";
  globalSnd->setup();
  EXPECT_EQ(globalSnd->musics->count(), 0u);
  ASSERT_EQ(globalSnd->sounds->count(), 2u);
  EXPECT_TRUE(globalSnd->getSoundData("pop")->snd);
  // The second entry has no file name: it exists and stays silent.
  EXPECT_FALSE(globalSnd->sounds->items()[1]->snd);
}

// The game's own sound list, as built into the resource folder.
class GameSoundListTest : public testing_support::GameFixture {};

TEST_F(GameSoundListTest, HoldsEveryIdTheGameAsksFor) {
  // gameDir here is the fixture's own, so the test needs the built resource folder.
  ASSERT_EQ(platform::fileType(gameDir + "data/globalSnd.txt"), platform::FileType::File)
      << "run from build/bin with the resource folder built";
  globalSnd->setup();
  EXPECT_TRUE(hsys().messageBoxes().empty());
  for (const char* id : {"button", "moveUp", "moveDown", "match", "mark1", "mark2", "cash", "hint", "no", "shuffle",
                         "skull", "bomb", "bomb2", "createBomb", "powerUpUse", "unlockPowerUp"}) {
    auto sd = globalSnd->getSoundData(id);
    ASSERT_TRUE(sd) << id;
    EXPECT_TRUE(sd->snd) << id;
    // Every effect the game asks for must be between 20 and 2500 ms long.
    EXPECT_GT(sd->snd->lengthMs(), 20) << id;
    EXPECT_LT(sd->snd->lengthMs(), 2500) << id;
  }
  for (const char* id : {"title", "win", "level-1", "level-2", "level-3"}) {
    auto md = globalSnd->getMusicData(id);
    ASSERT_TRUE(md) << id;
    // setup() leaves music unloaded, so each one is loaded here with loadMe.
    md->loadMe();
    ASSERT_TRUE(md->snd) << id;
    bool fanfare = std::string(id) == "win";
    // Only the win fanfare has loop 0; the title and level music loop and last 45 to 120 seconds.
    EXPECT_EQ(md->loop, fanfare ? 0 : 1) << id;
    if (!fanfare) {
      EXPECT_GE(md->snd->lengthMs(), 45000) << id;
      EXPECT_LE(md->snd->lengthMs(), 120000) << id;
    }
  }
}

}  // namespace
