/*
 * Loads the shared logo picture and moves one logo along an eased quadratic curve, growing smaller
 * and turning once before drawing it.
 */
#include "screens/TLogo.h"

#include "core/Globals.h"
#include "platform/Platform.h"
#include "util/Math.h"

TImgPtr TLogo::image;

void TLogo::Setup() {
  image = LoadImg(gameDir + "gfx/gui/loadingScreen/" + lang + "/logo.png", "", platform::kImageFiltered);
  MidHandleImg(image);
}

void TLogo::update() {
  if (platform::sys().millisecs() < startTime) return;
  // Progress grows with frame time and stops at 1; per = sin(90·p) eases out, so p 0.5 gives per
  // about 0.71, scale about 0.82 and about 255 degrees of turn.
  p += 0.01f * delta;
  if (p > 1) p = 1;
  per = sinDeg(90.0 * p);
  s = 1 - 0.25f * per;
  rot = 360 * per;
  // A quadratic curve from the start through the control point to the end.
  x = x1 + 2 * per * (mx - x1) + per * per * (x2 - 2 * mx + x1);
  y = y1 + 2 * per * (my - y1) + per * per * (y2 - 2 * my + y1);
}

void TLogo::draw() {
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setScale(s, s);
  g.setRotation(rot);
  g.setAlpha(1);
  g.setBlend(platform::Blend::Alpha);
  DrawImg(image, x, y);
  g.setScale(1, 1);
  g.setRotation(0);
}
