#pragma once
// Measures how long the last frame took, in frames of the nominal rate, and
// counts frames per second.

#include <vector>

class TDeltaTime {
 public:
  TDeltaTime();
  virtual ~TDeltaTime();
  TDeltaTime(const TDeltaTime&) = delete;
  TDeltaTime& operator=(const TDeltaTime&) = delete;

  int OldTime = 0;      // clock at the previous Update
  int ElapsedTime = 0;  // ms between the last two Updates
  float dFps = 0.0f;    // nominal frames per second
  float dDelta = 0.0f;  // nominal ms per frame
  int CurrFps = 0;      // frames of the last completed second
  int FPSCounter = 0;   // frames of the current second
  int CurrTime = 0;     // clock at the last Update
  int CheckTime = 0;    // clock at which the current second ends

  static TDeltaTime* Create(float fps);
  // Takes the object out of the instance list (it stays usable).
  virtual void Destroy();
  virtual void Update();
  virtual int FPS() const { return CurrFps; }
  virtual float CurrDelta() const;
  virtual void SetFPS(float fps);

  // Every object not yet destroyed, in creation order.
  static const std::vector<TDeltaTime*>& instances();
};

// Updates deltaTime, publishes the frame factor in delta and lets the
// platform process pending window and input events.
void updateDelta();
