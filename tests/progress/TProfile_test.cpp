/*
 * These tests cover TProfile. They check the folder id made from its name, save writing
 * profile.dat and level.txt under the profiles folder, LoadProfile reading them back, and the
 * quest calls returning screen codes. Levels 1 and 2 are written into the scratch game folder with
 * different sizes, so each test can tell which level was loaded by its rows and columns. Failed
 * saves are forced by leaving the process no free file descriptors, and they must keep the last
 * good files.
 */
#include "progress/TProfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "board/TLevel.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "progress/ProgressTestSupport.h"
#include "util/Log.h"

namespace fs = std::filesystem;

namespace {

// A 2 x 3 board without chips is enough for the profile: it only stores and
// reloads whatever level it holds.
std::string tinyLevel(int rows, int cols) {
  // Every tile is 2, in rows named row0 upwards. For example, (2, 3) writes row0 and row1 with
  // three tiles each.
  std::string text = "level {\n\n\tdata {\n\t\tsize = " + std::to_string(rows) + ", " + std::to_string(cols) +
                     "\n\t\ttime = 0, 0, 0\n\t}\n\n\ttile {\n";
  for (int r = 0; r < rows; ++r) {
    text += "\t\trow" + std::to_string(r) + " =";
    for (int c = 0; c < cols; ++c) text += std::string(c ? ", " : " ") + "2";
    text += "\n";
  }
  return text + "\t}\n\n}\n\n";
}

class ProfileTest : public ProgressFolders {
 protected:
  void SetUp() override {
    ProgressFolders::SetUp();
    writeFile(gameDir + "data/levels/level-1.txt", tinyLevel(2, 3));
    writeFile(gameDir + "data/levels/level-2.txt", tinyLevel(4, 5));
  }
};

TEST(ProfileId, IsTheUpperCasedCharacterCodesEachFollowedByADash) {
  struct Case {
    const char* name;
    const char* id;
  };
  // Lower case is upper-cased, a space becomes 32, and an empty name gives an empty id.
  const Case cases[] = {
      {"Ann", "65-78-78-"},
      {"ghost", "71-72-79-83-84-"},
      {"GHOST", "71-72-79-83-84-"},
      {"Bo 2", "66-79-32-50-"},
      {"\xC3\xA9t\xC3\xA9", "201-84-201-"},  // été: Latin-1 letters are upper-cased too
      {"", ""},
  };
  for (const Case& c : cases) {
    TProfile p;
    p.name = c.name;
    EXPECT_EQ(p.GetMyId(), c.id) << c.name;
  }
}

TEST_F(ProfileTest, SaveCreatesTheFolderAndLoadGivesEverythingBack) {
  TProfile p;
  p.name = "Mila";
  p.questStageId = 2;
  p.questLevelId = 1;
  p.cash = 12345;
  p.highestLevel = 6;
  p.actScreen = screen::kGame;
  p.unlockedPowerUp = {1, 0, 1, 0};
  p.QUEST_LoadActLevel();
  ASSERT_TRUE(p.questLevel);
  // No profiles folder exists yet, so save must create it.
  ASSERT_FALSE(fs::exists(dataPath + "/profiles"));

  ASSERT_TRUE(p.save());
  const std::string folder = dataPath + "/profiles/77-73-76-65-";
  EXPECT_TRUE(fs::is_regular_file(folder + "/profile.dat"));
  EXPECT_TRUE(fs::is_regular_file(folder + "/level.txt"));

  auto back = LoadProfile("77-73-76-65-");
  EXPECT_EQ(back->name, "Mila");
  EXPECT_EQ(back->questStageId, 2);
  EXPECT_EQ(back->questLevelId, 1);
  EXPECT_EQ(back->cash, 12345);
  EXPECT_EQ(back->highestLevel, 6);
  EXPECT_EQ(back->actScreen, screen::kGame);
  EXPECT_EQ(back->unlockedPowerUp, (std::array<int, 4>{1, 0, 1, 0}));
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->rows, 2);
  EXPECT_EQ(back->questLevel->cols, 3);
}

