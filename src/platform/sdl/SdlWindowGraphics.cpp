#include "platform/sdl/SdlWindowGraphics.h"

#include <SDL_syswm.h>
#include <unistd.h>

#include "platform/Memory.h"
#include "util/Log.h"
#if defined(SDL_VIDEO_DRIVER_X11) && defined(MARROWSTONE_HAS_X11)
#include <X11/Xatom.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

SDL_Window* createWindow() {
  return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SdlGraphics::kLogicalWidth,
                          SdlGraphics::kLogicalHeight,
                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The plain 2D renderer presents straight to the window; left to itself,
// SDL would hand its frames to OpenGL, bringing back the emulated card
// that the choice of renderer avoids.
void presentWithoutOpenGl() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

// The GL_RENDERER string of the current OpenGL context, "" without one.
std::string glRendererName() {
  using GetString = const unsigned char*(SDLCALL*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return "";
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool isOpenGl(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0;
}

// Without a device node no driver can reach a graphics card, so OpenGL
// would come from a rasteriser on the processor; asking it costs tens of
// megabytes and a tenth of a second for nothing.
bool graphicsDevicePresent() {
#ifdef __linux__
  for (const char* node : {"/dev/dri/renderD128", "/dev/dri/card0", "/dev/dri/card1", "/dev/nvidia0"})
    if (::access(node, R_OK | W_OK) == 0) return true;
  return false;
#else
  return true;
#endif
}

// Whether someone manages the windows of the X display: a window manager
// that follows the desktop conventions says so on the root window. Without
// one, nobody acts on a request for full screen, and SDL waits a tenth of a
// second for an answer that never comes, right before the first picture.
bool windowManagerPresent(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(MARROWSTONE_HAS_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                     &count, &left, &data);
  if (data) XFree(data);
  return got == Success && type == XA_WINDOW && count == 1;
#else
  (void)window;
  return true;
#endif
}

// A window's new pixels are megabytes nobody has touched yet, about to be
// cleared for the first frame.
void mapPixelsAtOnce(const SDL_Surface* surface) {
  if (surface && surface->pixels && surface->h > 0 && surface->pitch > 0)
    mapPagesAtOnce(surface->pixels, static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h));
}

}  // namespace

bool isSoftwareRasteriser(const std::string& glRenderer) {
  std::string name = glRenderer;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer", "gdi generic"})
    if (name.find(cpu) != std::string::npos) return true;
  return false;
}

SdlWindowGraphics::SdlWindowGraphics() {
  window_ = createWindow();
  if (!window_) {
    logs::linef("cannot create the window: %s", SDL_GetError());
    return;
  }
  std::string why;
  SDL_Renderer* r = nullptr;
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked) {
    // SDL creates the renderer that SDL_RENDER_DRIVER names.
    if (SDL_strcasecmp(asked, "software") == 0) presentWithoutOpenGl();
    r = SDL_CreateRenderer(window_, -1, 0);
    why = std::string("SDL_RENDER_DRIVER asks for \"") + asked + "\"";
  } else if (!graphicsDevicePresent()) {
    why = "no graphics device, so OpenGL would draw on the processor";
  } else {
    r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    const std::string gl = r && isOpenGl(r) ? glRendererName() : "";
    if (r && isSoftwareRasteriser(gl)) {
      // Emulating a graphics card on the processor costs several times the
      // plain 2D drawing. The window is made anew, without OpenGL.
      SDL_DestroyRenderer(r);
      r = nullptr;
      SDL_DestroyWindow(window_);
      window_ = createWindow();
      if (!window_) {
        logs::linef("cannot create the window: %s", SDL_GetError());
        return;
      }
      why = "OpenGL is " + gl + ", a rasteriser on the processor";
    } else if (r) {
      why = gl.empty() ? "the accelerated one" : "OpenGL is " + gl;
    } else {
      why = std::string("no accelerated renderer: ") + SDL_GetError();
    }
  }
  if (!r) {
    presentWithoutOpenGl();
    r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    logs::linef("cannot draw in the window: %s", SDL_GetError());
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) || (info.name && std::strcmp(info.name, "software") == 0);
  logs::linef("Renderer: %s (%s)", info.name ? info.name : "unknown", why.c_str());
  SDL_RenderSetLogicalSize(r, kLogicalWidth, kLogicalHeight);
  software_ = software;
  attach(r, software);
  logs::line(drawingPath().logLine());
  std::fflush(stdout);
  // The software renderer draws into the window's own pixels, which stay
  // from one frame to the next; other renderers give no such promise.
  // Kept only on our own drawing path.
  setKeptFrames(software);
  SDL_AddEventWatch(&SdlWindowGraphics::watchWindow, this);
  cls();
}

