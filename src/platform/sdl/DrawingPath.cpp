/*
 * Chooses between the game's own software drawing and SDL's drawing, and holds a process-wide
 * override of which SDL counts as linked. chooseDrawingPath falls back to SDL's path at the first
 * failed check: renderer not software, version not mirrored, processor not x86-64. The reason text
 * records which check decided. linkedSdl answers from the override when one is set, else asks SDL.
 */
#include "platform/sdl/DrawingPath.h"

#include <cstring>

namespace platform {

namespace {

// Empty means the real linked version is reported.
std::optional<SDL_version> seen;

bool sameVersion(const SDL_version& a, const SDL_version& b) {
  return a.major == b.major && a.minor == b.minor && a.patch == b.patch;
}

}  // namespace

std::string DrawingPath::logLine() const {
  return std::string(own ? "Drawing: own software path (" : "Drawing: SDL's own path (") + reason + ")";
}

DrawingPath chooseDrawingPath(const SDL_version& linked, const char* renderer) {
  DrawingPath path;
  // Another renderer draws on its own terms, whatever the version.
  if (!renderer || std::strcmp(renderer, "software") != 0) {
    // A null or empty name is reported as unknown.
    path.reason = std::string("renderer ") + (renderer && *renderer ? renderer : "unknown");
    return path;
  }
  bool mirrored = false;
  std::string mirrors;
  for (const SDL_version& v : kMirroredSdl) {
    // The loop runs to the end even after a match, so mirrors names every mirrored version for the
    // reason text.
    mirrored = mirrored || sameVersion(linked, v);
    mirrors += (mirrors.empty() ? "" : ", ") + sdlVersionText(v);
  }
  if (!mirrored) {
    path.reason = "SDL " + sdlVersionText(linked) + " linked, own path mirrors " + mirrors;
    return path;
  }
  if (!kMirroredProcessor) {
    path.reason = "SDL " + sdlVersionText(linked) + " on a processor other than x86-64, own path mirrors x86-64";
    return path;
  }
  path.own = true;
  path.reason = "SDL " + sdlVersionText(linked) + ", software renderer";
  return path;
}

SDL_version linkedSdl() {
  // The override wins, so drawing layers made while it is set choose by the seen version.
  if (seen) return *seen;
  SDL_version v{};
  SDL_GetVersion(&v);
  return v;
}

std::optional<SDL_version> seeLinkedSdlAs(std::optional<SDL_version> version) {
  // The previous override is returned so a caller can put it back.
  const std::optional<SDL_version> before = seen;
  seen = version;
  return before;
}

bool parseSdlVersion(const std::string& text, SDL_version* version) {
  int parts[3] = {0, 0, 0};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at >= text.size() || text[at] != '.') return false;
      ++at;
    }
    const std::size_t from = at;
    // At most three digits per part. In 2.1000.0 the second part stops at 100, and the next
    // character is not a dot, so the parse fails.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - from < 3)
      parts[i] = parts[i] * 10 + (text[at++] - '0');
    // An empty part or one above 255 is rejected, since each part must fit a Uint8; for example,
    // 2.256.0 fails.
    if (at == from || parts[i] > 255) return false;
  }
  // Trailing text such as 2.28.1a or a fourth part is rejected.
  if (at != text.size()) return false;
  *version = SDL_version{static_cast<Uint8>(parts[0]), static_cast<Uint8>(parts[1]), static_cast<Uint8>(parts[2])};
  return true;
}

std::string sdlVersionText(const SDL_version& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

}  // namespace platform
