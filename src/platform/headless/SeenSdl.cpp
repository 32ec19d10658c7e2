#include "platform/headless/SeenSdl.h"

#include <cstdlib>

#include "platform/sdl/DrawingPath.h"
#include "util/Log.h"

namespace platform {

// Unset or empty leaves the real SDL seen and returns true. A valid version becomes the seen one,
// and anything else is logged and gives false.
bool seeSdlAsTheEnvironmentAsks() {
  const char* asked = std::getenv(kSeeSdlVariable);
  if (!asked || !*asked) return true;
  SDL_version version{};
  if (!parseSdlVersion(asked, &version)) {
    logs::errorLinef("%s=%s is no SDL version (such as 2.28.1)", kSeeSdlVariable, asked);
    return false;
  }
  seeLinkedSdlAs(version);
  return true;
}

}  // namespace platform
