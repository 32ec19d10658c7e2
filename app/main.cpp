// The game. It reads no command line: everything comes from the resource
// folder beside the executable and the per-machine data folder.

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// Every relative path of the game starts at the executable's folder.
void enterExecutableFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return;
  const std::string folder = platform::folderOf(std::string(buf, static_cast<std::size_t>(n)));
  if (!folder.empty()) platform::changeFolder(folder);
}

}  // namespace

int main() {
#ifdef __GLIBC__
  // Pictures come and go as screens open and close. Kept out of the heap,
  // the memory of one that is let go returns to the system at once instead
  // of waiting, fragmented, for the next one of the same size.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // The folder first: the platform may look for its own files beside us.
  enterExecutableFolder();
  static std::unique_ptr<platform::SdlPlatform> sdl = platform::SdlPlatform::create();
  if (!sdl) return 1;
  platform::install(sdl.get());
  runProgram();
}
