/*
 * Creates, moves and draws chip flights kept in the global flyingChips list. Both create functions
 * fill a TFlyingChip through newFlight, set the curve's start, end and control point and a random
 * progress speed, and add the flight to the list. UpdateFlyingChips moves each flight's progress p
 * towards 1 once its start moment has passed, places the chip on the curve by an eased value of p
 * and emits a spark burst about every 50 ms. DrawFlyingChips draws each picture turned by its
 * progress. A flight leaves the list when p reaches 1, calling arrived first only when it was a
 * collected chip (endMe 0).
 */
#include "effects/TFlyingChip.h"

#include "core/Globals.h"
#include "effects/TParticle.h"
#include "platform/Random.h"
#include "util/Math.h"

namespace {

using platform::now;

std::shared_ptr<TFlyingChip> newFlight(platform::ImagePtr img, std::shared_ptr<TRGB> rgb) {
  auto f = std::make_shared<TFlyingChip>();
  f->img = std::move(img);
  f->rgb = std::move(rgb);
  return f;
}

}  // namespace

void TFlyingChip::draw() {
  if (!img) return;
  auto& g = platform::gfx();
  // Scale, blend and colour are set on every draw, so the chip does not take on settings left by
  // other sprites.
  g.setScale(1, 1);
  // One full turn over the whole flight: at p 0.25 the chip is drawn turned 90 degrees.
  g.setRotation(p * 360.0f);
  g.setBlend(platform::Blend::Alpha);
  g.setColor(255, 255, 255);
  g.drawImage(*img, x, y);
}

void TFlyingChip::generate() {
  // update calls generate again only once this moment has passed, so bursts come at most once per
  // 50 ms plus the frame's lateness.
  partTime = now() + 50;
  // Each spark uses particle picture 2, with start, end and control point each within 5 pixels of
  // the chip; it fades from 1 to 0, grows from 0.5 to 1, turns from 0 to 360 or 450 degrees and
  // lives 1000 ms.
  auto spark = [this](std::shared_ptr<TRGB> colour) {
    float sx = x + static_cast<float>(platform::Rand(-5, 5));
    float sy = y + static_cast<float>(platform::Rand(-5, 5));
    float ex = x + static_cast<float>(platform::Rand(-5, 5));
    float ey = y + static_cast<float>(platform::Rand(-5, 5));
    float cx = x + static_cast<float>(platform::Rand(-5, 5));
    float cy = y + static_cast<float>(platform::Rand(-5, 5));
    float turn = 360.0f + 90.0f * static_cast<float>(platform::Rand(0, 1));
    CreateParticle(2, sx, sy, ex, ey, cx, cy, std::move(colour), 1, 0, 0.5f, 1, 0, turn, platform::Blend::Light, 0,
                   1000);
  };
  // The first spark takes the trail colour, or white when rgb is null; a second, white spark
  // follows when Rand(0, 1) returns 1.
  spark(rgb ? rgb : std::make_shared<TRGB>(NewRGB(255, 255, 255)));
  if (platform::Rand(0, 1) == 1) spark(std::make_shared<TRGB>(NewRGB(255, 255, 255)));
}

void TFlyingChip::update() {
  // A delayed flight sits at (x1, y1), where the create functions put it, and is still drawn
  // there.
  if (now() < time) return;
  // The end test below compares p to 1.0f exactly, so it depends on approach stopping on its
  // target.
  p = approach(p, 1.0f, pSpeed * delta);
  // Fast start, slow arrival.
  float e = sinDeg(90.0 * p);
  if (partTime < now()) generate();
  // Position uses the eased e, not p: at p 0.5, e = sin 45 degrees, about 0.71.
  x = bezier(x1, mx, x2, e);
  y = bezier(y1, my, y2, e);
  // The final frame has already placed the chip at e = 1 before it leaves the list.
  if (p == 1.0f) destroy();
}

void TFlyingChip::destroy() {
  // A thrown-out flight (endMe 1) or one without a callback simply leaves the list.
  if (endMe == 0 && arrived) arrived();
  flyingChips.remove(this);
}

std::shared_ptr<TFlyingChip> CreateFlyingChip(platform::ImagePtr img, std::shared_ptr<TRGB> rgb,
                                              std::function<void()> arrived, int x1, int y1, int x2, int y2, int mx,
                                              int my, int delay) {
  auto f = newFlight(std::move(img), std::move(rgb));
  f->arrived = std::move(arrived);
  f->x1 = static_cast<float>(x1);
  f->y1 = static_cast<float>(y1);
  f->x2 = static_cast<float>(x2);
  f->y2 = static_cast<float>(y2);
  f->mx = static_cast<float>(mx);
  f->my = static_cast<float>(my);
  f->x = f->x1;
  f->y = f->y1;
  // At 0.01 to 0.02 per unit of delta, a collected flight takes 50 to 100 such steps.
  f->pSpeed = static_cast<float>(platform::Rnd(0.01, 0.02));
  f->time = now() + delay;
  f->endMe = 0;
  flyingChips.add(f);
  return f;
}

std::shared_ptr<TFlyingChip> CreateFlyingChipOut(platform::ImagePtr img, std::shared_ptr<TRGB> rgb, float x, float y) {
  auto f = newFlight(std::move(img), std::move(rgb));
  f->x1 = x;
  f->y1 = y;
  // Thrown out: the end lies up to 100 px left or right, at y 800; the control point sits halfway
  // across and between 80 px above and 50 px below the start. Start (300, 400) with draws 40 and
  // 60 gives end (340, 800) and control (320, 340).
  f->x2 = x + static_cast<float>(platform::Rand(-100, 100));
  f->y2 = 800;
  f->mx = f->x1 + (f->x2 - f->x1) / 2;
  f->my = f->y1 - static_cast<float>(platform::Rand(-50, 80));
  f->x = x;
  f->y = y;
  f->pSpeed = static_cast<float>(platform::Rnd(0.01, 0.03));
  // A thrown-out chip starts at once.
  f->time = now();
  f->endMe = 1;
  flyingChips.add(f);
  return f;
}

void UpdateFlyingChips() {
  flyingChips.forEach([](TFlyingChip& f) { f.update(); });
}

void DrawFlyingChips() {
  flyingChips.forEach([](TFlyingChip& f) { f.draw(); });
  // Rotation is reset only after something was drawn, so later drawing is not turned by the last
  // chip's angle.
  if (!flyingChips.empty()) platform::gfx().setRotation(0);
}
