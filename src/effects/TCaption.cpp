/*
 * Animates caption pictures through a progress p that _step eases from 0 to 1 by sin(90 * p).
 * Start and victory captions run three phases counted in count. Notices fade while rising and
 * remove themselves from the captions list at p 1. Every caption waits for startTime before
 * updating or drawing.
 */
#include "effects/TCaption.h"

#include "core/Globals.h"
#include "effects/BoardPicture.h"
#include "util/Math.h"

std::array<platform::ImagePtr, kCaptionImageSlots> captionImages;

namespace {
using platform::now;
}  // namespace

void LoadCaptionImages() {
  static const char* const kFiles[] = {"/readysetgo.png", "/victory.png", "/noCash.png", "/noMoves.png"};
  for (int i = 0; i < 4; ++i) {
    captionImages[i] =
        LoadBoardPicture("gfx/captions/" + lang + kFiles[i], platform::kImageFiltered | platform::kImageMipmapped);
  }
  // Only the first picture gets an explicit handle; the others keep the centre that
  // LoadBoardPicture gave them.
  if (captionImages[0]) captionImages[0]->setHandle(256, 144);
}

void ReleaseCaptionImages() { captionImages.fill(nullptr); }

void TCaption::draw() {
  if (now() < startTime) return;
  // No file fills slot 4, so it stays null and a caption on it draws nothing.
  if (n < 0 || n >= kCaptionImageSlots || !captionImages[n]) return;
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setBlend(platform::Blend::Alpha);
  g.setRotation(rot);
  g.setScale(sx, sy);
  g.setAlpha(a);
  g.drawImage(*captionImages[n], x, y);
}

float TCaption::_step(float rate) {
  p = approach(p, 1.0f, rate * delta);
  return sinDeg(90.0 * p);
}

void TCaption::_nextPhase() {
  // Phases 0 and 1 hand over with p reset to 0. In phase 2, p stays at 1, so isEnd reports the
  // end.
  if (p == 1.0f && count < 2) {
    ++count;
    p = 0;
  }
}

void TCaption::_update_START() {
  float s = _step(0.02f);
  y -= 0.25f * delta;
  if (count == 0) {
    sx = sy = s;
    a = s;
    rot = 360.0f * s;
  } else if (count == 1) {
    sx = sy = 1;
    rot = 0;
  } else {
    sx = sy = 1.0f - s;
    a = sinDeg(90.0 * (1.0f - p));
    rot = 360.0f * s;
  }
  _nextPhase();
}

void TCaption::_update_END() {
  float s = 0;
  if (count == 0) {
    s = _step(0.02f);
    y -= 0.25f * delta;
    sx = sy = s;
    a = s;
    rot = 360.0f * s;
  } else if (count == 1) {
    s = _step(0.025f);
    y -= 0.25f * delta;
    sx = sy = 1;
    rot = -10.0f * sinDeg(360.0 * p);
  } else {
    s = _step(0.02f);
    // Moves y from startY at s 0 to 200 at s 1.
    y = 200.0f + (static_cast<float>(startY) - 200.0f) * (1.0f - s);
    sx = sy = 0.5f + 0.5f * sinDeg(90.0 * (1.0f - p));
    rot = 360.0f * s;
  }
  int before = count;
  _nextPhase();
  // The final rise is measured from where the caption began to wobble.
  if (before == 0 && count == 1) startY = Int(y);
}

void TCaption::_notice(float rate, float rise) {
  float s = _step(rate);
  sx = sy = 1;
  rot = 0;
  a = 1.0f - s;
  y -= rise * delta;
  // TList::forEach keeps this caption alive while it removes itself during the walk.
  if (p == 1.0f) destroy();
}

void TCaption::_update_INFO() { _notice(0.02f, 0.2f); }
void TCaption::_update_INFO2() { _notice(0.005f, 0.1f); }

void TCaption::update() {
  if (now() < startTime) return;
  switch (typ) {
    case kStart:
      _update_START();
      break;
    case kVictory:
      _update_END();
      break;
    case kNotice:
      _update_INFO();
      break;
    case kSlowNotice:
      _update_INFO2();
      break;
    default:
      break;
  }
}

void TCaption::destroy() { captions.remove(this); }

std::shared_ptr<TCaption> CreateCaption(int n, float x, float y, int typ, int delay) {
  auto c = std::make_shared<TCaption>();
  c->n = n;
  c->x = x;
  c->y = y;
  c->typ = typ;
  c->startTime = now() + delay;
  // Start and victory captions are only returned, so UpdateCaptions never updates or draws them.
  if (typ == TCaption::kNotice || typ == TCaption::kSlowNotice) captions.add(c);
  return c;
}

void UpdateCaptions() {
  captions.forEach([](TCaption& c) {
    c.update();
    c.draw();
  });
}
