/*
 * Level markers for a map. pointImages holds two kinds of marker, each in two looks: index 1 for
 * reached levels and 0 for the rest. pointerImage is the shape used to test the mouse. isOver
 * tests the lit marker against the pointer by pixel collision. draw shows a reached marker with a
 * pulsing light glow, and an unreached one plainly; either is enlarged by a quarter when hovered.
 */
#include "progress/TLevelPoint.h"

#include "core/Globals.h"
#include "core/TEkran.h"
#include "util/Math.h"

std::array<std::array<platform::ImagePtr, 2>, 2> pointImages;
platform::ImagePtr pointerImage;

namespace {

// Any kind other than 0 or 1 gives null, so nothing is drawn or hit; callers pass 0 or 1 as look.
const platform::Image* pictureOf(int kind, int look) {
  if (kind < 0 || kind > 1) return nullptr;
  return pointImages[kind][look].get();
}

}  // namespace

bool TLevelPoint::isOver(float mx, float my) {
  const platform::Image* marker = pictureOf(imgN, 1);
  if (!marker || !pointerImage) return false;
  auto& g = platform::gfx();
  g.setScale(1, 1);
  g.setRotation(0);
  // The marker is entered with one pair of flags and the pointer tested against it with the other;
  // the second call's result is the answer.
  g.resetCollisions();
  g.collideImage(*marker, static_cast<float>(x), static_cast<float>(y), 0, 1);
  return g.collideImage(*pointerImage, static_cast<float>(static_cast<int>(mx)),
                        static_cast<float>(static_cast<int>(my)), 1, 0);
}

void TLevelPoint::draw(bool reached, bool hovered) {
  auto& g = platform::gfx();
  const float size = hovered ? 1.25f : 1.0f;
  if (reached) {
    a = approach(a, da, 0.05f * delta);
    // The glow's alpha swings between 0 and 1, reversing at each end; at delta 1 each half takes
    // 20 frames.
    if (a == da) da = da == 0 ? 1.0f : 0.0f;
    const platform::Image* img = pictureOf(imgN, 1);
    if (!img) return;
    g.setScale(1, 1);
    g.drawImage(*img, static_cast<float>(x), static_cast<float>(y));
    // A second copy is added in light blend at half the pulse's alpha, scaled up when hovered.
    g.setAlpha(0.5f * a);
    g.setBlend(platform::Blend::Light);
    g.setScale(size, size);
    g.drawImage(*img, static_cast<float>(x), static_cast<float>(y));
    g.setAlpha(1);
    g.setBlend(platform::Blend::Alpha);
    g.setScale(1, 1);
    return;
  }
  const platform::Image* img = pictureOf(imgN, 0);
  if (!img) return;
  g.setScale(size, size);
  g.drawImage(*img, static_cast<float>(x), static_cast<float>(y));
  g.setScale(1, 1);
}
