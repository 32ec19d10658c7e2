/*
 * Animates each tile, with its chip and chain, spinning into or out of view. createFantom
 * registers a phantom on its tile and in the global fantoms list, and UpdateFantoms,
 * DrawFantomBorders and DrawFantoms step and draw every listed phantom. A phantom holds its tile
 * only weakly and copies the tile's screen position on each update. When its progress per reaches
 * 1, Destroy removes it from the list.
 */
#include "board/TFantom.h"

#include "board/TChip.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "util/Math.h"

namespace {

using platform::now;

std::shared_ptr<TFantom> createFantom(TTile* tile, int delay, int typ) {
  auto f = std::make_shared<TFantom>();
  f->typ = typ;
  f->time = now() + delay;
  if (tile) {
    f->tile = tile->weak_from_this();
    f->x = static_cast<float>(tile->drawX);
    f->y = static_cast<float>(tile->drawY);
    tile->_fantom = f;
  }
  fantoms.add(f);
  return f;
}

}  // namespace

// A vanishing phantom shows at full size even while it waits, but an appearing one stays hidden
// until its start moment.
bool TFantom::_visible() const { return typ == kVanishing || now() >= time; }

void TFantom::_setDrawingState() const {
  auto& g = platform::gfx();
  g.setScale(scale, scale);
  g.setAlpha(alpha);
  g.setRotation(rotation);
  g.setBlend(platform::Blend::Alpha);
  g.setColor(255, 255, 255);
}

void TFantom::drawBorder() {
  auto t = tile.lock();
  if (!t || !_visible()) return;
  _setDrawingState();
  if (t->id > 0 && frameImage) platform::gfx().drawImage(*frameImage, x, y);
}

void TFantom::draw() {
  auto t = tile.lock();
  if (!t || !_visible()) return;
  _setDrawingState();
  auto& g = platform::gfx();
  // Only tile ids 1 and 2 have a picture, stored at tileImages[id - 1].
  if (t->id > 0 && t->id <= 2 && tileImages[t->id - 1]) g.drawImage(*tileImages[t->id - 1], x, y);
  if (t->chip && t->chip->img) g.drawImage(*t->chip->img, x, y);
  if (t->chain != 0 && chainImage) g.drawImage(*chainImage, x, y);
}

void TFantom::_update_STATE_Begin() {
  auto t = tile.lock();
  if (t) {
    x = static_cast<float>(t->drawX);
    y = static_cast<float>(t->drawY);
  }
  if (now() < time) return;
  // Progress is eased through a quarter sine: at per 0.5, e = sin 45° ≈ 0.71, so the tile is at
  // 71% size and opacity and is turned about 255°.
  per = approach(per, 1.0f, 0.05f * delta);
  float e = sinDeg(90.0 * per);
  scale = e;
  alpha = e;
  rotation = 360.0f * e;
  if (per == 1.0f) Destroy();
}

void TFantom::_update_STATE_END() {
  auto t = tile.lock();
  if (t) {
    x = static_cast<float>(t->drawX);
    y = static_cast<float>(t->drawY);
  }
  if (now() < time) return;
  // This runs slower than appearing: at delta 1 it takes 50 updates to vanish, against 20 to
  // appear.
  per = approach(per, 1.0f, 0.02f * delta);
  float e = sinDeg(90.0 * per);
  scale = 1.0f - e;
  alpha = 1.0f - e;
  rotation = 1.0f - 360.0f * e;
  if (per == 1.0f) Destroy();
}

void TFantom::update() {
  if (typ == kAppearing) {
    _update_STATE_Begin();
  } else {
    _update_STATE_END();
  }
}

void TFantom::Destroy() {
  // An appearing board hands the tile back; a vanished one stays hidden.
  if (typ == kAppearing) {
    // Comparing with this keeps a newer phantom on the same tile from being cut off.
    if (auto t = tile.lock(); t && t->_fantom.get() == this) t->_fantom.reset();
  }
  fantoms.remove(this);
}

std::shared_ptr<TFantom> CreateFantomBegin(TTile* tile, int delay) {
  return createFantom(tile, delay, TFantom::kAppearing);
}

std::shared_ptr<TFantom> CreateFantomEnd(TTile* tile, int delay) {
  auto f = createFantom(tile, delay, TFantom::kVanishing);
  f->scale = 1;
  f->alpha = 1;
  f->rotation = 0;
  return f;
}

void UpdateFantoms() {
  fantoms.forEach([](TFantom& f) { f.update(); });
}

void DrawFantomBorders() {
  fantoms.forEach([](TFantom& f) { f.drawBorder(); });
}

void DrawFantoms() {
  fantoms.forEach([](TFantom& f) { f.draw(); });
}

bool FantomsFinished() {
  bool finished = true;
  fantoms.forEach([&finished](TFantom& f) {
    if (f.per != 1.0f) finished = false;
  });
  return finished;
}
