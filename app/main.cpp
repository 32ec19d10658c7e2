// The game. Everything it plays comes from the resource folder beside the
// executable and the per-machine data folder; of its command line it
// answers only --help and --version, and ignores any other argument.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/Version.h"
#include "game/Game.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// Answers --help or --version, the first of them given, before anything
// opens; false when neither is there and the game is to start.
bool answerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("marrowstone %s\n", MARROWSTONE_VERSION);
      return true;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf(
          "usage: marrowstone [--help | --version]\n\n"
          "Marrowstone %s, a spooky match-3 quest. Started without arguments it opens\n"
          "the game; the settings and the players are kept in the Marrowstone folder\n"
          "of $XDG_DATA_HOME (~/.local/share when it is not set).\n\n"
          "  --help     print this text and exit\n"
          "  --version  print the version and exit\n",
          MARROWSTONE_VERSION);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (answerCommandLine(argc, argv)) return 0;
  platform::shareOneHeap();
  // Every relative path of the game starts at the executable's folder, and
  // the platform may look for its own files beside us.
  const std::string folder = platform::executableFolder();
  if (!folder.empty()) platform::changeFolder(folder);
  static std::unique_ptr<platform::SdlPlatform> sdl = platform::SdlPlatform::create();
  if (!sdl) return 1;
  // Showing the window keeps this thread waiting on the X server; the first
  // picture decodes meanwhile. Not before: while the libraries start, the
  // X library reads the keyboard's compose table a character at a time, and
  // from the first thread on, the C library locks every such read.
  readFirstPictureAhead();
  platform::install(sdl.get());
  runProgram();
}
