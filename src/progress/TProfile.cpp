#include "progress/TProfile.h"

#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "board/TLevel.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "screens/TStoryScreen.h"
#include "util/Log.h"
#include "util/Math.h"
#include "util/Text.h"
#include "util/Utf8.h"

namespace {

int readInt(TRCMFile& file, const std::string& key) { return file.getInt(key); }

// A number from a profile held to [lo, hi], with a line when it was not.
int readHeld(TRCMFile& file, const std::string& key, int lo, int hi) {
  const double v = file.getFloat(key);
  if (v >= lo && v <= hi) return Int(v);
  const int held = v > hi ? hi : lo;  // NaN reads as the lowest
  logs::linef("%s: %s = %g is outside %d..%d; read as %d", file._path.c_str(), key.c_str(), v, lo, hi, held);
  return held;
}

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

void TProfile::QUEST_LoadActLevel() {
  questLevel = CreateLevel(QuestLevelPath(questLevelId));
  levelWon = false;
}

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

std::string TProfile::savedId() const { return !folderId.empty() && name == folderName ? folderId : GetMyId(); }

bool TProfile::save() {
  if (levelWon) {
    TProfile after = afterWin();
    return after.save();
  }
  const std::string dir = folder();
  if (unreadable) {
    logs::linef("The profile in %s could not be read; it is left as it was", dir.c_str());
    return false;
  }
  if (!IsProfileId(savedId())) {
    logs::linef("No folder can be named after the profile \"%s\"; not saved", name.c_str());
    return false;
  }
  auto file = createRCMFile();
  if (platform::fileType(dir) != platform::FileType::Folder && !platform::createFolders(dir)) {
    logs::linef("Cannot create the profile folder %s", dir.c_str());
    return false;
  }
  _saveData(*file);
  _saveLevelDatas(*file);
  std::vector<std::pair<std::string, std::string>> files;
  // The level is listed first: were only one rename to happen (a crash
  // between the two), the profile would still point at a level it can
  // resume.
  if (questLevel) files.emplace_back(levelFile(), questLevel->saveToText());
  files.emplace_back(dataFile(), file->saveToText());
  if (!platform::writeTextsTogether(files)) {
    logs::linef("Cannot save the profile to %s", dataFile().c_str());
    return false;
  }
  folderId = savedId();
  folderName = name;
  return true;
}

TProfile TProfile::afterWin() const {
  TProfile after = *this;
  after.levelWon = false;
  if (after.questLevelId >= kLastLevel) {
    after.actScreen = 0;
  } else {
    after.QUEST_NextLevel();
    after.actScreen = screen::kMap;
    after.CountMaxLevelNumber();
  }
  return after;
}

void TProfile::_loadData(TRCMFile& file) {
  name = file.getString("profile::data::name", 0);
  // A hand-edited or damaged file must not send the quest to "level--4.txt"
  // or let the next win overflow the cash.
  questLevelId = readHeld(file, "profile::data::level", 0, kLastLevel);
  questStageId = readHeld(file, "profile::data::stage", 0, kLastStage);
  cash = readHeld(file, "profile::data::cash", 0, std::numeric_limits<int>::max());
  actScreen = readInt(file, "profile::data::actScreen");
  if (actScreen != 0 && actScreen != screen::kGame && actScreen != screen::kMap) {
    const int resume = questLevelId > 0 ? screen::kMap : 0;
    logs::linef("%s: profile::data::actScreen = %d is no screen to resume with; read as %d", file._path.c_str(),
                actScreen, resume);
    actScreen = resume;
  }
  if (actScreen != 0 && questLevelId == 0) questLevelId = 1;
  highestLevel = readHeld(file, "profile::data::highestLevel", 0, kLastLevel);
  for (int i = 0; i < 4; ++i) unlockedPowerUp[i] = readHeld(file, "profile::data::powerUp" + std::to_string(i), 0, 1);
  CountMaxLevelNumber();
}

void TProfile::_loadLevelDatas(TRCMFile&) {}

void TProfile::_loadLevel() {
  if (platform::fileType(levelFile()) == platform::FileType::File) questLevel = CreateLevel(levelFile());
}

void TProfile::_load(const std::string& id) {
  folderId = id;
  const std::string path = FolderOf(id) + "/profile.dat";
  auto file = loadRCMFile(path);
  // No readable file, or one without a player in it: the player is kept
  // (listed under the name the folder spells) and its files are left alone.
  if (!IsProfileId(id) || !platform::isRegularFile(path) || !file->getGroup({"profile", "data", "name"})) {
    logs::linef("The profile %s cannot be read; it is kept as it is", path.c_str());
    unreadable = true;
    name = NameOfProfileId(id);
    folderName = name;
    return;
  }
  _loadData(*file);
  folderName = name;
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

bool IsProfileId(const std::string& id) {
  if (id.empty() || id.size() > 255) return false;
  for (char c : id)
    if (!(c >= '0' && c <= '9') && c != '-') return false;
  return id.front() != '-';
}

std::string NameOfProfileId(const std::string& id) {
  std::u32string codes;
  for (const std::string& piece : SplitString(id, "-")) {
    if (piece.empty() || piece.size() > 7) continue;
    const unsigned long cp = std::stoul(piece);
    if (cp >= 32 && cp != 127 && !(cp >= 0x80 && cp < 0xA0) && cp <= 0x10FFFF && !(cp >= 0xD800 && cp < 0xE000))
      codes.push_back(static_cast<char32_t>(cp));
  }
  return codes.empty() ? "?" : toUtf8(codes);
}
