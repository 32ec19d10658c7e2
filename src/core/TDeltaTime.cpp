/*
 * Each TDeltaTime adds itself to a shared list when constructed and leaves it in Destroy. Update
 * turns clock readings into elapsed milliseconds and a per-second frame count, and CurrDelta
 * scales the elapsed time to nominal frames.
 */
#include "core/TDeltaTime.h"

#include <algorithm>

#include "core/Globals.h"
#include "platform/Platform.h"

namespace {
std::vector<TDeltaTime*>& instanceList() {
  static std::vector<TDeltaTime*> list;
  return list;
}
}  // namespace

TDeltaTime::TDeltaTime() { instanceList().push_back(this); }

TDeltaTime::~TDeltaTime() { Destroy(); }

TDeltaTime* TDeltaTime::Create(float fps) {
  auto* t = new TDeltaTime();
  t->SetFPS(fps);
  return t;
}

void TDeltaTime::Destroy() {
  auto& list = instanceList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<TDeltaTime*>& TDeltaTime::instances() { return instanceList(); }

void TDeltaTime::Update() {
  CurrTime = platform::sys().millisecs();
  ElapsedTime = CurrTime - OldTime;
  OldTime = CurrTime;
  // The frame that opens a new one-second window is not counted in it.
  if (CurrTime > CheckTime) {
    CheckTime = CurrTime + 1000;
    CurrFps = FPSCounter;
    FPSCounter = 0;
  } else {
    FPSCounter += 1;
  }
}

// E.g. SetFPS(60) gives dDelta 16.67 ms, so 33 ms elapsed gives about 1.98; the result is 0 before
// SetFPS.
float TDeltaTime::CurrDelta() const { return dDelta == 0.0f ? 0.0f : ElapsedTime / dDelta; }

void TDeltaTime::SetFPS(float fps) {
  dFps = fps;
  dDelta = 1000.0f / fps;
}

void updateDelta() {
  if (deltaTime) {
    deltaTime->Update();
    delta = deltaTime->CurrDelta();
  }
  // Events are polled even when there is no deltaTime, and delta is then left unchanged.
  platform::sys().pollEvents();
}
