#include "platform/Platform.h"

#include <cassert>

namespace platform {

namespace {
Platform* active = nullptr;
}

void install(Platform* p) { active = p; }

Platform& current() {
  assert(active && "no platform installed");
  return *active;
}

bool installed() { return active != nullptr; }

}  // namespace platform
