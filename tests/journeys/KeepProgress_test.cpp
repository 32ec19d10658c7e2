// Journeys where a player's progress used to be lost: the window closed on
// the level summary, a second copy started on the same players, Play after
// the quest's end, a level file that cannot be read, and a data folder that
// cannot be written. Each reads the files on disk after the run.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/ScreenCodes.h"
#include "formats/TRCMFile.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "support/QuestJourney.h"

namespace {

namespace fs = std::filesystem;

class KeepProgress : public testing_support::QuestJourney {
 protected:
  // A number of the saved player's profile file on disk.
  int saved(const std::string& key) {
    return loadRCMFile(folder.file(std::string("data/profiles/") + kQuestId + "/profile.dat"))
        ->getInt("profile::data::" + key);
  }

  std::string levelOne() { return platform::readText(gameFile("data/levels/level-1.txt")).value_or(""); }

  static constexpr const char* kResume =
      "until mainMenu\nframes 120\nclick START\nuntil continueQuest\nframes 30\nclick RESUME\n";
};

TEST_F(KeepProgress, ClosingTheWindowOnTheSummaryKeepsTheLevelJustWon) {
  savedPlayer(58, screen::kGame, levelOne());
  const auto r = play(std::string(kResume) + "until mainGame\nwin\nuntil levelSummary\nframes 20\nquit\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(saved("level"), 59);
  EXPECT_EQ(saved("highestLevel"), 59);
  EXPECT_EQ(saved("actScreen"), screen::kMap);
  EXPECT_GT(saved("cash"), 50000);
  // The next level waits whole in the player's folder.
  auto level = loadRCMFile(folder.file(std::string("data/profiles/") + kQuestId + "/level.txt"));
  auto next = loadRCMFile(gameFile("data/levels/level-59.txt"));
  EXPECT_EQ(level->getString("level::data::size"), next->getString("level::data::size"));
}

TEST_F(KeepProgress, ClosingTheWindowAfterTheLastLevelKeepsTheFinishedQuest) {
  savedPlayer(100, screen::kGame, levelOne());
  const auto r = play(std::string(kResume) + "until mainGame\nwin\nuntil levelSummary\nframes 20\nquit\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(saved("level"), 100);
  EXPECT_EQ(saved("actScreen"), 0);
  EXPECT_GT(saved("cash"), 50000);
}

TEST_F(KeepProgress, PlayAfterTheQuestsEndAsksBeforeStartingAnew) {
  savedPlayer(100, static_cast<screen::Code>(0));
  const auto r = play(
      "until mainMenu\nframes 120\nclick START\nuntil popUp\nframes 25\nkey Escape\nuntil mainMenu\nframes 30\n"
      "profile\nclick START\nuntil popUp\nframes 25\nclick OK\nuntil storyScreen\nprofile\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "profile name=QUEST level=100 stage=1 cash=50000 highest=100 actScreen=0 ")) << r.out;
  EXPECT_TRUE(has(r.out, "profile name=QUEST level=1 stage=1 cash=0 highest=1 actScreen=0 ")) << r.out;
}

TEST_F(KeepProgress, ALevelThatCannotBeReadGoesBackToTheMapPayingNothing) {
  savedPlayer(58, screen::kGame, "level {\n\tdata {\n\t\tsize = ");
  const auto r = play(std::string(kResume) + "until mapScreen\nframes 30\nprofile\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "No board to play for quest level 58; back to the map")) << r.out;
  EXPECT_TRUE(has(r.out, "profile name=QUEST level=58 stage=1 cash=50000 highest=58 ")) << r.out;
}

TEST_F(KeepProgress, ASecondCopyOnTheSameFolderIsKeptOutAndWritesNothing) {
  savedPlayer(58, screen::kMap);
  const std::string list = *platform::readText(folder.file("data/profiles/profiles.dat"));
  platform::FileLock running;
  ASSERT_EQ(running.take(folder.file("data/.lock")), platform::FileLock::Result::Taken);
  const auto r = play("until mainMenu\nframes 120\nclick START\n");
  EXPECT_NE(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.err, folder.file("data"))) << r.out << r.err;
  EXPECT_FALSE(fs::exists(folder.file("data/data/settings.txt")));
  EXPECT_EQ(platform::readText(folder.file("data/profiles/profiles.dat")), list);
  // Once the first copy has ended, the folder is free.
  running.release();
  const auto again = play("until mainMenu\nframes 10\n");
  EXPECT_EQ(again.code, 0) << again.out << again.err;
}

TEST_F(KeepProgress, AFolderThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
  savedPlayer(58, screen::kMap);
  // The profile list's place is taken by a folder: every save of the list
  // fails, as on a full disk.
  fs::remove(folder.file("data/profiles/profiles.dat"));
  fs::create_directories(folder.file("data/profiles/profiles.dat"));
  const auto r = play(
      "until mainMenu\nframes 120\nclick START\nuntil continueQuest\nframes 30\nclick RESUME\n"
      "until popUp\nframes 30\ntexts\nkey Enter\nuntil mapScreen\nframes 30\nclick MENU\nuntil mainMenu\n"
      "frames 30\nscreen\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "Your progress cannot be saved in")) << r.out;
  // Told once: the menu's save fails again without a second pop-up.
  EXPECT_TRUE(has(r.out, "screen mainMenu\n")) << r.out;
}

}  // namespace
