// The game. It reads no command line: everything comes from the resource
// folder beside the executable and the per-machine data folder.

#include <malloc.h>
#include <unistd.h>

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
  // One heap for every thread, set before any thread exists: pictures read
  // ahead on a second thread are freed by this one, and in a heap of that
  // thread's own their freed pixels would stay mapped for the whole game.
  mallopt(M_ARENA_MAX, 1);
  // glibc keeps its adaptive mmap threshold on purpose. A fixed one of a
  // megabyte gave pictures and frame-sized buffers pages of their own and
  // took 2-3 MB off the peak, but the idle title's drawing then cost a
  // quarter more CPU (10 -> 13 % of a core, measured in turns on one
  // machine), with no system calls or page faults per frame to explain it.
  // The folder first: the platform may look for its own files beside us.
  enterExecutableFolder();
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