int SdlWindowGraphics::watchWindow(void* self, SDL_Event* event) {
  auto* graphics = static_cast<SdlWindowGraphics*>(self);
  // Resized, exposed, shown again: the window's pixels may be new.
  if (event->type == SDL_WINDOWEVENT && graphics->window_ &&
      event->window.windowID == SDL_GetWindowID(graphics->window_))
    graphics->forgetKeptFrame();
  return 1;
}

SdlWindowGraphics::~SdlWindowGraphics() {
  SDL_DelEventWatch(&SdlWindowGraphics::watchWindow, this);
  detach();
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindowGraphics::openDisplay(int width, int height, bool fullscreen) {
  if (!ok()) return false;
  if (fullscreen) {
    // Without a window manager nobody resizes the window for full screen,
    // yet SDL draws as if the window covered the desktop, so the picture
    // landed shifted and cut. A window already covering the desktop is
    // right either way.
    SDL_Rect desktop;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
      // Size first: the server reports each change with the size the window
      // has at that moment. Moved first, the window was reported back at its
      // old size after SDL had taken the new one, and its pixels, just made
      // for the first frame, were thrown away and made twice more.
      SDL_SetWindowSize(window_, desktop.w, desktop.h);
      SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    }
    // With nobody to honour the request the window, now covering the
    // desktop, already is the full screen.
    if (windowManagerPresent(window_) && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      logs::linef("cannot switch to full screen: %s", SDL_GetError());
      fullscreen = false;
    }
  }
  if (!fullscreen) {
    SDL_SetWindowFullscreen(window_, 0);
    // A window larger than the desktop would hide its own bottom; keep the
    // aspect and fit it instead.
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
      const double k = std::min(static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height);
      width = static_cast<int>(width * k);
      height = static_cast<int>(height * k);
    }
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  fullscreen_ = fullscreen;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  mapPixelsAtOnce(frameSurface());
  cls();
  present();
  return true;
}

void SdlWindowGraphics::setTitle(const std::string& utf8) {
  if (window_) SDL_SetWindowTitle(window_, utf8.c_str());
}

std::string SdlWindowGraphics::title() const { return window_ ? SDL_GetWindowTitle(window_) : ""; }

void SdlWindowGraphics::setIcon(const PixelBuffer& icon) {
  if (!window_ || icon.width <= 0 || icon.height <= 0 ||
      icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4)
    return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                      icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlWindowGraphics::present() {
  drawInto(nullptr);
  finishFrame();
  if (SDL_Renderer* r = renderer()) SDL_RenderPresent(r);
}

Uint32 SdlWindowGraphics::canvasFormat() const {
  if (software_ && window_) {
    // The software renderer draws into the window's surface. SDL's own
    // drawing path leaves that surface alone and asks the window for the
    // format instead.
    if (drawingPath().own) {
      if (SDL_Surface* frame = SDL_GetWindowSurface(window_)) return frame->format->format;
    } else if (const Uint32 format = SDL_GetWindowPixelFormat(window_); format != SDL_PIXELFORMAT_UNKNOWN) {
      return format;
    }
  }
  return SdlGraphics::canvasFormat();
}

SDL_Surface* SdlWindowGraphics::frameSurface() const {
  // Only the software renderer draws into the window's surface; asking for
  // it under another renderer would take the window away from that one.
  // SDL asks for it to be left alone while a renderer draws in the window:
  // only our own drawing path, for the SDL it mirrors, touches it.
  if (!drawingPath().own || !window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)))
    return nullptr;
  return SDL_GetWindowSurface(window_);
}

}  // namespace platform
