/*
 * Runs particles kept in TList lists, the global particles list unless another is given.
 * CreateParticle records start and end values and a start moment. Each frame, UpdateParticles
 * calls update and then draw for each particle. update derives lifePer, the fraction of lifeTime
 * passed since birth, and from it interpolates opacity, scale, position along the curve and
 * rotation. setup must run before drawing, since draw skips slots without a loaded picture.
 * pauseAll and resumeAll shift the clock moments of the global list only.
 */
#include "effects/TParticle.h"

#include <algorithm>
#include <string>

#include "core/Globals.h"
#include "effects/BoardPicture.h"
#include "gui/DrawState.h"
#include "util/Math.h"

std::array<platform::ImagePtr, kParticleImageSlots> particleImages;
int particlePauseTime = 0;

namespace {
using platform::now;
}  // namespace

void TParticle::setup() {
  // Only slots 0 to 3 are loaded; the other slots stay empty, and particles asking for them draw
  // nothing.
  for (int i = 0; i < 4; ++i) {
    particleImages[i] = LoadBoardPicture("gfx/part" + std::to_string(i) + ".png", platform::kImageDefault);
  }
}

void TParticle::pauseAll() { particlePauseTime = now(); }

void TParticle::resumeAll() {
  // Shift every clock moment by the pause, so the pause neither ages the
  // particles nor lets delayed ones start early.
  int d = now() - particlePauseTime;
  particles.forEach([d](TParticle& p) {
    p.startTime += d;
    // A bornTime of 0 means not yet born, so it stays 0 and is set on the first update after the
    // shifted start.
    if (p.bornTime != 0) p.bornTime += d;
  });
}

void TParticle::_updateTime() {
  int t = now();
  if (t < startTime) {
    lifePer = 0;
    return;
  }
  // Birth is the first update at or after startTime, so a late frame does not count towards age.
  if (bornTime == 0) bornTime = t;
  int age = t - bornTime;
  // lifeTime 1000 at age 250 gives lifePer 0.25; a lifeTime of 0 or less jumps straight to the end
  // values.
  lifePer = lifeTime > 0 ? std::min(1.0f, static_cast<float>(age) / static_cast<float>(lifeTime)) : 1.0f;
  // Removed from the list, but still finished and drawn once in this pass.
  if (age > lifeTime) destroy();
}

// Linear in lifePer: startA 1 and da 0 at lifePer 0.25 give a 0.75.
void TParticle::_updateAlpha() { a = startA + (da - startA) * lifePer; }
void TParticle::_updateScale() { s = startS + (ds - startS) * lifePer; }
void TParticle::_updatePosition() { r = startR + (dr - startR) * lifePer; }

void TParticle::_updateMove() {
  per = lifePer;
  x = bezier(x1, mx, x2, per);
  y = bezier(y1, my, y2, per);
}

void TParticle::update() {
  if (now() < startTime) return;
  _updateTime();
  _updateAlpha();
  _updateScale();
  _updateMove();
  _updatePosition();
}

// Shifts the whole path and not just the current point, because the next _updateMove recomputes x
// and y from the ends and control point.
void TParticle::Move(float dx, float dy) {
  x += dx;
  x1 += dx;
  x2 += dx;
  mx += dx;
  y += dy;
  y1 += dy;
  y2 += dy;
  my += dy;
}

void TParticle::draw() {
  if (now() < startTime) return;
  // The position is recomputed here, so a Move made between update and draw is seen in this frame.
  _updateMove();
  if (n < 0 || n >= kParticleImageSlots || !particleImages[n]) return;
  auto& g = platform::gfx();
  g.setBlend(blend);
  g.setRotation(r);
  // A particle without a colour is drawn white.
  if (rgb) {
    g.setColor(static_cast<float>(Int(rgb->r)), static_cast<float>(Int(rgb->g)), static_cast<float>(Int(rgb->b)));
  } else {
    g.setColor(255, 255, 255);
  }
  g.setAlpha(a);
  g.setScale(s, s);
  g.drawImage(*particleImages[n], x, y);
}

void TParticle::destroy() {
  if (list) list->remove(this);
}

std::shared_ptr<TParticle> CreateParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                                          std::shared_ptr<TRGB> rgb, float startA, float endA, float startS, float endS,
                                          float startR, float endR, platform::Blend blend, int delay, int lifeTime,
                                          TList<TParticle>* list) {
  // A burst at the screen's corner comes from an object without a position.
  if (x1 == 0 && y1 == 0) return nullptr;
  // The particle keeps a pointer to its list so that destroy can remove it from the right one.
  if (!list) list = &particles;
  auto p = std::make_shared<TParticle>();
  p->n = n;
  p->x1 = x1;
  p->y1 = y1;
  p->x2 = x2;
  p->y2 = y2;
  p->mx = mx;
  p->my = my;
  p->rgb = std::move(rgb);
  p->a = p->startA = startA;
  p->da = endA;
  p->s = p->startS = startS;
  p->ds = endS;
  p->r = p->startR = startR;
  p->dr = endR;
  p->blend = blend;
  // delay is in the same millisecond clock as now(); 0 starts the particle at once.
  p->startTime = now() + delay;
  p->lifeTime = lifeTime;
  p->list = list;
  list->add(p);
  return p;
}

void UpdateParticles(TList<TParticle>* list) {
  if (!list) list = &particles;
  list->forEach([](TParticle& p) {
    p.update();
    p.draw();
  });
  // Restores the drawing state after the particles have changed blend, rotation, colour, alpha and
  // scale.
  resetDrawState();
}

void SetupParticles() { TParticle::setup(); }
