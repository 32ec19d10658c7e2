// The game. It reads no command line: everything comes from the resource
// folder beside the executable and the per-machine data folder.

#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlPlatform.h"

int main() {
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
