#pragma once
// The base of every screen: its GUI, the GUI alpha fade, the black overlay
// that fades the whole picture out, and the result code that the screen's
// loop returns to whoever ran it.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TGui;
class TPanelPicture;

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
  // Runs `work` (loading or letting go of a screen's pictures as it opens or
  // closes) so that the next frame's delta leaves out the time it took: the
  // player sees the same motion as if it had cost nothing.
  static void _offTheClock(const std::function<void()>& work);
  // How a panel screen ends: lets go of its picture and gives the memory
  // back, off the clock like its loading was.
  static void _releaseOffTheClock(TPanelPicture& picture);

  // The overlay is fully black and meant to stay so: the loop ends.
  bool _faded() const { return fade == 1.0f && dFade == 1.0f; }

  // The common screen loop: per frame clear, update, draw, flipScreen and
  // _handleClicks, until _loopDone; returns wynik. Screens call their own
  // prepare first.
  int _runLoop();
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

  class RunningScreen {
   public:
    explicit RunningScreen(TEkran* screen);
    ~RunningScreen();
    RunningScreen(const RunningScreen&) = delete;
    RunningScreen& operator=(const RunningScreen&) = delete;

   private:
    std::size_t depth_;
  };
};

// Shows the frame, paced in software to 60 frames per second.
// resetFramePacing forgets the schedule (a fresh start of the clock).
void flipScreen();
void resetFramePacing();
// A screen has closed and let its pictures go: the drawing's scratch
// buffers and the heap's free pages go back to the system, so that what the
// next screen does not reuse stops counting against the game. Once per
// screen change, never per frame (it takes some milliseconds).
void giveBackMemory();
// The per-frame work every screen's update starts with: timing, mouse,
// sound, Alt+Enter, suspension and the quit keys.
void updateGlobal();
// Shows the pause text until the window is active again.
void suspendedLoop();
