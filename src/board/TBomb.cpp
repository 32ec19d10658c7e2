/*
 * Bombs get a launch point, a target and a control point, and are kept in the global bombs
 * collection. UpdateBombs moves and draws them each frame. Once a flight has run to its end,
 * Destroy blasts the target through the tile or the rules and takes the bomb out of the
 * collection.
 */
#include "board/TBomb.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "board/BoardRules.h"
#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "effects/TParticle.h"
#include "gui/TRGB.h"
#include "platform/Random.h"
#include "util/Math.h"

platform::ImagePtr explosiveImage;

namespace {

using platform::now;

// The bomb climbs toward the top edge on its target's side and drops onto it.
void placeControlPoint(TBomb& b, float launchX) {
  // my 0 puts the control point on the top edge. Its x lies 100 to 500 past the launch point,
  // toward the target's side of 512, and is clamped to 0..1024.
  b.my = 0;
  if (b.x2 > 512) {
    b.mx = std::min(1024.0f, launchX + platform::Rand(100, 500));
  } else {
    b.mx = std::max(0.0f, launchX - platform::Rand(100, 500));
  }
}

}  // namespace

std::shared_ptr<TBomb> CreateChipBomb(TBoardRules& rules, int delay) {
  auto b = std::make_shared<TBomb>(rules);
  b->GetRandomChip();
  // No free chip, or a chip without a tile, means no bomb at all, and nothing is added to the
  // collection.
  if (!b->dChip || !b->dChip->tile) return nullptr;
  // A chip bomb waits delay clock units before its flight starts; a tile bomb starts at once.
  b->time = now() + delay;
  b->x1 = b->x = 600;
  b->y1 = b->y = 600;
  b->x2 = static_cast<float>(b->dChip->tile->drawX);
  b->y2 = static_cast<float>(b->dChip->tile->drawY);
  placeControlPoint(*b, 600);
  b->per = 0;
  bombs.add(b);
  return b;
}

std::shared_ptr<TBomb> CreateTileBomb(TBoardRules& rules, TTile* tile) {
  if (!tile) return nullptr;
  auto b = std::make_shared<TBomb>(rules);
  b->tile = tile;
  b->time = now();
  b->x1 = b->x = 880;
  b->y1 = b->y = 700;
  b->x2 = static_cast<float>(tile->drawX);
  b->y2 = static_cast<float>(tile->drawY);
  placeControlPoint(*b, 880);
  // The first spark trail starts at the launch point.
  b->lastX = b->x1;
  b->lastY = b->y1;
  bombs.add(b);
  return b;
}

void UpdateBombs() {
  bombs.forEach([](TBomb& b) {
    b.update();
    b.draw();
  });
}

bool TBomb::isChipAtBomb(const TChip* chip) {
  bool found = false;
  bombs.forEach([&](TBomb& b) {
    if (b.dChip.get() == chip) found = true;
  });
  return found;
}

void TBomb::GetRandomChip() {
  dChip = nullptr;
  const TLevel* level = rules_.playedLevel();
  if (!level) return;
  std::vector<ChipPtr> free;
  // Chips that any flying bomb already targets are left out, so two chip bombs do not pick the
  // same chip here.
  for (const ChipPtr& chip : level->GetAllChipsList())
    if (!isChipAtBomb(chip.get())) free.push_back(chip);
  if (free.empty()) return;
  dChip = free[platform::Rand(0, static_cast<int>(free.size()) - 1)];
}

void TBomb::update() {
  if (dChip) {
    _updateChipBomb();
  } else {
    _updateTileBomb();
  }
}

void TBomb::_updateChipBomb() {
  if (now() < time) return;
  per = approach(per, 1.0f, 0.01f * delta);  // 100 frames, not 101
  // Fades in over ten frames at delta 1.
  alpha = std::min(1.0f, alpha + 0.1f * delta);
  // Eases through one full turn: per 0.5 gives 360 times sin 45, about 255 degrees, and per 1
  // gives 360.
  rot = 360.0f * sinDeg(90.0f * per);
  x = bezier(x1, mx, x2, per);
  y = bezier(y1, my, y2, per);
  if (per == 1.0f) Destroy();
}

void TBomb::_updateTileBomb() {
  if (now() < time) return;
  per = approach(per, 1.0f, 0.01f * delta);  // 100 frames, not 101
  alpha = std::min(1.0f, alpha + 0.1f * delta);
  rot = 360.0f * sinDeg(90.0f * per);
  x = bezier(x1, mx, x2, per);
  y = bezier(y1, my, y2, per);
  generateSpecParticles();
  if (per == 1.0f) Destroy();
}

void TBomb::draw() {
  if (now() < time || !dChip || !explosiveImage) return;
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setRotation(rot);
  g.setBlend(platform::Blend::Alpha);
  g.setScale(1, 1);
  g.setAlpha(alpha);
  g.drawImage(*explosiveImage, x, y);
  g.setRotation(0);
  g.setAlpha(1);
}

void TBomb::generateSpecParticles() {
  int t = now();
  // At most one burst of sparks each 100 clock units.
  if (t <= partTIme) return;
  partTIme = t + 100;
  // Nine sparks lie along the stretch from the bomb back to the last burst. Spark k runs from k/10
  // to (k+1)/10 of it, with its end jittered by up to 10 on each axis, so the bursts join into a
  // trail.
  for (int k = 1; k <= 9; ++k) {
    float sx = x + (k / 10.0f) * (lastX - x);
    float sy = y + (k / 10.0f) * (lastY - y);
    float ex = x + ((k + 1) / 10.0f) * (lastX - x) + platform::Rand(-10, 10);
    float ey = y + ((k + 1) / 10.0f) * (lastY - y) + platform::Rand(-10, 10);
    float m = static_cast<float>(platform::Rand(200, 255));
    std::shared_ptr<TRGB> rgb;
    // Yellow, orange or red, at a brightness m of 200 to 255.
    switch (platform::Rand(0, 2)) {
      case 0:
        rgb = std::make_shared<TRGB>(TRGB{m, m, 0.0f});
        break;
      case 1:
        rgb = std::make_shared<TRGB>(TRGB{m, m / 2, m / 4});
        break;
      default:
        rgb = std::make_shared<TRGB>(TRGB{m, 0.0f, 0.0f});
        break;
    }
    float endRot = 360.0f + 90.0f * platform::Rand(0, 1);
    CreateParticle(1, sx, sy, ex, ey, sx + (ex - sx) / 2, sy + (ey - sy) / 2, rgb, 1, 0, 0.5f, 2, 0, endRot,
                   platform::Blend::Light, platform::Rand(0, 20), 500, nullptr);
  }
  lastX = x;
  lastY = y;
}

void TBomb::Destroy() {
  // A chip bomb blasts its chip's tile small; a tile bomb asks the rules for the big blast at its
  // row and column.
  if (dChip) {
    if (dChip->tile) dChip->tile->BombMeSmall();
  } else if (tile) {
    rules_.BombBig(tile->r, tile->c);
  }
  bombs.remove(this);
  globalSnd->playMySound("bomb");
}
