/*
 * Chain pictures thrown sideways at a speed from Rnd(1, 2) in a random direction. They fall under
 * gravity, with vy capped at 5, and spin until they pass y 800 and leave the flyingChains list.
 */
#include "effects/TFlyingChain.h"

#include <utility>

#include "core/Globals.h"
#include "gui/DrawState.h"
#include "platform/Random.h"

TFlyingChain::TFlyingChain() {
  vx = static_cast<float>(platform::Rnd(1, 2));
  if (platform::Rand(0, 1) == 1) vx = -vx;
}

void TFlyingChain::draw() {
  if (!img) return;
  auto& g = platform::gfx();
  resetDrawState();
  g.setRotation(rot);
  g.drawImage(*img, x, y);
}

void TFlyingChain::update() {
  x += vx * delta;
  y += vy * delta;
  vy += 0.2f * delta;
  rot += 1.0f * delta;
  if (vy > 5) vy = 5;
  if (y > 800) destroy();
}

void TFlyingChain::destroy() { flyingChains.remove(this); }

std::shared_ptr<TFlyingChain> CreateFlyingChain(platform::ImagePtr img, float x, float y) {
  auto c = std::make_shared<TFlyingChain>();
  c->img = std::move(img);
  c->x = x;
  c->y = y;
  flyingChains.add(c);
  return c;
}

void UpdateFlyingChains() {
  flyingChains.forEach([](TFlyingChain& c) {
    c.update();
    c.draw();
  });
  // Each chain leaves its rotation set, so rotation goes back to 0 for whatever is drawn next.
  platform::gfx().setRotation(0);
}
