/*
 * Merges a property class into a set, and provides the helpers that blend between sets while
 * drawing. copyFromProperties overwrites state, urls and speed, and fills only the look fields the
 * set left empty. CopyProperties builds a fresh set from a class this way. The lerp helpers mix
 * two values by t, and the Set helpers pass the result to the drawing layer.
 */
#include "gui/TProperties.h"

#include "platform/Platform.h"
#include "util/Math.h"

namespace {

template <class T>
void fillUnset(std::optional<T>& mine, const std::optional<T>& theirs) {
  // An unset field takes the source's value, which may itself be unset.
  if (!mine) mine = theirs;
}

}  // namespace

void TProperties::copyFromProperties(const TProperties& src) {
  action = src.action;
  visible = src.visible;
  active = src.active;
  url = src.url;
  fontUrl = src.fontUrl;
  stepP = src.stepP;

  // A set always has its own dim, so a class never passes on a position.
  fillUnset(alpha, src.alpha);
  fillUnset(shadow, src.shadow);
  fillUnset(scale, src.scale);
  fillUnset(rgb, src.rgb);
  fillUnset(tAlpha, src.tAlpha);
  fillUnset(tShadow, src.tShadow);
  fillUnset(tScale, src.tScale);
  fillUnset(tRgb, src.tRgb);
  fillUnset(outRgb, src.outRgb);
  fillUnset(textAddDim, src.textAddDim);
  if (!img) img = src.img;
  if (!font) font = src.font;
  if (txt.empty()) txt = src.txt;
  // dimAlign 0 counts as unset. id, addDim, the handler names and pinToString are never copied.
  if (dimAlign == 0) dimAlign = src.dimAlign;
}

TPropertiesPtr CopyProperties(const TPropertiesPtr& src) {
  if (!src) return nullptr;
  auto p = std::make_shared<TProperties>();
  p->copyFromProperties(*src);
  return p;
}

int ActionFromString(const std::string& s) {
  if (s == "OVER") return 1;
  if (s == "CLICK") return 2;
  if (s == "UNACTIVE") return 3;
  // Any other string, lower-case spellings included, gives 0, the standard state.
  return 0;
}

// Example: a=10, b=20, t=0.25 gives 12.5. A t outside 0..1 extrapolates past the ends.
float LerpValue(float a, float b, float t) { return a + t * (b - a); }

TRGB LerpRGB(const TRGB& c1, const TRGB& c2, float t) {
  return TRGB{LerpValue(c1.r, c2.r, t), LerpValue(c1.g, c2.g, t), LerpValue(c1.b, c2.b, t)};
}

void SetScaleLerp(const TScale& s1, const TScale& s2, float t) {
  platform::gfx().setScale(LerpValue(s1.sx, s2.sx, t), LerpValue(s1.sy, s2.sy, t));
}

void SetColorRGB(const TRGB& c) {
  platform::gfx().setColor(static_cast<float>(Int(c.r)), static_cast<float>(Int(c.g)), static_cast<float>(Int(c.b)));
}
