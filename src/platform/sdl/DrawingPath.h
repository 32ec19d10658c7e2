#pragma once
// Which way the frame is drawn. Our own turns, stretches and blends
// (SoftTurn.h, NearestTurn.h) give the very bytes SDL 2.26.5's software
// renderer gives, and kept frames rely on how that renderer keeps its
// frame from one present to the next; neither holds for another SDL or
// another renderer. So they are used only when the SDL linked at run time
// is exactly that version (SDL_GetVersion, not the headers built against)
// and the renderer is its software one; otherwise SDL draws every call
// itself and no frame is kept. The choice is made here, in one place, and
// the game logs it once.

#include <SDL.h>

#include <optional>
#include <string>

namespace platform {

// The SDLs whose software renderer our own drawing mirrors, byte for
// byte: each one proven by the byte tests and the screenshots before it
// is added (ARCHITECTURE.md, "Performance layer").
inline constexpr SDL_version kMirroredSdl[] = {{2, 26, 5}};
// SDL picks its blitters by processor; ours are those it picks on x86-64
// (the MMX per-pixel alpha blitter among them), where the byte tests hold
// them to its bytes. Elsewhere SDL draws.
#if defined(__x86_64__)
inline constexpr bool kMirroredProcessor = true;
#else
inline constexpr bool kMirroredProcessor = false;
#endif

struct DrawingPath {
  // Our own turns, stretches and blends, and kept frames.
  bool own = false;
  // Why, e.g. "SDL 2.26.5, software renderer" or "renderer opengl".
  std::string reason;
  // The line the game logs, e.g. "Drawing: own software path (SDL 2.26.5,
  // software renderer)" or "Drawing: SDL's own path (renderer opengl)".
  std::string logLine() const;
};

// The path for the SDL linked at run time and the renderer's name (null
// when it is not known).
DrawingPath chooseDrawingPath(const SDL_version& linked, const char* renderer);

// The SDL linked at run time, as SDL_GetVersion tells it, unless another
// is to be seen (below).
SDL_version linkedSdl();
// For tests and the tool only, never the game: linkedSdl() answers
// `version` from now on, as if that SDL were linked (none: the real one
// again). Drawing layers made afterwards choose their path by it. Returns
// the version seen before (none: the real one).
std::optional<SDL_version> seeLinkedSdlAs(std::optional<SDL_version> version);

// "2.28.1" as a version; false for anything else.
bool parseSdlVersion(const std::string& text, SDL_version* version);
std::string sdlVersionText(const SDL_version& version);

}  // namespace platform
