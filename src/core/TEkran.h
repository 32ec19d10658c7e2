#pragma once
// The base of every screen: its GUI, the GUI alpha fade, the black overlay
// that fades the whole picture out, the result code that the screen's loop
// returns to whoever ran it, and the screen changes: what a screen holds only
// while it is open loads and goes off the frame clock, and the memory goes
// back to the system once per change, here and nowhere else.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "gui/KeyFocus.h"

class TGui;

class TEkran {
 public:
  TEkran() = default;
  virtual ~TEkran() = default;
  TEkran(const TEkran&) = delete;
  TEkran& operator=(const TEkran&) = delete;

  int id = 0;
  std::shared_ptr<TGui> gui;  // loaded by the subclass's setup

  // GUI alpha: current, target and change per unit of delta.
  float alpha = 1.0f;
  float dAlpha = 1.0f;
  float aSpeed = 0.05f;

  // Black overlay opacity: current, target and change per unit of delta.
  float fade = 0.0f;
  float dFade = 0.0f;
  float fSpeed = 0.05f;

  int wynik = 0;  // the code the loop returns
  int _exit = 0;  // free flag for subclasses
  int showMe = 0;

  // Loads pictures, fonts, texts and the GUI; called once by the loading screen.
  virtual void setup() {}
  // Black rectangle over the whole screen with alpha = fade; leaves the colour white.
  virtual void _drawFade();
  virtual void _drawGui();
  virtual void draw() {}
  virtual void _updateAlpha();
  virtual void _updateFade();
  // Hands the GUI its alpha and runs its per-frame update.
  virtual void _updateGui();
  virtual void _updateControl() {}
  virtual void update() {}
  // Swallows the time spent loading or in another screen, so the first frame
  // of this screen does not see it as one huge delta.
  virtual void _prepareDelta();

  // The overlay is fully black and meant to stay so: the loop ends.
  bool _faded() const { return fade == 1.0f && dFade == 1.0f; }

  // The common screen loop. The screen opens (see RunningScreen), running
  // `start` once what it loads is in: the screen's own prepare (its sound,
  // its music, its first state), on the clock. Then per frame clear,
  // update, draw, flipScreen and _handleClicks, until _loopDone; the screen
  // closes and the loop returns wynik.
  int _runLoop(const std::function<void()>& start = nullptr);
  // The keyboard and controller focus. _updateGui runs it after the GUI's
  // own update, _drawGui draws its rim over the GUI while the screen is
  // the one the player looks at; it goes back to the default button as the
  // screen opens. A screen names its buttons and adds its own targets in
  // _focusSetup; a screen with another use for the keys (the board)
  // replaces _updateFocus and _drawFocus.
  KeyFocus focus;
  virtual FocusSetup _focusSetup() { return {}; }
  virtual void _updateFocus();
  virtual void _drawFocus();

  // Tests the GUI's clicked objects after the frame was shown.
  virtual void _handleClicks() {}
  // Whether the loop ends after this frame; by default once the overlay has
  // faded in. Panels that slide away end when they are gone instead.
  virtual bool _loopDone() const { return _faded(); }

  // Whether the player can leave this screen: its GUI has at least one of
  // the buttons that close it. A screen whose GUI file lost them would hold
  // the player for good, so it says so (naming `screenName` and its file)
  // and its loop is not run; the screen goes on as if closed at once.
  bool _canBeLeft(std::initializer_list<const char*> ways, const char* screenName) const;

  // The screens whose loops are running, outermost first: a modal screen
  // runs inside its caller's loop. Every screen loop keeps a RunningScreen
  // for as long as it runs (_runLoop does), so tools and tests can tell
  // which screen the player is looking at.
  static const std::vector<TEkran*>& running();
  // The innermost running screen, null outside every loop.
  static TEkran* innermost();
  // Forgets the whole stack (a fresh start of the game).
  static void clearRunning();

  // What tells the player that progress could not be saved: run over the
  // screen in view after the frame in which the first failed save of the
  // session was noted (core/DataFolder.h), once. Set by the program body;
  // without it the failure stays a log line.
  // The notice returns false when it cannot be shown over that screen (the
  // pop-up itself is in view); it is then tried again on a later frame.
  static void setSaveFailureNotice(std::function<bool(TEkran& over, const std::string& folder)> notice);
  // Tells a failed save not told yet, over `over`, now (the main menu's
  // Exit, which ends the program before the next frame).
  static void tellSaveFailure(TEkran& over);

 protected:
  // What the screen shows only while it is open (its panel, its backdrop,
  // the pictures of its level): _loadOnOpen loads it as the screen opens,
  // _letGoOnClose lets it go as the screen closes. The base runs both at
  // the screen change, off the frame clock, and gives the memory back
  // around them; a screen never does either itself.
  virtual void _loadOnOpen() {}
  virtual void _letGoOnClose() {}

  // For what a screen changes while it runs (a story's next slide, a tip
  // browsed to, the board's canvas let go as the level is won): `work` runs
  // off the frame clock, as at a screen change, so that the next frame's
  // delta leaves out the time it took and the player sees the same motion
  // as if it had cost nothing. _letGoWhileRunning then gives the memory
  // back; with no work, what the drawing and the heap hold free goes.
  static void _loadWhileRunning(const std::function<void()>& work);
  static void _letGoWhileRunning(const std::function<void()>& work = nullptr);

  // Kept by every screen loop for as long as it runs; its making and its
  // end are the screen changes. As the screen opens over another, what
  // that one left free goes back to the system first (a level's play
  // leaves holes in the heap), then the screen's _loadOnOpen runs; a screen
  // that follows another (nothing under it) finds that done as the other
  // closed. Both off the frame clock; `start` runs next, on the clock, and
  // the screen counts as running from then on, its first frame. As the
  // screen closes, its _letGoOnClose runs and the memory goes back, off
  // the clock too. When the process ends from inside the loop (an
  // exception on its way), nothing is let go.
  class RunningScreen {
   public:
    explicit RunningScreen(TEkran* screen, const std::function<void()>& start = nullptr);
    ~RunningScreen();
    RunningScreen(const RunningScreen&) = delete;
    RunningScreen& operator=(const RunningScreen&) = delete;

   private:
    TEkran* screen_;
    std::size_t depth_;
  };

 private:
  enum class GiveBack { No, Before, After };
  // Every screen change and every change made while a screen runs comes
  // here: `work` runs off the frame clock (its time is added to the clock
  // the next delta counts from) and, when asked, the drawing's scratch
  // buffers and the heap's free pages go back to the system before or after
  // it. Some milliseconds: never per frame.
  static void _change(GiveBack when, const std::function<void()>& work);
};

// Shows the frame, paced in software to 60 frames per second.
// resetFramePacing forgets the schedule (a fresh start of the clock).
void flipScreen();
void resetFramePacing();
// The per-frame work every screen's update starts with: timing, mouse,
// sound, Alt+Enter, suspension and the quit keys.
void updateGlobal();
// Shows the pause text until the window is active again.
void suspendedLoop();
