#include "platform/sdl/SdlPlatform.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Memory.h"
#include "platform/NullAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "util/Log.h"

namespace platform {

namespace {

bool executableOnPath(const char* name) {
  if (::access((std::string("/usr/bin/") + name).c_str(), X_OK) == 0) return true;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Without a session bus to name, the D-Bus library that SDL opens forks the
// process to run "dbus-launch", which finds or starts one. Where that program
// is not installed the attempt can only fail, after the fork and a search of
// the path, right before the first picture. The bus is then named as absent
// while SDL starts, and the environment is left as it was.
class NoHopelessBusLaunch {
 public:
  NoHopelessBusLaunch() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) return;
    if (executableOnPath("dbus-launch")) return;
    set_ = ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0) == 0;
  }
  ~NoHopelessBusLaunch() {
    if (set_) ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  NoHopelessBusLaunch(const NoHopelessBusLaunch&) = delete;
  NoHopelessBusLaunch& operator=(const NoHopelessBusLaunch&) = delete;

 private:
  bool set_ = false;
};

// SDL's large blocks are the pixels of pictures and of surfaces, which it
// clears or fills the moment it has them: their pages are mapped in one
// request rather than one at a time under the clearing, or come ready from
// the thread that read the picture ahead (prepareBlock).
constexpr std::size_t kMappedAtOnceBytes = 256 * 1024;

void* sdlMalloc(std::size_t size) {
  if (size >= kMappedAtOnceBytes)
    if (void* ready = takePreparedBlock(size)) return ready;
  void* block = std::malloc(size);
  if (block && size >= kMappedAtOnceBytes) mapPagesAtOnce(block, size);
  return block;
}

void* sdlCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count <= SIZE_MAX / size && count * size >= kMappedAtOnceBytes)
    if (void* ready = takePreparedBlock(count * size)) return ready;
  return std::calloc(count, size);
}

void* sdlRealloc(void* block, std::size_t size) { return std::realloc(block, size); }
void sdlFree(void* block) { std::free(block); }

}  // namespace

SdlPlatform::SdlPlatform() : audio_(std::make_unique<NullAudio>()) {}

std::unique_ptr<SdlPlatform> SdlPlatform::create() {
  // The C library's own allocator underneath, so blocks SDL took before
  // this (there are none in the game) are freed as they were made.
  SDL_SetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // Letterboxing must not be undone by a desktop that prefers to stretch.
  SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "letterbox");
  {
    NoHopelessBusLaunch noLaunch;
    // No timer subsystem: the game sets no SDL timers, and its thread
    // would make every character the X library reads from the compose
    // table, a few moments later, go through a lock.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      logs::linef("cannot open the display: %s", SDL_GetError());
      return nullptr;
    }
  }
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->graphics_ = std::make_unique<SdlWindowGraphics>();
  if (!p->graphics_->ok()) {
    p.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  p->system_ = std::make_unique<SdlSystem>(*p->graphics_, p->input_);
  SDL_StartTextInput();
  return p;
}

SdlPlatform::~SdlPlatform() {
  if (installed() && &current() == this) install(nullptr);
  audio_.reset();
  system_.reset();
  graphics_.reset();
  closeAudioLeftAfterFailedOpens();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Audio& SdlPlatform::audio() {
  if (!audioOpened_) {
    audioOpened_ = true;
    audio_ = createSdlAudio();
  }
  return *audio_;
}

void SdlPlatform::setAudio(std::unique_ptr<Audio> audio) {
  audioOpened_ = true;
  audio_ = audio ? std::move(audio) : std::make_unique<NullAudio>();
}

}  // namespace platform