TEST_F(ProfileTest, ProfileFileUsesTheDocumentedKeys) {
  TProfile p;
  p.name = "Zed";
  p.questLevelId = 9;
  p.questStageId = 3;
  p.cash = 70;
  p.highestLevel = 9;
  p.actScreen = screen::kMap;
  p.unlockedPowerUp = {0, 1, 0, 1};
  ASSERT_TRUE(p.save());

  auto file = loadRCMFile(p.dataFile());
  EXPECT_EQ(file->getString("profile::data::name"), "Zed");
  // Numbers are read back as floats, in the profile::data block.
  EXPECT_EQ(file->getFloat("profile::data::level"), 9.0f);
  EXPECT_EQ(file->getFloat("profile::data::stage"), 3.0f);
  EXPECT_EQ(file->getFloat("profile::data::cash"), 70.0f);
  EXPECT_EQ(file->getFloat("profile::data::actScreen"), 4.0f);  // the code, as every save has it
  EXPECT_EQ(file->getFloat("profile::data::highestLevel"), 9.0f);
  EXPECT_EQ(file->getFloat("profile::data::powerUp1"), 1.0f);
  EXPECT_EQ(file->getFloat("profile::data::powerUp3"), 1.0f);
  // Without a level there is no level file to write.
  EXPECT_FALSE(fs::exists(p.levelFile()));
}

TEST_F(ProfileTest, SavingAgainReplacesBothFilesAndLeavesNothingElse) {
  TProfile p;
  p.name = "Ann";
  p.questLevelId = 1;
  p.QUEST_LoadActLevel();
  p.cash = 1;
  ASSERT_TRUE(p.save());
  p.cash = 2;
  // Moving to level 2 makes the second save replace level.txt with the 4 x 5 board.
  p.QUEST_NextLevel();
  ASSERT_TRUE(p.save());

  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(p.folder())) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"level.txt", "profile.dat"}));
  auto back = LoadProfile(p.GetMyId());
  EXPECT_EQ(back->cash, 2);
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->rows, 4);
}

TEST_F(ProfileTest, MissingHighestLevelReadsAsTheCurrentLevel) {
  writeFile(dataPath + "/profiles/65-/profile.dat",
            "profile {\n\n\tdata {\n\t\tname = \"A\"\n\t\tlevel = 7\n\t\tcash = 30\n\t}\n\n}\n\n");
  auto p = LoadProfile("65-");
  EXPECT_EQ(p->questLevelId, 7);
  EXPECT_EQ(p->highestLevel, 7);
  EXPECT_EQ(p->questStageId, 0);
  EXPECT_FALSE(p->questLevel);  // no level.txt: nothing to resume yet
}

TEST_F(ProfileTest, AMissingFolderGivesAPlayerNamedAfterItsIdThatIsNeverWritten) {
  auto p = LoadProfile("74-79-");
  // A missing folder still gives a profile, marked unreadable, with zero progress.
  EXPECT_TRUE(p->unreadable);
  EXPECT_EQ(p->name, "JO");
  EXPECT_EQ(p->questLevelId, 0);
  EXPECT_EQ(p->cash, 0);
  EXPECT_FALSE(p->questLevel);
  EXPECT_FALSE(p->save());
  // The refused save creates no folder either.
  EXPECT_FALSE(fs::exists(p->folder()));
  EXPECT_EQ(LoadProfile("1-2-3-")->name, "?");  // spells nothing printable
}

TEST_F(ProfileTest, StartNewResetsTheQuestAndReturnsTheStoryScreen) {
  TProfile p;
  p.name = "Old";
  p.questStageId = 4;
  p.questLevelId = 37;
  p.highestLevel = 40;
  p.cash = 9000;
  p.actScreen = screen::kGame;
  p.unlockedPowerUp = {1, 1, 1, 1};

  // StartNew resets everything and loads level 1, which has 3 columns.
  EXPECT_EQ(p.QUEST_StartNew(), screen::kStory);
  EXPECT_EQ(p.questStageId, 1);
  EXPECT_EQ(p.questLevelId, 1);
  EXPECT_EQ(p.highestLevel, 1);
  EXPECT_EQ(p.cash, 0);
  EXPECT_EQ(p.actScreen, 0);
  EXPECT_EQ(p.unlockedPowerUp, (std::array<int, 4>{0, 0, 0, 0}));
  ASSERT_TRUE(p.questLevel);
  EXPECT_EQ(p.questLevel->cols, 3);
}

