// The players' store on disk as hostile data folders leave it: a list that
// is gone, damaged or points nowhere, players listed twice or outside their
// folder, numbers no game wrote, a player whose file cannot be read, and a
// save that cannot happen. Whatever is found, no player's progress is
// written over.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/TLevel.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "formats/TRCMFile.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "progress/ProgressTestSupport.h"
#include "progress/TProfile.h"
#include "progress/TProfileManager.h"
#include "util/Log.h"

namespace fs = std::filesystem;

namespace {

// The folder ids of PLAYER, ANNA and BOB.
const std::string kPlayer = "80-76-65-89-69-82-";
// Each id is the character codes of the upper-cased name, each followed by a dash, so ANNA's id
// sorts before PLAYER's when folders are listed by name.
const std::string kAnna = "65-78-78-65-";
const std::string kBob = "66-79-66-";

// Builds a well-formed profile file. Stage is fixed at 1, highestLevel is set equal to level, and
// only powerUp0 is unlocked. For example, profileText("ANNA", 9, 120) gives level = 9, cash = 120
// and the map's screen code.
std::string profileText(const std::string& name, int level, int cash, int actScreen = screen::kMap) {
  return "profile {\n\tdata {\n\t\tname = \"" + name + "\"\n\t\tlevel = " + std::to_string(level) +
         "\n\t\tstage = 1\n\t\tcash = " + std::to_string(cash) + "\n\t\tactScreen = " + std::to_string(actScreen) +
         "\n\t\thighestLevel = " + std::to_string(level) +
         "\n\t\tpowerUp0 = 1\n\t\tpowerUp1 = 0\n\t\tpowerUp2 = 0\n\t\tpowerUp3 = 0\n\t}\n}\n";
}

// The count i is the number of ids passed, whether or not they are usable. Entries are numbered
// from profile1, and active is pasted in raw so that non-numbers can be tried. For example,
// ({kBob, kAnna}, "0") gives i = 2, actProfile = 0, and BOB's id as profile1.
std::string listText(const std::vector<std::string>& ids, const std::string& active) {
  std::string text = "profiles {\n\ti = " + std::to_string(ids.size()) + "\n\tactProfile = " + active + "\n";
  for (std::size_t n = 0; n < ids.size(); ++n) text += "\tprofile" + std::to_string(n + 1) + " = \"" + ids[n] + "\"\n";
  return text + "}\n";
}

// A failed read returns a marker that no test writes, so comparing it against expected content
// fails instead of matching.
std::string readAll(const std::string& path) { return platform::readText(path).value_or("<unreadable>"); }

// Each test starts with empty profiles and data folders inside the scratch data path, and with a
// fresh manager.
class ProfileStore : public ProgressFolders {
 protected:
  void SetUp() override {
    ProgressFolders::SetUp();
    fs::create_directories(dataPath + "/profiles");
    fs::create_directories(dataPath + "/data");
    manager = std::make_unique<TProfileManager>();
    manager->txtPlayer = "PLAYER";
    // currentProfile is a global shared by every test, so it is cleared here and again in
    // TearDown.
    currentProfile = nullptr;
  }
  void TearDown() override {
    // The global is cleared before the manager goes away, since it may point at a profile the
    // manager holds.
    currentProfile = nullptr;
    manager.reset();
    // Clears any save failure a test left recorded, so the next test starts with none to tell.
    resetSaveFailures();
    ProgressFolders::TearDown();
  }

  std::string folder(const std::string& id) const { return dataPath + "/profiles/" + id; }
  std::string listFile() const { return dataPath + "/profiles/profiles.dat"; }

  // Writes only profile.dat: no level file and no entry in the list.
  void player(const std::string& id, const std::string& name, int level, int cash) {
    writeFile(folder(id) + "/profile.dat", profileText(name, level, cash));
  }

  // The ids the list file on disk names, in order.
  std::vector<std::string> listedIds() const {
    // Reads the list as saved on disk, not the manager's memory, so tests check what a restart
    // would see.
    auto file = loadRCMFile(listFile());
    std::vector<std::string> ids;
    const int n = file->getInt("profiles::i");
    for (int k = 1; k <= n; ++k) ids.push_back(file->getString("profiles::profile" + std::to_string(k)));
    return ids;
  }

