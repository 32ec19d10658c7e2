/*
 * Sets up a scratch world for the fuzz targets. setUp builds it once per process: a pid-named
 * folder under /dev/shm or /tmp, a headless platform, and the globals dataPath, gameDir and lang
 * pointed into that folder, with stdout silenced unless MARROWSTONE_FUZZ_VERBOSE is set.
 * scratchFile calls setUp itself, so a target may write inputs before any other set-up. require
 * turns a failed check into an abort the fuzzer records.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace fuzz {

const std::string& setUp() {
  // The lambda runs only on the first call; every later call returns the same string.
  static const std::string folder = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    // /dev/shm keeps the many small writes off the disk.
    const char* base = platform::fileType("/dev/shm") == platform::FileType::Folder ? "/dev/shm" : "/tmp";
    // The process id keeps parallel fuzzing processes out of each other's folders.
    std::string dir = std::string(base) + "/marrowstone-fuzz-" + std::to_string(::getpid()) + "/";
    platform::createFolders(dir);
    // Being static, the platform stays installed for the rest of the process.
    static std::unique_ptr<platform::HeadlessPlatform> headless = std::make_unique<platform::HeadlessPlatform>();
    platform::install(headless.get());
    dataPath = dir + "data";
    gameDir = dir + "game/";
    lang = "en";
    platform::createFolders(dataPath);
    platform::createFolders(gameDir);
    // The readers print what they find wrong; thousands of such lines a
    // second would bury the fuzzer's report.
    if (!std::getenv("MARROWSTONE_FUZZ_VERBOSE")) {
      // Only stdout goes away; require's messages on stderr still show.
      std::freopen("/dev/null", "w", stdout);
    }
    return dir;
  }();
  return folder;
}

std::string scratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = setUp() + name;
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path is returned, and trunc drops the previous input's bytes.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
