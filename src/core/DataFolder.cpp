#include "core/DataFolder.h"

#include <vector>

#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "util/Text.h"

namespace {

// Where the data folder is when it is not the per-machine one.
std::string dataFolderOverride;

std::vector<std::function<void()>>& savers() {
  static std::vector<std::function<void()>> list;
  return list;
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
  // The per-user root may not exist yet on a fresh account.
  if (platform::fileType(dataPath) == platform::FileType::None) platform::createFolders(dataPath);
  for (const char* sub : {"/Data", "/Profiles"}) {
    const std::string folder = dataFilePath(sub);
    if (platform::fileType(folder) == platform::FileType::None) platform::createFolder(folder);
  }
  for (char& c : dataPath)
    if (c == '\\') c = '/';
}

void saveAll() {
  for (const auto& save : savers()) save();
}

void addSaver(std::function<void()> save) { savers().push_back(std::move(save)); }

void clearSavers() { savers().clear(); }
