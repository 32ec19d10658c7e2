#include "core/TEkran.h"

#include <exception>
#include <string>

#include "audio/TGlobalSnd.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "gui/DrawState.h"
#include "gui/ImageFont.h"
#include "gui/Navigation.h"
#include "gui/TGui.h"
#include "platform/Keys.h"
#include "platform/Memory.h"
#include "platform/Platform.h"
#include "util/Log.h"
#include "util/Math.h"

void TEkran::_drawFade() {
  auto& g = platform::gfx();
  resetDrawState();
  g.setColor(0, 0, 0);
  g.setAlpha(fade);
  g.drawRect(0, 0, 1024, 768);
  g.setColor(255, 255, 255);
}

bool TEkran::_canBeLeft(std::initializer_list<const char*> ways, const char* screenName) const {
  std::string names;
  for (const char* way : ways) {
    if (gui && gui->GetObject(way)) return true;
    names += std::string(names.empty() ? "" : " or ") + way;
  }
  logs::linef("The %s screen is not opened: its GUI file %s has no %s button to leave it by", screenName,
              gui && !gui->myPath.empty() ? gui->myPath.c_str() : "(none)", names.c_str());
  return false;
}

void TEkran::_drawGui() {
  if (gui) gui->draw();
  _drawFocus();
}

void TEkran::_updateFocus() { focus.update(gui.get(), _focusSetup()); }

void TEkran::_drawFocus() {
  if (innermost() == this) focus.draw(alpha);
}

void TEkran::_updateAlpha() { alpha = approach(alpha, dAlpha, aSpeed * delta); }

void TEkran::_updateFade() { fade = approach(fade, dFade, fSpeed * delta); }

void TEkran::_updateGui() {
  // The keys and buttons that move the focus, read here rather than with
  // the mouse so that a screen without a GUI update keeps its Enter.
  navigation().sample();
  if (gui) {
    gui->setGuiAlpha(alpha);
    gui->update();
  }
  _updateFocus();
}

void TEkran::_prepareDelta() {
  for (int i = 0; i < 101; ++i) updateDelta();
}

namespace {

// What a screen that closed left free goes back to the system: the
// drawing's scratch buffers (as large as the window; the next screen may
// never need them so large) and the heap's free pages, so that what the
// next screen does not reuse stops counting against the game.
void giveBackMemory() {
  platform::gfx().releaseScratch();
  platform::returnFreedMemory();
}

}  // namespace

void TEkran::_change(GiveBack when, const std::function<void()>& work) {
  const int start = platform::sys().millisecs();
  if (when == GiveBack::Before) giveBackMemory();
  if (work) work();
  if (when == GiveBack::After) giveBackMemory();
  if (deltaTime) deltaTime->OldTime += platform::sys().millisecs() - start;
}

void TEkran::_loadWhileRunning(const std::function<void()>& work) { _change(GiveBack::No, work); }

void TEkran::_letGoWhileRunning(const std::function<void()>& work) { _change(GiveBack::After, work); }

namespace {

std::function<bool(TEkran&, const std::string&)>& saveFailureNotice() {
  static std::function<bool(TEkran&, const std::string&)> notice;
  return notice;
}

}  // namespace

void TEkran::setSaveFailureNotice(std::function<bool(TEkran& over, const std::string& folder)> notice) {
  saveFailureNotice() = std::move(notice);
}

void TEkran::tellSaveFailure(TEkran& over) {
  const std::string folder = saveFailureToTell();
  if (folder.empty() || !saveFailureNotice()) return;
  if (saveFailureNotice()(over, folder)) saveFailureTold();
}

int TEkran::_runLoop(const std::function<void()>& start) {
  RunningScreen runs(this, start);
  for (;;) {
    platform::gfx().cls();
    update();
    draw();
    flipScreen();
    _handleClicks();
    if (_loopDone()) return wynik;
    tellSaveFailure(*this);
  }
}

namespace {

std::vector<TEkran*>& runningStack() {
  static std::vector<TEkran*> stack;
  return stack;
}

}  // namespace

const std::vector<TEkran*>& TEkran::running() { return runningStack(); }

TEkran* TEkran::innermost() { return runningStack().empty() ? nullptr : runningStack().back(); }

void TEkran::clearRunning() { runningStack().clear(); }

TEkran::RunningScreen::RunningScreen(TEkran* screen, const std::function<void()>& start)
    : screen_(screen), depth_(runningStack().size()) {
  _change(depth_ > 0 ? GiveBack::Before : GiveBack::No, [screen] {
    if (screen) screen->_loadOnOpen();
  });
  if (start) start();
  if (screen) screen->focus.reset();
  runningStack().push_back(screen);
}

TEkran::RunningScreen::~RunningScreen() {
  // When the process ends from inside a loop (the menu's exit, a closed
  // window) the stack is left as it was, so whoever catches the end still
  // sees where it happened.
  if (std::uncaught_exceptions() > 0) return;
  if (runningStack().size() > depth_) runningStack().resize(depth_);
  _change(GiveBack::After, [screen = screen_] {
    if (screen) screen->_letGoOnClose();
  });
}

namespace {

// Software frame pacing: the time the next frame is due, and the thirds of
// a millisecond that 1000/60 leaves over each frame.
struct FramePacer {
  int target = 0;
  int thirds = 0;
  bool started = false;
};
FramePacer pacer;

}  // namespace

void resetFramePacing() { pacer = FramePacer{}; }

void flipScreen() {
  auto& sys = platform::sys();
  pacer.target += 16;
  pacer.thirds += 2;
  if (pacer.thirds >= 3) {
    pacer.thirds -= 3;
    pacer.target += 1;
  }
  int now = sys.millisecs();
  // A target far ahead means the clock was restarted or jumped back: start
  // pacing afresh rather than sleeping for it.
  if (!pacer.started || pacer.target <= now || pacer.target - now > 100) {
    pacer.target = now;
    pacer.started = true;
  } else {
    sys.delay(pacer.target - now);
  }
  platform::gfx().present();
}

void updateGlobal() {
  updateDelta();
  if (mouse) mouse->update();
  globalSnd->update();

  auto& in = platform::input();
  namespace keys = platform::keys;
  // Enter is taken from the screen only when it belongs to Alt+Enter.
  if (in.keyDown(keys::kRightAlt) || in.keyDown(keys::kLeftAlt)) {
    if (in.keyHit(keys::kEnter)) settings().SwitchScreen();
  }

  if (platform::sys().suspended()) suspendedLoop();

  // The window closed, Alt+F4 or the system asking the game to end: what
  // the player has is saved as the menu's Exit saves it.
  if (platform::sys().terminateRequested()) saveAndQuit();
  if (in.keyDown(keys::kLeftAlt) && in.keyHit(keys::kF4)) saveAndQuit();
}

void suspendedLoop() {
  auto& g = platform::gfx();
  while (platform::sys().suspended()) {
    g.cls();
    updateDelta();
    if (pauseFont) {
      SetImageFont(pauseFont);
      resetDrawState();
      DrawText(pauseText, static_cast<float>(512 - TextWidth(pauseText) / 2),
               static_cast<float>(384 - TextHeight(pauseText) / 2));
    }
    flipScreen();
    if (platform::sys().terminateRequested()) saveAndQuit();
  }
}
