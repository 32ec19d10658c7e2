// The window backend, run on SDL's dummy video driver (the tests' usual
// environment), with events fed straight into its event handling.

#include "platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "platform/Keys.h"
#include "platform/sdl/SdlKeyMap.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/SeeSdl.h"
#include "util/Log.h"

namespace {

namespace keys = platform::keys;
using testing_support::pixelAt;
using testing_support::Rgba;

// Each test gets a fresh platform. Events are handed to handleEvent directly, so the tests do not
// depend on SDL's event queue.
class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl = platform::SdlPlatform::create();
    // create returns null where SDL finds no usable video driver, and the test is skipped rather
    // than failed.
    if (!sdl) GTEST_SKIP() << "no video driver here";
  }
  // Resetting destroys the platform before the next test creates another one.
  void TearDown() override { sdl.reset(); }

  SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    // Zero-initialised, so every field not set below reads as zero, including the modifiers and
    // the scancode.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  SDL_Event buttonEvent(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  // The static_cast assumes that system() is the SDL implementation. The tests need that
  // implementation to call handleEvent.
  platform::SdlSystem& sys() { return static_cast<platform::SdlSystem&>(sdl->system()); }

  std::unique_ptr<platform::SdlPlatform> sdl;
};

// The picture is made before any display exists, and the display is then switched windowed, full
// screen and windowed again, so the picture must still draw afterwards. readFrame reads the frame
// being drawn without a present. With 8x8 pixels placed at 100,100, pixel 104,104 falls inside the
// picture and 90,90 falls outside it, leaving the cleared black.
TEST_F(SdlPlatformTest, PicturesSurviveSwitchingBetweenWindowAndFullScreen) {
  auto& g = sdl->graphics();
  auto img = g.createImage(testing_support::solidPixels(8, 8, {0, 200, 0, 255}), platform::kImageDefault);
  ASSERT_TRUE(img);
  ASSERT_TRUE(g.openDisplay(1024, 768, false));
  EXPECT_FALSE(g.fullscreen());
  ASSERT_TRUE(g.openDisplay(1024, 768, true));
  ASSERT_TRUE(g.openDisplay(1024, 768, false));
  g.cls();
  g.drawImage(*img, 100, 100);
  g.present();
  g.cls();
  g.drawImage(*img, 100, 100);
  const platform::PixelBuffer f = g.readFrame();
  EXPECT_EQ(f.width, 1024);
  EXPECT_EQ(f.height, 768);
  EXPECT_EQ(pixelAt(f, 104, 104), (Rgba{0, 200, 0, 255}));
  EXPECT_EQ(pixelAt(f, 90, 90), (Rgba{0, 0, 0, 255}));
}

TEST_F(SdlPlatformTest, KeyEventsBecomeHitsHeldKeysAndCharacters) {
  auto& in = sdl->input();
  sys().handleEvent(keyEvent(SDL_KEYDOWN, SDLK_a));
  // With repeat set, the second press keeps the key held but adds no second hit.
  sys().handleEvent(keyEvent(SDL_KEYDOWN, SDLK_a, true));
  EXPECT_EQ(in.keyHit('A'), 1) << "repeats are not hits";
  EXPECT_TRUE(in.keyDown('A'));
  sys().handleEvent(keyEvent(SDL_KEYUP, SDLK_a));
  EXPECT_FALSE(in.keyDown('A'));

  sys().handleEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
  // Unlike the repeat of A, this repeated Backspace does yield a character, so 8 appears twice in
  // the expected characters.
  sys().handleEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, true));
  sys().handleEvent(keyEvent(SDL_KEYDOWN, SDLK_KP_ENTER));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // snprintf writes the multi-byte text into the event's fixed buffer and ends it with a null.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xC3\xA9!");
  sys().handleEvent(text);
  std::u32string got;
  while (char32_t c = in.getChar()) got += c;
  EXPECT_EQ(got, (std::u32string{8, 8, 13, 0xE9, U'!'}));
  // Keypad Enter counts as a hit of the ordinary Enter key.
  EXPECT_EQ(in.keyHit(keys::kEnter), 1);
}

