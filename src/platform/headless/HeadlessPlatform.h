#pragma once
// The backend for tests and tools: offscreen drawing, silent audio, a
// virtual clock and input that a script supplies. A whole screen loop runs
// in milliseconds and replays exactly for the same seed and script.

#include <memory>
#include <string>

#include "platform/InputState.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessGraphics.h"
#include "platform/headless/HeadlessSystem.h"

namespace platform {

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;

  Graphics& graphics() override { return graphics_; }
  Input& input() override { return input_; }
  Audio& audio() override { return *audio_; }
  System& system() override { return system_; }

  // Replaces the audio backend (starts silent: channels that only follow the clock).
  void setAudio(std::unique_ptr<Audio> audio);

  HeadlessGraphics& headlessGraphics() { return graphics_; }
  HeadlessSystem& headlessSystem() { return system_; }
  InputState& inputState() { return input_; }

  // Scripted input. It takes effect at once, as if the events had already
  // been polled.
  void setMouse(float x, float y) { input_.mouseMoved(x, y); }
  void pressMouse(int button) { input_.buttonPressed(button); }
  void releaseMouse(int button) { input_.buttonReleased(button); }
  // Press and release: one hit, nothing left held.
  void clickMouse(int button);
  void moveWheel(int dz) { input_.wheelMoved(dz); }
  // Enter, Escape, Backspace and Tab also type their character, as the
  // keyboard does.
  void pressKey(int vkey);
  void releaseKey(int vkey) { input_.keyReleased(vkey); }
  void tapKey(int vkey);
  void typeText(const std::string& utf8);
  // A game controller's button (platform::pad).
  void pressPad(int button) { input_.padPressed(button); }
  void releasePad(int button) { input_.padReleased(button); }

  // Scripted window and clock.
  void setSuspended(bool s) { system_.setSuspended(s); }
  void requestTerminate() { system_.requestTerminate(true); }
  void setUserDataRoot(const std::string& path) { system_.setUserDataRoot(path); }
  int pollCount() const { return system_.pollCount(); }

 private:
  std::unique_ptr<Audio> silentAudio();

  HeadlessGraphics graphics_;
  InputState input_;
  std::unique_ptr<Audio> audio_;
  HeadlessSystem system_;
};

}  // namespace platform
