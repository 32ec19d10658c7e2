#include "platform/headless/HeadlessPlatform.h"

#include "platform/ClockedAudio.h"
#include "util/Utf8.h"

namespace platform {

// Wires the headless graphics, input, audio and system into one Platform, and turns scripted input
// calls into InputState events. The default audio is given system_'s virtual clock, so its
// channels follow delay() rather than real time.
HeadlessPlatform::HeadlessPlatform() : audio_(silentAudio()) {}

// Channels run on this platform's own virtual clock.
std::unique_ptr<Audio> HeadlessPlatform::silentAudio() {
  return std::make_unique<ClockedAudio>([this] { return system_.millisecs(); });
}

HeadlessPlatform::~HeadlessPlatform() {
  // Never leave a dangling platform installed.
  if (installed() && &current() == this) install(nullptr);
}

// A null backend puts the silent one back, so audio() always has one.
void HeadlessPlatform::setAudio(std::unique_ptr<Audio> audio) { audio_ = audio ? std::move(audio) : silentAudio(); }

void HeadlessPlatform::clickMouse(int button) {
  input_.buttonPressed(button);
  input_.buttonReleased(button);
}

void HeadlessPlatform::pressKey(int vkey) {
  input_.keyPressed(vkey);
  // Keys with no control character give 0 and type nothing.
  if (const char32_t c = InputState::controlCharOf(vkey)) input_.charTyped(c);
}

void HeadlessPlatform::tapKey(int vkey) {
  pressKey(vkey);
  // The key is released right after, so none stays held.
  input_.keyReleased(vkey);
}

void HeadlessPlatform::typeText(const std::string& utf8) {
  for (char32_t c : fromUtf8(utf8)) input_.charTyped(c);
}

}  // namespace platform