TEST_F(SdlPlatformTest, MouseButtonsFollowTheGameNumbering) {
  auto& in = sdl->input();
  // SDL's right button becomes game button 2 and SDL's middle button becomes game button 3. The
  // left button, never pressed here, has no hit.
  sys().handleEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 40, 50));
  sys().handleEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 41, 51));
  EXPECT_EQ(in.mouseHit(2), 1);
  EXPECT_EQ(in.mouseHit(3), 1);
  EXPECT_EQ(in.mouseHit(1), 0);
  // The mouse position comes from the latest button event.
  EXPECT_EQ(in.mouseX(), 41);
  EXPECT_EQ(in.mouseY(), 51);

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  sys().handleEvent(wheel);
  // A flipped wheel counts its movement negated: +2 and then -3 gives the -1 checked below.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.y = 3;
  sys().handleEvent(wheel);
  EXPECT_EQ(in.mouseZ(), -1);
}

TEST_F(SdlPlatformTest, FocusSuspendsAndClosingRequestsTheEnd) {
  auto& in = sdl->input();
  sys().handleEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1));
  // Losing focus suspends the platform and lets go of the held left button.
  sys().handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(sdl->system().suspended());
  EXPECT_FALSE(in.mouseDown(1)) << "its release will never arrive";
  sys().handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(sdl->system().suspended());
  EXPECT_FALSE(sdl->system().terminateRequested());
  sys().handleEvent(windowEvent(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(sdl->system().terminateRequested());
}

TEST_F(SdlPlatformTest, DataRootFollowsTheDesktopConvention) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string saved = oldXdg ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(sdl->system().userDataRoot(), "/srv/data");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // A relative value is ignored, and the root falls back to a path ending in .local/share.
  const std::string fallback = sdl->system().userDataRoot();
  EXPECT_NE(fallback.find("/.local/share"), std::string::npos) << fallback;
  // The variable is put back as it was, or unset if it was unset, so later tests see the
  // environment they started with.
  if (oldXdg)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

// Starting may name the session bus as absent for SDL's sake; the process's
// environment afterwards is what it was before, whatever it held.
TEST(SdlPlatformStart, LeavesTheBusAddressAsItWas) {
  const auto saved = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto put = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      ::setenv(name, v->c_str(), 1);
    else
      ::unsetenv(name);
  };
  const auto oldBus = saved("DBUS_SESSION_BUS_ADDRESS"), oldPath = saved("PATH"), oldRuntime = saved("XDG_RUNTIME_DIR");
  // The destructor runs on every way out, including the early return of GTEST_SKIP and failed
  // assertions, and restores all three variables.
  struct Restore {
    std::function<void()> run;
    ~Restore() { run(); }
  } restore{[&] {
    put("DBUS_SESSION_BUS_ADDRESS", oldBus);
    put("PATH", oldPath);
    put("XDG_RUNTIME_DIR", oldRuntime);
  }};
  struct Case {
    std::optional<std::string> bus;
    std::string path;  // where no "dbus-launch" can be found, or the usual path
  };
  // If PATH was unset, a common system path stands in.
  const std::string usualPath = oldPath.value_or("/usr/bin:/bin");
  // The cases are: no address with no dbus-launch on the path, no address with the usual path, and
  // an address naming a socket that does not exist.
  const Case cases[] = {
      {std::nullopt, "/nonexistent"},
      {std::nullopt, usualPath},
      {"unix:path=/nonexistent/bus", "/nonexistent"},
  };
  ::unsetenv("XDG_RUNTIME_DIR");
  for (const auto& c : cases) {
    put("DBUS_SESSION_BUS_ADDRESS", c.bus);
    ::setenv("PATH", c.path.c_str(), 1);
    auto sdl = platform::SdlPlatform::create();
    if (!sdl) GTEST_SKIP() << "no video driver here";
    // Whatever creation did to the variable, afterwards it must equal the value it was given for
    // this case, and still be absent where it was absent.
    EXPECT_EQ(saved("DBUS_SESSION_BUS_ADDRESS"), c.bus) << c.path;
    sdl.reset();
  }
}

TEST(SdlKeyMap, TranslatesToVirtualKeys) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scan;
    int vk;
  };
  const Case cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_0, SDL_SCANCODE_0, '0'},
      {SDLK_9, SDL_SCANCODE_9, '9'},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, keys::kEnter},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, keys::kEscape},
      {SDLK_F1, SDL_SCANCODE_F1, keys::kF1},
      {SDLK_F4, SDL_SCANCODE_F4, keys::kF4},
      {SDLK_F12, SDL_SCANCODE_F12, keys::kF12},
      {SDLK_LALT, SDL_SCANCODE_LALT, keys::kLeftAlt},
      {SDLK_RALT, SDL_SCANCODE_RALT, keys::kRightAlt},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, keys::kLeftShift},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, keys::kRightControl},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, keys::kLeft},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, keys::kDown},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, keys::kNumpad0},
      {SDLK_KP_7, SDL_SCANCODE_KP_7, keys::kNumpad0 + 7},
      // A key of another alphabet falls back to its place on the keyboard.
      {0x0439, SDL_SCANCODE_Q, 'Q'},
      {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 0},
  };
  for (const Case& c : cases) {
    SDL_Keysym k{};
    k.sym = c.sym;
    k.scancode = c.scan;
    EXPECT_EQ(platform::virtualKeyOf(k), c.vk) << "key " << c.sym;
  }
}

}  // namespace

