// The companion tool draws, times and plays on the headless platform, from
// the folder that holds the executable, with a scratch data folder of its
// own so that no command ever touches a player's settings or profiles.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Tool.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

std::string scratchFolder;

void removeScratchFolder() {
  if (scratchFolder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(scratchFolder, ec);
}

}  // namespace

void toolUseHeadless() {
  static platform::HeadlessPlatform* headless = nullptr;
  if (headless) return;
  headless = new platform::HeadlessPlatform();  // lives until the process ends

  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !platform::changeFolder(exe.parent_path().string()))
    std::fprintf(stderr, "marrowstone-tool: cannot enter %s\n", exe.parent_path().c_str());

  std::string pattern = "/tmp/marrowstone-tool-XXXXXX";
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
