#include "progress/TProfile.h"

#include <cstdio>
#include <vector>

#include "board/TLevel.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "screens/TStoryScreen.h"
#include "util/Log.h"
#include "util/Text.h"

namespace {

int readInt(TRCMFile& file, const std::string& key) { return file.getInt(key); }

}  // namespace

std::string QuestLevelPath(int number) { return gameDir + "data/levels/level-" + std::to_string(number) + ".txt"; }

std::string TProfile::FolderOf(const std::string& id) { return dataFilePath("/profiles/" + id); }

int TProfile::CountMaxLevelNumber() {
  if (highestLevel < questLevelId) highestLevel = questLevelId;
  return highestLevel;
}

int TProfile::CanContinue() { return actScreen; }

int TProfile::QUEST_Continue() {
  // A profile whose saved level went missing resumes from the level file of
  // its quest position rather than handing the game screen no board at all.
  if (!questLevel) QUEST_LoadActLevel();
  return actScreen;
}

int TProfile::QUEST_StartNew() {
  questStageId = 1;
  questLevelId = 1;
  highestLevel = 1;
  actScreen = 0;
  cash = 0;
  QUEST_LoadActLevel();
  unlockedPowerUp.fill(0);
  if (storyScreen) storyScreen->LoadStory(1);
  return screen::kStory;
}

void TProfile::QUEST_LoadActLevel() { questLevel = CreateLevel(QuestLevelPath(questLevelId)); }

int TProfile::QUEST_NextLevel() {
  ++questLevelId;
  QUEST_LoadActLevel();
  return screen::kMap;
}

void TProfile::_saveData(TRCMFile& file) {
  file.setString("profile::data::name", name, 0);
  file.setFloat("profile::data::level", static_cast<float>(questLevelId), 0);
  file.setFloat("profile::data::stage", static_cast<float>(questStageId), 0);
  file.setFloat("profile::data::cash", static_cast<float>(cash), 0);
  file.setFloat("profile::data::actScreen", static_cast<float>(actScreen), 0);
  file.setFloat("profile::data::highestLevel", static_cast<float>(highestLevel), 0);
  for (int i = 0; i < 4; ++i) {
    file.setFloat("profile::data::powerUp" + std::to_string(i), static_cast<float>(unlockedPowerUp[i]), 0);
  }
}

void TProfile::_saveLevelDatas(TRCMFile&) {}

bool TProfile::_saveLevel() { return !questLevel || questLevel->Save(levelFile()) == 0; }

bool TProfile::save() {
  auto file = createRCMFile();
  const std::string dir = folder();
  if (platform::fileType(dir) != platform::FileType::Folder && !platform::createFolders(dir)) {
    logs::linef("Cannot create the profile folder %s", dir.c_str());
    return false;
  }
  _saveData(*file);
  _saveLevelDatas(*file);
  // The level goes first: a crash between the two writes then leaves a
  // profile that still points at a level it can resume.
  if (!_saveLevel()) {
    logs::linef("Cannot save the profile's level to %s", levelFile().c_str());
    return false;
  }
  if (!file->save(dataFile())) {
    logs::linef("Cannot save the profile to %s", dataFile().c_str());
    return false;
  }
  return true;
}

void TProfile::_loadData(TRCMFile& file) {
  name = file.getString("profile::data::name", 0);
  questLevelId = readInt(file, "profile::data::level");
  questStageId = readInt(file, "profile::data::stage");
  cash = readInt(file, "profile::data::cash");
  actScreen = readInt(file, "profile::data::actScreen");
  highestLevel = readInt(file, "profile::data::highestLevel");
  for (int i = 0; i < 4; ++i) unlockedPowerUp[i] = readInt(file, "profile::data::powerUp" + std::to_string(i));
  CountMaxLevelNumber();
}

void TProfile::_loadLevelDatas(TRCMFile&) {}

void TProfile::_loadLevel() {
  if (platform::fileType(levelFile()) == platform::FileType::File) questLevel = CreateLevel(levelFile());
}

void TProfile::_load(const std::string& id) {
  auto file = loadRCMFile(FolderOf(id) + "/profile.dat");
  _loadData(*file);
  _loadLevelDatas(*file);
  // The folder is the one asked for, even if the name read from the file
  // would give another id (a file edited by hand, a renamed profile).
  if (platform::fileType(FolderOf(id) + "/level.txt") == platform::FileType::File) {
    questLevel = CreateLevel(FolderOf(id) + "/level.txt");
  }
}

std::string TProfile::GetMyId() const {
  std::string id;
  for (char32_t cp : fromUtf8(upperCase(name))) id += std::to_string(static_cast<unsigned long>(cp)) + "-";
  return id;
}

std::shared_ptr<TProfile> LoadProfile(const std::string& id) {
  auto profile = std::make_shared<TProfile>();
  profile->_load(id);
  return profile;
}
