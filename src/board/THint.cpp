/*
 * Places and animates the two hint arrows. CountPositions fixes each arrow's place, angle and
 * travel from where tile2 lies. draw runs update itself, so the arrows move back and forth and
 * fade until the game is told the hint has faded.
 */
#include "board/THint.h"

#include <cmath>

#include "board/BoardRules.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "gui/DrawState.h"
#include "util/Math.h"

int THint::CountDir() const {
  // The checks run in this order, so a cell that lies neither left, up nor right, including the
  // same cell, reads as down.
  if (tile2->c < tile1->c) return 0;
  if (tile2->r < tile1->r) return 1;
  if (tile2->c > tile1->c) return 2;
  return 3;
}

void THint::CountPositions() {
  rules_.ResetHint();
  int x1 = tile1->drawX, y1 = tile1->drawY, x2 = tile2->drawX, y2 = tile2->drawY;
  // The arrows sit 12 pixels to either side of the line joining the cells,
  // each pointing at the other cell.
  switch (CountDir()) {
    case 0:
      rot1 = -180, rot2 = 0, vx1 = -24, vx2 = 24;
      posX1 = x1, posY1 = y1 - 12, posX2 = x2, posY2 = y2 + 12;
      break;
    case 1:
      rot1 = -90, rot2 = 90, vy1 = -24, vy2 = 24;
      posX1 = x1 + 12, posY1 = y1, posX2 = x2 - 12, posY2 = y2;
      break;
    case 2:
      rot1 = 0, rot2 = -180, vx1 = 24, vx2 = -24;
      posX1 = x1, posY1 = y1 + 12, posX2 = x2, posY2 = y2 - 12;
      break;
    default:
      rot1 = 90, rot2 = -90, vy1 = 24, vy2 = -24;
      posX1 = x1 - 12, posY1 = y1, posX2 = x2 + 12, posY2 = y2;
      break;
  }
}

void THint::update() {
  p = approach(p, dp, 0.05f * delta);
  // p swings between 0 and 1, because its target flips each time p reaches it.
  if (p == dp) dp = (dp == 0.0f) ? 1.0f : 0.0f;
  a = approach(a, da, 0.05f * delta);
  // A faded hint leaves the game.
  if (da == 0.0f && a == 0.0f) rules_.hintFaded(this);
}

void THint::draw(const platform::Image* arrow) {
  update();
  auto& g = platform::gfx();
  resetDrawState();
  g.setAlpha(a);
  if (arrow) {
    float s = sinDeg(90.0f * p);
    g.setRotation(static_cast<float>(rot1));
    g.drawImage(*arrow, posX1 + vx1 * s, posY1 + vy1 * s);
    g.setRotation(static_cast<float>(rot2));
    g.drawImage(*arrow, posX2 + vx2 * s, posY2 + vy2 * s);
  }
  // Rotation is reset so that later drawings are not turned.
  g.setRotation(0);
}