TEST_F(ProfileTest, NextLevelLoadsTheFollowingLevelFileAndReturnsTheMap) {
  TProfile p;
  p.QUEST_StartNew();
  EXPECT_EQ(p.QUEST_NextLevel(), screen::kMap);
  EXPECT_EQ(p.questLevelId, 2);
  ASSERT_TRUE(p.questLevel);
  EXPECT_EQ(p.questLevel->rows, 4);
  EXPECT_EQ(p.questLevel->cols, 5);
  EXPECT_EQ(p.CountMaxLevelNumber(), 2);
}

TEST_F(ProfileTest, ContinueWithoutASavedLevelReloadsTheQuestLevel) {
  TProfile p;
  p.questLevelId = 2;
  p.actScreen = screen::kGame;
  // With no level loaded, QUEST_Continue reads level 2 from the game folder.
  EXPECT_EQ(p.CanContinue(), screen::kGame);
  EXPECT_EQ(p.QUEST_Continue(), screen::kGame);
  ASSERT_TRUE(p.questLevel);
  EXPECT_EQ(p.questLevel->rows, 4);
}

TEST_F(ProfileTest, RenamingSavesUnderANewFolderAndKeepsTheOldOne) {
  TProfile p;
  p.name = "Ann";
  ASSERT_TRUE(p.save());
  const std::string oldFolder = p.folder();
  p.name = "Bob";
  ASSERT_TRUE(p.save());
  EXPECT_NE(p.folder(), oldFolder);
  // The old folder keeps its files after a rename.
  EXPECT_TRUE(fs::is_regular_file(oldFolder + "/profile.dat"));
  EXPECT_EQ(LoadProfile("66-79-66-")->name, "Bob");
}

TEST_F(ProfileTest, ALevelInProgressComesBackWithItsClockAndScore) {
  TProfile p;
  p.name = "Kit";
  p.questLevelId = 2;
  p.QUEST_LoadActLevel();
  // These fields of the level must survive the round trip through level.txt.
  p.questLevel->m = 3;
  p.questLevel->s = 41;
  ASSERT_TRUE(p.save());
  auto back = LoadProfile(p.GetMyId());
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->m, 3);
  EXPECT_EQ(back->questLevel->s, 41);
}

// While it lives, the process cannot open another file (works for root
// too, unlike permissions), so every save fails.
class NoFreeFiles {
 public:
  NoFreeFiles() {
    ::getrlimit(RLIMIT_NOFILE, &old_);
    // dup returns the lowest free descriptor, so every descriptor below it is in use. Setting the
    // soft limit to it refuses any new one. For example, with 0 to 5 open, dup gives 6 and the
    // limit becomes 6.
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    struct rlimit none = old_;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ::setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoFreeFiles() { ::setrlimit(RLIMIT_NOFILE, &old_); }

 private:
  // The limits in force before, restored by the destructor.
  struct rlimit old_;
};

TEST_F(ProfileTest, AFailedSaveSaysSoAndKeepsTheLastGoodFiles) {
  TProfile p;
  p.name = "Ida";
  p.cash = 10;
  p.questLevelId = 1;
  p.QUEST_LoadActLevel();
  ASSERT_TRUE(p.save());
  const std::string data = *platform::readText(p.dataFile());
  p.cash = 99999;
  bool saved = true;
  logs::LogCapture logged;
  {
    NoFreeFiles noFiles;
    // The limit is lifted at the end of the block, before the checks need to open files.
    saved = p.save();
  }
  const std::string out = logged.take();
  EXPECT_FALSE(saved);
  EXPECT_NE(out.find("Cannot save the profile"), std::string::npos) << out;
  // The failed save leaves profile.dat exactly as the last good save wrote it.
  EXPECT_EQ(platform::readText(p.dataFile()), data);
  EXPECT_EQ(LoadProfile(p.GetMyId())->cash, 10);

  // Without a level the data file alone decides.
  TProfile q;
  q.name = "Jo";
  // Drains the earlier output, so only this save's message is compared.
  logged.take();
  {
    NoFreeFiles noFiles;
    saved = q.save();
  }
  // The whole log is exactly one line, naming the data file.
  EXPECT_EQ(logged.take(), "Cannot save the profile to " + q.dataFile() + "\n");
  EXPECT_FALSE(saved);
}

}  // namespace