  // What the main menu does when it finds no player: a start profile, saved.
  void openMenu() {
    // The start profile is made only when loading picked nobody. The save that follows is what
    // each test checks never overwrites a player.
    manager->loadProfiles();
    if (!currentProfile) currentProfile = manager->CreateStartProfile().get();
    manager->saveProfiles();
  }

  std::unique_ptr<TProfileManager> manager;
};

TEST_F(ProfileStore, AnUnusableListTakesThePlayersOnDiskBackInsteadOfOverwritingThem) {
  struct Case {
    const char* what;
    std::function<void(const std::string& list)> make;
  };
  // The list file is left absent, empty, a FIFO (where a plain open for reading blocks until a
  // writer appears), a link to /dev/null, or a list naming only a path out of the folder and an
  // empty id.
  const Case cases[] = {
      {"missing", [](const std::string&) {}},
      {"empty", [](const std::string& list) { writeFile(list, ""); }},
      {"a pipe", [](const std::string& list) { ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); }},
      {"a link to /dev/null", [](const std::string& list) { fs::create_symlink("/dev/null", list); }},
      {"naming nobody",
       [](const std::string& list) {
         writeFile(list, listText({"../../etc", ""}, "1"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Wiping the folder each round keeps one case's pipe or link from reaching the next.
    fs::remove_all(dataPath + "/profiles");
    player(kPlayer, "PLAYER", 2, 8780);
    player(kAnna, "ANNA", 9, 120);
    c.make(listFile());
    currentProfile = nullptr;
    openMenu();
    // Two players means both folders were found. A start profile made in their place would leave
    // one.
    ASSERT_EQ(manager->profiles.size(), 2u);
    ASSERT_NE(currentProfile, nullptr);
    // Folder order: ANNA's id sorts first.
    EXPECT_EQ(currentProfile->name, "ANNA");
    EXPECT_EQ(manager->profiles[1]->name, "PLAYER");
    EXPECT_EQ(manager->profiles[1]->questLevelId, 2);
    EXPECT_EQ(manager->profiles[1]->cash, 8780);
    // This reads straight from disk, so it proves the save kept PLAYER's level and cash.
    auto back = LoadProfile(kPlayer);
    EXPECT_EQ(back->questLevelId, 2);
    EXPECT_EQ(back->cash, 8780);
    // symlink_status keeps the link from being followed. The list is only compared when a regular
    // file stands there.
    if (fs::is_regular_file(fs::symlink_status(listFile()))) {
      EXPECT_EQ(listedIds(), (std::vector<std::string>{kAnna, kPlayer}));
    }
  }
}

TEST_F(ProfileStore, AListWithoutAValidActiveEntryMakesItsFirstPlayerActive) {
  player(kAnna, "ANNA", 9, 120);
  player(kBob, "BOB", 3, 40);
  // The values are below the one-based range, past the count, negative, huge and not a number.
  // Each must fall back to profile1, BOB.
  for (const char* active : {"0", "9", "-1", "1e30", "nan"}) {
    SCOPED_TRACE(active);
    writeFile(listFile(), listText({kBob, kAnna}, active));
    currentProfile = nullptr;
    openMenu();
    ASSERT_EQ(manager->profiles.size(), 2u);
    ASSERT_NE(currentProfile, nullptr);
    EXPECT_EQ(currentProfile->name, "BOB");
    // The saved list keeps the list's order, not folder order, in which ANNA would come first.
    EXPECT_EQ(listedIds(), (std::vector<std::string>{kBob, kAnna}));
  }
  // A huge count reads only what is there, without making a sixth player.
  writeFile(listFile(), "profiles {\n\ti = 1e30\n\tactProfile = 2\n\tprofile1 = \"" + kBob + "\"\n\tprofile2 = \"" +
                            kAnna + "\"\n}\n");
  // currentProfile is not reset, so ANNA shows that actProfile = 2 is still obeyed when the count
  // is absurd.
  openMenu();
  ASSERT_EQ(manager->profiles.size(), 2u);
  EXPECT_EQ(currentProfile->name, "ANNA");
}

TEST_F(ProfileStore, OnlyFivePlayersAreTakenBackAndTheRestAreNamedAndLeftOnDisk) {
  const std::vector<std::string> ids = {"65-", "66-", "67-", "68-", "69-", "70-"};
  // There are six folders in sorted order from 65- to 70-, each named after its id. With room for
  // five, 70- is the one left over.
  for (const std::string& id : ids) player(id, NameOfProfileId(id), 4, 10);
  logs::LogCapture logged;
  openMenu();
  EXPECT_EQ(manager->profiles.size(), 5u);
  EXPECT_NE(logged.text().find("these stay on disk: 70-"), std::string::npos) << logged.text();
  EXPECT_TRUE(fs::is_regular_file(folder("70-") + "/profile.dat"));
  // Only the five taken back are listed. The sixth is not dropped from disk, only from the list.
  EXPECT_EQ(listedIds().size(), 5u);
}

TEST_F(ProfileStore, APlayerListedTwiceOrOutsideTheFolderIsReadOnce) {
  player(kAnna, "ANNA", 9, 120);
  writeFile(dataPath + "/outside/profile.dat", profileText("THIEF", 50, 1));
  // ANNA is listed twice, along with a direct escape and one routed through ANNA's own folder.
  // actProfile 3 is the second ANNA entry.
  writeFile(listFile(), listText({kAnna, "../outside", kAnna, "65-78-78-65-/../../outside"}, "3"));
  openMenu();
  ASSERT_EQ(manager->profiles.size(), 1u);
  EXPECT_EQ(currentProfile->name, "ANNA");
  // The one copy wins a level; nothing stale is saved after it.
  currentProfile->questLevelId = 10;
  manager->saveProfiles();
  EXPECT_EQ(LoadProfile(kAnna)->questLevelId, 10);
  EXPECT_EQ(listedIds(), (std::vector<std::string>{kAnna}));
  // The file outside the profiles folder must be neither read in nor written over.
  EXPECT_EQ(loadRCMFile(dataPath + "/outside/profile.dat")->getString("profile::data::name"), "THIEF");
}

TEST_F(ProfileStore, NumbersNoGameWroteAreHeldToTheirRanges) {
  struct Case {
    const char* key;
    const char* value;
    std::function<int(const TProfile&)> read;
    int expected;
  };
  // The expected values are the clamps. For example, level 1000000 is read as 100, cash 1e30 as
  // INT_MAX, powerUp2 7 as 1, and an unknown actScreen 9 as the map.
  const Case cases[] = {
      {"level", "-5", [](const TProfile& p) { return p.questLevelId; }, 1},  // resuming: at least level 1
      {"level", "1000000", [](const TProfile& p) { return p.questLevelId; }, 100},
      {"stage", "-2", [](const TProfile& p) { return p.questStageId; }, 0},
      {"cash", "-300", [](const TProfile& p) { return p.cash; }, 0},
      {"cash", "1e30", [](const TProfile& p) { return p.cash; }, INT_MAX},
      {"powerUp2", "7", [](const TProfile& p) { return p.unlockedPowerUp[2]; }, 1},
      {"actScreen", "9", [](const TProfile& p) { return p.actScreen; }, screen::kMap},
      {"highestLevel", "5000", [](const TProfile& p) { return p.highestLevel; }, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    std::string text = profileText("ANNA", 7, 500);
    // The two tabs anchor the match to the start of a data line inside the profile block.
    const std::string key = std::string("\t\t") + c.key + " = ";
    const std::size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = text.find('\n', at);
    // Only the value is replaced, up to but not including the newline, so the file stays well
    // formed.
    text.replace(at, end - at, key + c.value);
    writeFile(folder(kAnna) + "/profile.dat", text);
    logs::LogCapture logged;
    auto p = LoadProfile(kAnna);
    EXPECT_EQ(c.read(*p), c.expected);
    // The log must name the full key path, so the player can see which value was changed.
    EXPECT_NE(logged.text().find(std::string("profile::data::") + c.key), std::string::npos) << logged.text();
  }
}

TEST_F(ProfileStore, APlayerWhoseFileCannotBeReadKeepsItsEntryAndItsFiles) {
  player(kAnna, "ANNA", 9, 120);
  // ANNA is intact, BOB's file stops in the middle of a string, and PLAYER's folder has no
  // profile.dat at all.
  writeFile(folder(kBob) + "/profile.dat", "profile { data { name = \"BO");  // cut short
  writeFile(folder(kBob) + "/level.txt", "kept as it is");
  fs::create_directories(folder(kPlayer));  // listed, but its file is gone
  writeFile(listFile(), listText({kAnna, kBob, kPlayer}, "1"));
  openMenu();
  // Unreadable players keep their place in the list and take their names from their folder ids.
  ASSERT_EQ(manager->profiles.size(), 3u);
  EXPECT_EQ(manager->profiles[1]->name, "BOB");  // the name its folder spells
  EXPECT_EQ(manager->profiles[2]->name, "PLAYER");
  EXPECT_EQ(readAll(folder(kBob) + "/profile.dat"), "profile { data { name = \"BO");
  EXPECT_EQ(readAll(folder(kBob) + "/level.txt"), "kept as it is");
  // Saving writes nothing for the unreadable players, and no profile.dat lands directly in the
  // profiles folder.
  EXPECT_FALSE(fs::exists(folder(kPlayer) + "/profile.dat"));
  EXPECT_FALSE(fs::exists(dataPath + "/profiles/profile.dat"));
  EXPECT_EQ(listedIds(), (std::vector<std::string>{kAnna, kBob, kPlayer}));
  // Nobody chose them: no save failure to tell.
  EXPECT_EQ(saveFailureToTell(), "");
}

TEST_F(ProfileStore, ANewPlayerNeverMovesIntoAFolderThatHoldsFiles) {
  // ANNA is listed; a folder named after PLAYER is left from an earlier
  // player (renamed since) and must not be written over.
  player(kAnna, "ANNA", 9, 120);
  // This folder has PLAYER's id but holds a player with another name and level 33.
  player(kPlayer, "OLD PLAYER", 33, 999);
  writeFile(listFile(), listText({kAnna}, "1"));
  manager->loadProfiles();
  // "Player" upper-cases to PLAYER's id, so its natural folder is the occupied one.
  manager->CreateNewProfile("Player");
  manager->saveProfiles();
  EXPECT_EQ(LoadProfile(kPlayer)->name, "OLD PLAYER");
  const std::vector<std::string> ids = listedIds();
  ASSERT_EQ(ids.size(), 2u);
  // The new player gets some other id that is still well formed.
  EXPECT_NE(ids[1], kPlayer);
  EXPECT_TRUE(IsProfileId(ids[1]));
  EXPECT_EQ(LoadProfile(ids[1])->name, "Player");

  // Loaded again, it stays in the folder it was given.
  manager = std::make_unique<TProfileManager>();
  manager->loadProfiles();
  ASSERT_EQ(manager->profiles.size(), 2u);
  manager->profiles[1]->cash = 77;
  manager->saveProfiles();
  EXPECT_EQ(LoadProfile(ids[1])->cash, 77);
  // The change goes to the new folder, and the old player's cash of 999 is untouched.
  EXPECT_EQ(LoadProfile(kPlayer)->cash, 999);
}

TEST_F(ProfileStore, APlayerThatCannotBeSavedKeepsItsLastGoodEntryAndIsTold) {
  player(kAnna, "ANNA", 9, 120);
  writeFile(listFile(), listText({kAnna}, "1"));
  manager->loadProfiles();
  // Renamed to a name whose folder cannot be made (longer than a file name
  // may be).
  currentProfile->name = std::string(100, 'A');
  currentProfile->cash = 5000;
  manager->saveProfiles();
  EXPECT_EQ(listedIds(), (std::vector<std::string>{kAnna}));
  // ANNA's old folder still holds the last good cash of 120.
  EXPECT_EQ(LoadProfile(kAnna)->cash, 120);
  // The failure is recorded as the folder that could not be made.
  EXPECT_EQ(saveFailureToTell(), dataPath + "/profiles/" + currentProfile->GetMyId());
  // Once reported, the failure is cleared, so it is told only once.
  saveFailureTold();
  EXPECT_EQ(saveFailureToTell(), "");
  // Renamed to something that fits, it moves and is listed under it.
  currentProfile->name = "ANN";
  manager->saveProfiles();
  // The list now names only the new folder. The old one is not listed any more.
  EXPECT_EQ(listedIds(), (std::vector<std::string>{"65-78-78-"}));
  EXPECT_EQ(LoadProfile("65-78-78-")->cash, 5000);
}

TEST_F(ProfileStore, TheLevelAndTheProfileAreWrittenBothOrNeither) {
  // This is a 2 x 2 level file in the scratch game folder, which QUEST_LoadActLevel reads.
  writeFile(gameDir + "data/levels/level-1.txt", "level {\n\tdata {\n\t\tsize = 2, 2\n\t}\n}\n");
  TProfile p;
  p.name = "ANNA";
  p.questLevelId = 1;
  p.QUEST_LoadActLevel();
  // The first save gives the baseline contents of both files.
  ASSERT_TRUE(p.save());
  const std::string level = readAll(p.levelFile());
  const std::string data = readAll(p.dataFile());
  // The profile file's place taken by a folder: the level must not move on
  // alone.
  fs::remove(p.dataFile());
  // A directory at the data file's path makes writing the profile fail.
  fs::create_directory(p.dataFile());
  // A level or cash that reached disk would differ from the baseline.
  p.questLevel->m = 9;
  p.cash = 10;
  EXPECT_FALSE(p.save());
  EXPECT_EQ(readAll(p.levelFile()), level);
  fs::remove(p.dataFile());
  // Once the data file is restored, one save updates both files together.
  writeFile(p.dataFile(), data);
  ASSERT_TRUE(p.save());
  EXPECT_NE(readAll(p.levelFile()), level);
  EXPECT_EQ(LoadProfile(kAnna)->cash, 10);
  // Nothing is left behind beside them.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(p.folder())) names.push_back(e.path().filename().string());
  // Exactly two entries means no temporary or partial file is left behind.
  EXPECT_EQ(names.size(), 2u);
}

TEST_F(ProfileStore, OneCopyHoldsTheDataFolderAndTheOtherWritesNothing) {
  ::dataPath = dataPath;
  platform::FileLock other;
  // Holding the lock file here does what a second running process would.
  ASSERT_EQ(other.take(dataPath + "/.lock"), platform::FileLock::Result::Taken);
  bool saved = false;
  addSaver([&] { saved = true; });
  EXPECT_FALSE(claimDataFolder());
  // While the claim fails, saveAll runs no saver.
  saveAll();
  EXPECT_FALSE(saved);
  // The other copy ends (its lock goes with it): the folder is free.
  other.release();
  EXPECT_TRUE(claimDataFolder());
  // Claiming again while holding the folder still reports success.
  EXPECT_TRUE(claimDataFolder());  // held already
  saveAll();
  EXPECT_TRUE(saved);
  platform::FileLock third;
  // Even another lock in this same process finds the file busy while the folder is held.
  EXPECT_EQ(third.take(dataPath + "/.lock"), platform::FileLock::Result::Busy);
  releaseDataFolder();
  EXPECT_EQ(third.take(dataPath + "/.lock"), platform::FileLock::Result::Taken);
  // The saver captures a local flag, so it must not outlive the test.
  clearSavers();
}

TEST_F(ProfileStore, SavingMakesTheDataFolderAgainWhenItVanished) {
  player(kAnna, "ANNA", 9, 120);
  writeFile(listFile(), listText({kAnna}, "1"));
  manager->loadProfiles();
  addSaver([this] { manager->saveProfiles(); });
  // The whole data folder, lock and list included, is gone before the save.
  fs::remove_all(dataPath);
  saveAll();
  // The saver captures this, so it is removed before the checks.
  clearSavers();
  EXPECT_TRUE(fs::is_directory(dataPath + "/data"));
  EXPECT_EQ(LoadProfile(kAnna)->questLevelId, 9);
  EXPECT_EQ(listedIds(), (std::vector<std::string>{kAnna}));
}

}  // namespace
