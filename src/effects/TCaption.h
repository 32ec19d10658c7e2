#pragma once
// A large lettered picture animated over the board: the start signal of a
// level, the victory message, and the short notices (not enough cash, no
// more moves) that fade away by themselves.

#include <array>
#include <memory>

#include "platform/Platform.h"

class TCaption {
 public:
  // Animations.
  static constexpr int kStart = 0;
  static constexpr int kVictory = 1;
  static constexpr int kNotice = 2;
  static constexpr int kSlowNotice = 3;

  TCaption() = default;
  virtual ~TCaption() = default;

  int n = 0;  // slot in captionImages
  float p = 0;
  float dp = 0;
  float x = 0, y = 0;
  float sx = 0, sy = 0;
  float a = 0;
  float rot = 0;
  int typ = kStart;
  int startTime = 0;  // neither updated nor drawn before this moment
  int count = 0;      // phase of the start and victory animations
  int startY = 0;     // y when the victory caption starts to wobble

  virtual void draw();
  virtual void _update_START();
  virtual void _update_END();
  virtual void _update_INFO();
  virtual void _update_INFO2();
  virtual void update();
  virtual bool isEnd() const { return p == 1.0f; }
  virtual void destroy();

 private:
  // Advances p by rate; returns sin(90 * p).
  float _step(float rate);
  void _nextPhase();
  void _notice(float rate, float rise);
};

constexpr int kCaptionImageSlots = 5;
extern std::array<platform::ImagePtr, kCaptionImageSlots> captionImages;

// Notices (typ 2 and 3) also join the global captions list; the caller
// keeps start and victory captions itself.
std::shared_ptr<TCaption> CreateCaption(int n, float x, float y, int typ, int delay);
// Updates, then draws, every caption of the global list.
void UpdateCaptions();
// The captions' pictures: only a level shows them, so the game screen loads
// them when a level starts and lets them go when it ends.
void LoadCaptionImages();
void ReleaseCaptionImages();
