/*
 * Keeps the active backend behind install and current, and implements Graphics' pixel collision
 * test. Each collideImage call maps every solid pixel of the new picture to the screen, using its
 * handle and the current scale and rotation. It then maps that point back into each stored
 * picture's own pixels through that picture's recorded placement. Afterwards it may store the new
 * picture with its layer bits. resetCollisions clears layer bits and drops pictures left with
 * none.
 */
#include "platform/Platform.h"

#include <cassert>
#include <cmath>

namespace platform {

namespace {
// Not owned: install only stores the pointer, so the caller keeps the platform alive while it is
// installed.
Platform* active = nullptr;
}

void install(Platform* p) { active = p; }

Platform& current() {
  assert(active && "no platform installed");
  return *active;
}

bool installed() { return active != nullptr; }

// Collisions sample the centre of every solid pixel of the tested picture
// and look it up in each written picture through the inverse placement.
bool Graphics::PlacedImage::solidAt(int px, int py) const {
  if (px < 0 || py < 0 || px >= width || py >= height) return false;
  return !solid || (*solid)[static_cast<size_t>(py) * width + px];
}

void Graphics::resetCollisions(unsigned layers) {
  std::vector<PlacedImage> kept;
  for (PlacedImage& p : collisions_) {
    // Example: a picture in layers 0b0110 reset with 0b0010 stays with 0b0100; reset with 0b0110
    // it is dropped.
    p.layers &= ~layers;
    if (p.layers) kept.push_back(std::move(p));
  }
  collisions_ = std::move(kept);
}

namespace {

struct Placement {
  float x, y, hx, hy, sx, sy, cosA, sinA;
  Placement(float x_, float y_, float hx_, float hy_, float sx_, float sy_, float degrees)
      : x(x_), y(y_), hx(hx_), hy(hy_), sx(sx_), sy(sy_) {
    const double rad = degrees * 3.14159265358979323846 / 180.0;
    cosA = static_cast<float>(std::cos(rad));
    sinA = static_cast<float>(std::sin(rad));
  }
  // Picture point to screen point.
  void toScreen(float u, float v, float& outX, float& outY) const {
    const float dx = (u - hx) * sx, dy = (v - hy) * sy;
    outX = x + dx * cosA - dy * sinA;
    outY = y + dx * sinA + dy * cosA;
  }
  // Screen point to picture point; false for a flat (zero-scale) picture.
  bool toPicture(float px, float py, float& u, float& v) const {
    if (sx == 0.0f || sy == 0.0f) return false;
    const float dx = px - x, dy = py - y;
    // Inverse of toScreen: rotate back by the angle, undo the scale, then add the handle back.
    u = (dx * cosA + dy * sinA) / sx + hx;
    v = (-dx * sinA + dy * cosA) / sy + hy;
    return true;
  }
};

}  // namespace

bool Graphics::collideImage(const Image& img, float x, float y, unsigned testLayers, unsigned writeLayers) {
  const Placement mine(x, y, img.handleX, img.handleY, scaleX_, scaleY_, rotation_);
  bool hit = false;
  for (const PlacedImage& other : collisions_) {
    // The test stops at the first hit; later pictures are not checked.
    if (hit) break;
    if (!(other.layers & testLayers)) continue;
    const Placement theirs(other.x, other.y, other.handleX, other.handleY, other.scaleX, other.scaleY, other.rotation);
    for (int v = 0; v < img.height() && !hit; ++v) {
      for (int u = 0; u < img.width() && !hit; ++u) {
        if (!img.solidAt(u, v)) continue;
        float sx, sy, ou, ov;
        mine.toScreen(u + 0.5f, v + 0.5f, sx, sy);
        if (!theirs.toPicture(sx, sy, ou, ov)) continue;
        // floor rather than truncation keeps points just left of or above the picture outside: ou
        // = -0.3 gives -1, not 0.
        hit = other.solidAt(static_cast<int>(std::floor(ou)), static_cast<int>(std::floor(ov)));
      }
    }
  }
  if (writeLayers) {
    // Stores the scale and rotation in force now, so later drawing-state changes do not move this
    // stored picture.
    collisions_.push_back(PlacedImage{img.solidMask(), img.width(), img.height(), img.handleX, img.handleY, x, y,
                                      scaleX_, scaleY_, rotation_, writeLayers});
  }
  return hit;
}

}  // namespace platform