TEST(RendererChoice, OnlyRasterisersOnTheProcessorCountAsSoftware) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Software Rasterizer", true},
      {"Apple Software Renderer", true},
      {"GDI Generic", true},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST_F(SdlPlatformTest, ChosenRendererIsNamedWithItsReason) {
  // The old platform is destroyed before capture starts, so the log holds only this creation's
  // lines.
  const auto createAndListen = [this] {
    sdl.reset();
    logs::LogCapture logged;
    sdl = platform::SdlPlatform::create();
    return logged.take();
  };
  // The test environment names the software renderer; the drawing path
  // taken with it comes next.
  std::string out = createAndListen();
  ASSERT_TRUE(sdl);
  // The drawing path line must come directly after the renderer line.
  const std::string drawing = platform::chooseDrawingPath(platform::linkedSdl(), "software").logLine();
  EXPECT_NE(out.find("Renderer: software (SDL_RENDER_DRIVER asks for \"software\")\n" + drawing + "\n"),
            std::string::npos)
      << out;

  // Left to choose on the dummy display, which has no OpenGL, it falls back
  // to the plain renderer and says why.
  const std::string asked = std::getenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_RENDER_DRIVER");
  out = createAndListen();
  // The variable is restored before any assertion can end the test early.
  setenv("SDL_RENDER_DRIVER", asked.c_str(), 1);
  ASSERT_TRUE(sdl);
  // rfind with position 0 tests for a prefix. The reason must not be empty, and must not mention
  // the variable that is now unset.
  EXPECT_EQ(out.rfind("Renderer: software (", 0), 0u) << out;
  EXPECT_EQ(out.find("()"), std::string::npos) << out;
  EXPECT_EQ(out.find("SDL_RENDER_DRIVER"), std::string::npos) << out;
}

// With another SDL linked, the window is left to SDL: the log says so, no
// frame is kept, and what is drawn shows.
TEST_F(SdlPlatformTest, AnotherSdlLeavesTheWindowToSdl) {
  // The platform from SetUp is dropped so that the new one is created while the other SDL version
  // is in view.
  sdl.reset();
  std::string out;
  {
    // The platform's version check during creation sees SDL 2.28.1. The guard lasts only until the
    // end of this block.
    testing_support::SeeSdl other({2, 28, 1});
    logs::LogCapture logged;
    sdl = platform::SdlPlatform::create();
    out = logged.take();
  }
  ASSERT_TRUE(sdl);
  EXPECT_NE(out.find("\nDrawing: SDL's own path (SDL 2.28.1 linked, own path mirrors 2.26.5)\n"), std::string::npos)
      << out;
  auto& g = sdl->windowGraphics();
  EXPECT_FALSE(g.drawingPath().own);
  EXPECT_FALSE(g.keptFrames());
  auto img = g.createImage(testing_support::solidPixels(8, 8, {0, 200, 0, 255}), platform::kImageFiltered);
  ASSERT_TRUE(img);
  ASSERT_TRUE(g.openDisplay(1024, 768, false));
  // Three presented frames, each with a turned and scaled copy, check that SDL's own path draws
  // them. ownTurnsDrawn staying at 0 shows that no turned copy was drawn by the platform itself.
  for (int frame = 0; frame < 3; ++frame) {
    g.cls();
    g.drawImage(*img, 100, 100);
    g.setRotation(30);
    g.setScale(3, 3);
    g.drawImage(*img, 300, 300);
    // Rotation and scale are reset so the final unturned draw can be checked pixel by pixel.
    g.setRotation(0);
    g.setScale(1, 1);
    g.present();
  }
  g.cls();
  g.drawImage(*img, 100, 100);
  const platform::PixelBuffer f = g.readFrame();
  EXPECT_EQ(pixelAt(f, 104, 104), (Rgba{0, 200, 0, 255}));
  EXPECT_EQ(pixelAt(f, 90, 90), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(g.ownTurnsDrawn(), 0);
}
