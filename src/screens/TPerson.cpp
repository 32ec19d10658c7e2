/*
 * Moves and draws one figure of the main menu. update slides it along an eased curve and reverses
 * the sway at each end. draw tilts the picture by the sway and draws it at its handle. Both do
 * nothing before startTime.
 */
#include "screens/TPerson.h"

#include "core/Globals.h"
#include "core/TEkran.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "util/Math.h"

TPerson::TPerson() { dRotPer = platform::Rand(0, 1) == 0 ? -1.0f : 1.0f; }

void TPerson::update() {
  if (platform::sys().millisecs() < startTime) return;
  rotPer = approach(rotPer, dRotPer, 0.025f * delta);
  // Once rotPer reaches either end, the target flips, so the sway swings back and forth.
  if (rotPer == dRotPer) dRotPer = -dRotPer;
  p += speed * delta;
  if (p > 1) p = 1;
  // sinDeg(90 * p) eases the slide out: at p = 0.5 the figure has covered about 71% of its
  // 400-pixel way.
  x = sx + (dx - sx) * sinDeg(90.0 * p);
}

void TPerson::draw() {
  if (platform::sys().millisecs() < startTime) return;
  platform::gfx().setRotation(2 * sinDeg(90.0 * rotPer));
  DrawImg(img, x, y);
}

std::shared_ptr<TPerson> CreatePerson(const std::string& path, float hx, float hy, float x, float y, float speed,
                                      int delay, float rotPer, float dRotPer) {
  auto person = std::make_shared<TPerson>();
  person->img = LoadImg(path, "", platform::kImageFiltered);
  if (person->img && person->img->image) person->img->image->setHandle(hx, hy);
  person->y = y;
  person->sx = x + 400;
  person->x = person->sx;
  person->dx = x;
  person->speed = speed;
  person->startTime = platform::sys().millisecs() + delay;
  person->rotPer = rotPer;
  person->dRotPer = dRotPer;
  return person;
}
