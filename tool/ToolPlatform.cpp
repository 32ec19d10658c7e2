// The companion tool draws, times and plays on the headless platform, from
// the folder that holds the executable, with a scratch data folder of its
// own so that no command ever touches a player's settings or profiles.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Tool.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/SeenSdl.h"

namespace {

std::string scratchFolder;

constexpr const char* kScratchPrefix = "marrowstone-tool-";

void removeScratchFolder() {
  if (scratchFolder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(scratchFolder, ec);
}

// A run that was killed (a time-out, Ctrl+C) could not clean up after
// itself; its folder is removed by a later run once its process is gone.
// The process id is part of each folder's name.
void removeStaleScratchFolders() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/tmp", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kScratchPrefix, 0) != 0) continue;
    const std::string rest = name.substr(std::strlen(kScratchPrefix));
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || rest.find_first_not_of("0123456789") != dash) continue;
    const std::string pid = rest.substr(0, dash);
    if (std::filesystem::exists("/proc/" + pid, ec)) continue;
    std::error_code removeError;
    std::filesystem::remove_all(entry.path(), removeError);
  }
}

}  // namespace

void toolUseHeadless() {
  static platform::HeadlessPlatform* headless = nullptr;
  if (headless) return;
  // MARROWSTONE_SEE_SDL has the tool draw as if another SDL were linked.
  if (!platform::seeSdlAsTheEnvironmentAsks()) std::exit(2);
  headless = new platform::HeadlessPlatform();  // lives until the process ends

  const std::string folder = platform::executableFolder();
  if (!folder.empty() && !platform::changeFolder(folder))
    std::fprintf(stderr, "marrowstone-tool: cannot enter %s\n", folder.c_str());

  removeStaleScratchFolders();
  std::string pattern = std::string("/tmp/") + kScratchPrefix + std::to_string(::getpid()) + "-XXXXXX";
  if (::mkdtemp(pattern.data())) {
    scratchFolder = pattern;
    std::atexit(removeScratchFolder);
  } else {
    std::fprintf(stderr, "marrowstone-tool: cannot make a scratch folder under /tmp\n");
    scratchFolder.clear();
  }
  headless->setUserDataRoot(scratchFolder.empty() ? "/nonexistent" : scratchFolder);
  platform::install(headless);
}
