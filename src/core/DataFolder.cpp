#include "core/DataFolder.h"

#include <vector>

#include "core/Globals.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "util/Log.h"
#include "util/Text.h"

namespace {

// Where the data folder is when it is not the per-machine one.
std::string dataFolderOverride;

std::vector<std::function<void()>>& savers() {
  static std::vector<std::function<void()>> list;
  return list;
}

// The first folder a save of this session could not write in, and whether
// the player has been told.
struct SaveFailures {
  std::string first;
  bool told = false;
};
SaveFailures failures;

platform::FileLock folderLock;
std::string lockedFolder;
// Another running copy holds the folder: this one writes nothing there.
bool folderBusy = false;

void makeFolders() {
  // The per-user root may not exist yet on a fresh account, or the whole
  // folder may have been deleted while the game ran.
  if (platform::fileType(dataPath) == platform::FileType::None) platform::createFolders(dataPath);
  for (const char* sub : {"/Data", "/Profiles"}) {
    const std::string folder = dataFilePath(sub);
    if (platform::fileType(folder) == platform::FileType::None) platform::createFolder(folder);
  }
}

}  // namespace

std::string dataFilePath(const std::string& relative) {
  // The data and profile folders are spelt with and without a capital in
  // different places; on a case-sensitive file system they must be one.
  std::string rel = relative;
  const std::size_t start = rel.empty() || rel[0] != '/' ? 0 : 1;
  std::size_t end = rel.find('/', start);
  if (end == std::string::npos) end = rel.size();
  const std::string first = rel.substr(start, end - start);
  if (sameNoCase(first, "data")) rel.replace(start, end - start, "data");
  if (sameNoCase(first, "profiles")) rel.replace(start, end - start, "profiles");
  return dataPath + rel;
}

void useDataFolder(const std::string& folder) { dataFolderOverride = folder; }

void setupPaths() {
  dataPath = dataFolderOverride.empty() ? platform::sys().userDataRoot() + "/" + gameName : dataFolderOverride;
  makeFolders();
  for (char& c : dataPath)
    if (c == '\\') c = '/';
}

void saveAll() {
  if (dataPath.empty() || folderBusy) return;
  makeFolders();
  for (const auto& save : savers()) save();
}

void saveAndQuit() {
  saveAll();
  platform::sys().endProcess(0);
}

void noteSaveFailure(const std::string& folder) {
  if (failures.first.empty()) failures.first = folder.empty() ? dataPath : folder;
}

std::string saveFailureToTell() { return failures.told ? std::string() : failures.first; }

void saveFailureTold() { failures.told = true; }

void resetSaveFailures() { failures = SaveFailures{}; }

bool claimDataFolder() {
  if (folderLock.held() && lockedFolder == dataPath) return true;
  switch (folderLock.take(dataPath + "/.lock")) {
    case platform::FileLock::Result::Taken:
      lockedFolder = dataPath;
      folderBusy = false;
      return true;
    case platform::FileLock::Result::Busy:
      folderBusy = true;
      logs::linef("Another copy of the game is running on the data folder %s", dataPath.c_str());
      return false;
    case platform::FileLock::Result::Unavailable:
      break;
  }
  logs::linef("The data folder %s cannot be locked; going on without a lock", dataPath.c_str());
  return true;
}

void releaseDataFolder() {
  folderLock.release();
  lockedFolder.clear();
  folderBusy = false;
}

void addSaver(std::function<void()> save) { savers().push_back(std::move(save)); }

void clearSavers() { savers().clear(); }
