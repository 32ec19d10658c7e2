#pragma once
// A small sprite that travels once along a curve while its opacity, scale
// and rotation move from a start to an end value, then leaves its list.

#include <array>
#include <memory>

#include "core/TList.h"
#include "gui/TRGB.h"
#include "platform/Platform.h"

class TParticle {
 public:
  TParticle() = default;
  virtual ~TParticle() = default;

  float startA = 0, startS = 0, startR = 0;  // opacity, scale and rotation at birth
  float a = 0, da = 0;                       // opacity now and at the end of life
  float s = 0, ds = 0;                       // scale now and at the end
  float r = 0, dr = 0;                       // rotation now and at the end
  int n = 0;                                 // slot in particleImages
  std::shared_ptr<TRGB> rgb;                 // shared with whoever made it
  float x = 0, y = 0;
  platform::Blend blend = platform::Blend::Light;
  int startTime = 0;  // frozen and invisible before this moment
  int bornTime = 0;   // first update at or after startTime; 0 = not born
  int lifeTime = 1;   // milliseconds from bornTime
  float lifePer = 0;
  float x1 = 0, y1 = 0;  // start of the path
  float x2 = 0, y2 = 0;  // end of the path
  float per = 0;
  float mx = 0, my = 0;  // control point of the path
  TList<TParticle>* list = nullptr;

  // Freezing every particle of the global list while the game is paused.
  static void pauseAll();
  static void resumeAll();
  static void setup();

  virtual void _updateTime();
  virtual void _updateAlpha();
  virtual void _updateScale();
  virtual void _updatePosition();
  virtual void _updateMove();
  virtual void update();
  virtual void Move(float dx, float dy);
  virtual void draw();
  virtual void destroy();
};

constexpr int kParticleImageSlots = 10;
extern std::array<platform::ImagePtr, kParticleImageSlots> particleImages;
extern int particlePauseTime;

// A particle along the curve from (x1, y1) through (mx, my) to (x2, y2);
// null when asked for at (0, 0). A null list means the global particles.
std::shared_ptr<TParticle> CreateParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                                          std::shared_ptr<TRGB> rgb, float startA, float endA, float startS, float endS,
                                          float startR, float endR, platform::Blend blend, int delay, int lifeTime,
                                          TList<TParticle>* list = nullptr);
// Updates and draws every particle of the list (the global one when null).
void UpdateParticles(TList<TParticle>* list = nullptr);
void SetupParticles();
