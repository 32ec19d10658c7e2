#include "gui/FocusRim.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/Platform.h"
#include "util/Math.h"

namespace {

constexpr int kMargin = 3;  // the rim stands this far outside the rectangle
constexpr int kGlow = 12;   // and glows this far beyond that
constexpr float kRadius = 14.0f;

// Distance from a point to the border of a rounded rectangle centred on the
// origin with half-sizes (hw, hh): negative inside.
float roundedDistance(float px, float py, float hw, float hh, float r) {
  const float qx = std::fabs(px) - (hw - r), qy = std::fabs(py) - (hh - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The rim around a w x h rectangle: a bone-white line with a dark edge on
// its inner side, and a green glow fading outward.
platform::ImagePtr makeRim(int w, int h) {
  const int pad = kMargin + kGlow;
  platform::PixelBuffer px(w + 2 * pad, h + 2 * pad);
  const float hw = w / 2.0f + kMargin, hh = h / 2.0f + kMargin;
  const float cx = px.width / 2.0f, cy = px.height / 2.0f;
  const float radius = std::min(kRadius, std::min(hw, hh));
  for (int y = 0; y < px.height; ++y) {
    for (int x = 0; x < px.width; ++x) {
      const float d = roundedDistance(x + 0.5f - cx, y + 0.5f - cy, hw, hh, radius);
      // Layers from the outside in, each over the one before.
      float r = 89, g = 255, b = 60, a = 0;
      const float glow = clamp01(1.0f - (d - 1.0f) / kGlow);
      a = glow * std::sqrt(glow) * (d > 0 ? 1.0f : 0.0f);
      const float line = clamp01(2.3f - std::fabs(d));  // about 4 px, smooth edges
      r += (243 - r) * line;
      g += (234 - g) * line;
      b += (215 - b) * line;
      a = a + (1 - a) * line;
      const float edge = clamp01(1.5f - std::fabs(d + 2.5f)) * (1 - line);  // dark inner edge
      if (edge > 0) {
        const float na = a + (1 - a) * edge * 0.5f;
        const float k = na > 0 ? edge * 0.5f / na : 0;
        r += (27 - r) * k;
        g += (22 - g) * k;
        b += (51 - b) * k;
        a = na;
      }
      std::uint8_t* p = px.at(x, y);
      p[0] = static_cast<std::uint8_t>(r);
      p[1] = static_cast<std::uint8_t>(g);
      p[2] = static_cast<std::uint8_t>(b);
      p[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
    }
  }
  return platform::gfx().createImage(px, platform::kImageDefault);
}

std::map<std::pair<int, int>, platform::ImagePtr>& rims() {
  static std::map<std::pair<int, int>, platform::ImagePtr> made;
  return made;
}

}  // namespace

void DrawFocusRim(float x, float y, float w, float h, float alpha) {
  if (!platform::installed() || w <= 0 || h <= 0) return;
  const int iw = static_cast<int>(w), ih = static_cast<int>(h);
  auto& rim = rims()[{iw, ih}];
  if (!rim || !rim->usable()) rim = makeRim(iw, ih);
  if (!rim) return;
  auto& g = platform::gfx();
  const float oldR = g.colorR(), oldG = g.colorG(), oldB = g.colorB(), oldA = g.alpha();
  const float oldSx = g.scaleX(), oldSy = g.scaleY(), oldRot = g.rotation();
  const platform::Blend oldBlend = g.blend();
  // A slow breath, so the rim reads as alive and not as a system frame.
  const float breath = 0.8f + 0.2f * sinDeg(static_cast<float>(platform::now() % 1800) * 0.2f);
  g.setColor(255, 255, 255);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setBlend(platform::Blend::Alpha);
  g.setAlpha(alpha * breath);
  const int pad = kMargin + kGlow;
  g.drawImageRect(*rim, x - pad, y - pad, 0, 0, static_cast<float>(rim->width()), static_cast<float>(rim->height()), 0,
                  0);
  g.setColor(oldR, oldG, oldB);
  g.setAlpha(oldA);
  g.setScale(oldSx, oldSy);
  g.setRotation(oldRot);
  g.setBlend(oldBlend);
}

void ReleaseFocusRims() { rims().clear(); }
