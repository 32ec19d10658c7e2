/*
 * Places, updates and draws one GUI object. Placement runs InitDim for the size, then InitObject
 * for the corner and centre, and PinMeTo runs InitObject again once an anchor is known. On each
 * update _updateOver picks the state set to show from the mouse and the focus and sets the blend
 * target dPer; _updatePer then moves per toward it and eases it into stepPer. With no state set,
 * drawing shows the standard look. Otherwise it fades in the state's own image and text, or morphs
 * the standard ones toward the state's values by stepPer.
 */
#include "gui/TGuiObject.h"

#include <cmath>

#include "core/Globals.h"
#include "core/TMouse.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "platform/Platform.h"
#include "util/Math.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// A missing offset counts as 0.
float offX(const std::optional<TDim>& d) { return d ? d->x : 0.0f; }
float offY(const std::optional<TDim>& d) { return d ? d->y : 0.0f; }

template <class T>
const std::optional<T>& either(const std::optional<T>& mine, const std::optional<T>& standard) {
  // Returns the state's value when it has one, else the standard set's, which may also be unset.
  return mine ? mine : standard;
}

}  // namespace

void _drawMyText(const std::string& text, float x, float y) {
  DrawText(text, x - static_cast<float>(TextWidth(text) / 2), y - static_cast<float>(TextHeight(text) / 2));
}

void TGuiObject::VectorMe(float dx, float dy, float t) {
  // The first call stores the centre as home and every later call offsets from it: dx 100 with t
  // 0.25 puts the centre 75 to the right. Only cx and cy move; x and y do not.
  if (!wasRemembered) {
    startCX = dim.cx;
    startCY = dim.cy;
    wasRemembered = 1;
  }
  dim.cx = startCX + dx * (1.0f - t);
  dim.cy = startCY + dy * (1.0f - t);
}

void TGuiObject::SetState(int vis, int act) {
  visible = vis;
  active = act;
}

void TGuiObject::_InitPosByAlign() {
  if (!pinTo) return;
  // Needs an anchor: without pinTo nothing is set and x, y keep what they held. The object is set
  // against the anchor's current rectangle, centred on the other axis, then shifted by its own
  // addDim.
  const TDim& T = pinTo->dim;
  const TProperties& S = *standardProps;
  float ax = offX(S.addDim), ay = offY(S.addDim);
  switch (S.dimAlign) {
    case 1:
      dim.x = T.x + ax;
      // For LEFT, anchor y 100 and h 50 with object h 20 give y = 100 + 25 - 10 = 115, centred
      // beside the anchor.
      dim.y = T.y + T.h / 2 - dim.h / 2 + ay;
      break;
    case 4:
      dim.x = T.x + T.w - dim.w + ax;
      dim.y = T.y + T.h / 2 - dim.h / 2 + ay;
      break;
    case 2:
      dim.x = T.x + T.w / 2 - dim.w / 2 + ax;
      dim.y = T.y + ay;
      break;
    case 3:
      dim.x = T.x + T.w / 2 - dim.w / 2 + ax;
      dim.y = T.y + T.h - dim.h + ay;
      break;
    default:
      break;
  }
}

void TGuiObject::_InitPosition() {
  const TProperties& S = *standardProps;
  if (S.dimAlign != 0) {
    _InitPosByAlign();
    return;
  }
  // A pinned object adds its anchor's declared place: anchor (100, 50) and own (10, 5) give (110,
  // 55).
  dim.x = S.dim.x + offX(S.addDim);
  dim.y = S.dim.y + offY(S.addDim);
  // Only the anchor's declared place counts, not where it ended up.
  if (pinTo) {
    const TProperties& P = *pinTo->standardProps;
    dim.x += P.dim.x + offX(P.addDim);
    dim.y += P.dim.y + offY(P.addDim);
  }
}

void TGuiObject::_InitDimByImg() {
  dim.w = standardProps->img->w;
  dim.h = standardProps->img->h;
}

void TGuiObject::_InitDimByTxt() {
  // Selecting the font here also leaves it as the current font; without a font the text is
  // measured with whatever font is current.
  if (standardProps->font) SetImageFont(standardProps->font);
  dim.w = static_cast<float>(TextWidth(standardProps->txt));
  dim.h = static_cast<float>(TextHeight(standardProps->txt));
}

void TGuiObject::InitDim() {
  // A width already set is kept; with neither an image nor text the size stays 0.
  if (dim.w != 0) return;
  if (standardProps->img)
    _InitDimByImg();
  else if (!standardProps->txt.empty())
    _InitDimByTxt();
}

void TGuiObject::InitObject() {
  _InitPosition();
  // The centre follows from the corner and the size, so InitDim must run first: x 10 and w 40 give
  // cx 30.
  dim.cx = dim.x + dim.w / 2;
  dim.cy = dim.y + dim.h / 2;
}

void TGuiObject::PinMeTo(TGuiObject* target) {
  if (!target) return;
  pinTo = target;
  // The object adds itself to the anchor's list on every call, so pinning it twice lists it twice.
  target->objects.push_back(this);
  InitObject();
}

TPropertiesPtr TGuiObject::GetPropertiesByAction(int action) const {
  for (const auto& p : properties)
    if (p && p->action == action) return p;
  return nullptr;
}

void TGuiObject::update() {
  _updateOver();
  _updatePer();
}

void TGuiObject::_updateOver() {
  if (!active) {
    // A click is news of one update only: an object switched off right
    // after it was clicked must not go on reporting that click.
    clicked = 0;
    return;
  }
  // The held state is read before it is cleared. A click is reported on the first update after a
  // held one ends, whether the button went up or the mouse left the object.
  bool wasHeld = holded != 0;
  clicked = over = holded = 0;
  if (mouse && mouse->inDim(dim)) {
    over = 1;
    // lastAction keeps the previous state's action, so a change of state can be told apart from
    // the same state going on.
    if (docProps) lastAction = docProps->action;
    if (mouse->leftHolded || mouse->leftPressed) {
      docProps = GetPropertiesByAction(2);
      holded = 1;
    } else {
      docProps = GetPropertiesByAction(1);
    }
    // A new state blends in from the standard look.
    if (docProps && docProps->action != lastAction) per = 0;
    dPer = 1;
  } else if (focused) {
    if (docProps) lastAction = docProps->action;
    docProps = GetPropertiesByAction(1);
    if (docProps && docProps->action != lastAction) per = 0;
    dPer = 1;
  } else {
    // The state look fades out from where it is.
    dPer = 0;
    actProps = standardProps;
  }
  if (wasHeld && !holded) clicked = 1;
}

void TGuiObject::_updatePer() {
  // per steps toward dPer through approach, by stepDelta * delta on each update.
  per = approach(per, dPer, stepDelta * delta);
  // Sine easing: per 0.5 gives a weight of about 0.707, while 0 and 1 stay 0 and 1.
  stepPer = std::sin(kPi / 2 * per);
  // Once the state has fully faded out its set is dropped, which sends drawing back to the
  // standard-only path.
  if (dPer == 0 && per == 0) docProps = nullptr;
}

// ---------------------------------------------------------------------------
// Drawing

void TGuiObject::draw() {
  if (!visible || !platform::installed()) return;
  auto& g = platform::gfx();
  g.setRotation(0);
  g.setBlend(platform::Blend::Alpha);
  drawPicture();
  // The picture may leave any colour set, so white is restored before the text is drawn.
  g.setColor(255, 255, 255);
  drawTexts();
}

void TGuiObject::drawPicture() {
  // A state with its own image is faded in over the standard image. A state without an image
  // morphs the standard image toward its values. With no image anywhere nothing is drawn.
  if (!actProps) actProps = standardProps;
  if (!docProps)
    drawOnlyProps();
  else if (docProps->img)
    drawNormalImages();
  else if (actProps->img)
    drawImageStep();
}

namespace {

// Scale, alpha and colour of one look, falling back to the standard set.
void setPictureValues(const TProperties& P, const TProperties& S, float sx, float sy, float alpha) {
  auto& g = platform::gfx();
  const auto& sc = either(P.scale, S.scale);
  // A missing scale or alpha counts as 1, and the object's own scaleX, scaleY and alpha multiply
  // in. The colour is left alone when neither set has one.
  g.setScale((sc ? sc->sx : 1.0f) * sx, (sc ? sc->sy : 1.0f) * sy);
  const auto& a = either(P.alpha, S.alpha);
  g.setAlpha((a ? a->a : 1.0f) * alpha);
  const auto& c = either(P.rgb, S.rgb);
  if (c) SetColorRGB(*c);
}

}  // namespace

void TGuiObject::drawOnlyProps() {
  const TProperties& A = *actProps;
  setPictureValues(A, *standardProps, scaleX, scaleY, alpha);
  if (A.img) A.img->draw(dim.cx + offX(A.addDim), dim.cy + offY(A.addDim));
}

void TGuiObject::drawNormalImages() {
  const TProperties& A = *actProps;
  const TProperties& D = *docProps;
  setPictureValues(A, *standardProps, scaleX, scaleY, alpha);
  if (A.img) A.img->draw(dim.cx, dim.cy);
  // The state image goes on top at alpha times stepPer: stepPer 0.5 with object alpha 0.8 and the
  // standard alpha of 1 draws it at 0.4.
  setPictureValues(D, *standardProps, scaleX, scaleY, alpha * stepPer);
  D.img->draw(dim.cx, dim.cy);
}

// Used only while docProps is set. The offset covers the share stepPer of the difference: addDim x
// going from 0 to 10 at stepPer 0.5 gives 5.
float TGuiObject::CountXStep() const { return (offX(docProps->addDim) - offX(actProps->addDim)) * stepPer; }
float TGuiObject::CountYStep() const { return (offY(docProps->addDim) - offY(actProps->addDim)) * stepPer; }

void TGuiObject::drawImageStep() {
  const TProperties& A = *actProps;
  const TProperties& D = *docProps;
  const TProperties& S = *standardProps;
  const float t = stepPer;
  auto& g = platform::gfx();

  // A value is interpolated when both looks set it; otherwise the first one set among current,
  // state and standard is used.
  if (A.scale && D.scale) {
    SetScaleLerp(*A.scale, *D.scale, t);
  } else {
    const auto& one = A.scale ? A.scale : D.scale ? D.scale : S.scale;
    g.setScale((one ? one->sx : 1.0f) * scaleX, (one ? one->sy : 1.0f) * scaleY);
  }
  if (A.rgb && D.rgb) {
    SetColorRGB(LerpRGB(*A.rgb, *D.rgb, t));
  } else {
    const auto& one = A.rgb ? A.rgb : D.rgb ? D.rgb : S.rgb;
    if (one) SetColorRGB(*one);
  }
  if (A.alpha && D.alpha) {
    g.setAlpha(LerpValue(A.alpha->a, D.alpha->a, t) * alpha);
  } else {
    const auto& one = A.alpha ? A.alpha : D.alpha ? D.alpha : S.alpha;
    g.setAlpha((one ? one->a : 1.0f) * alpha);
  }
  A.img->draw(dim.cx + CountXStep(), dim.cy + CountYStep());
}

void TGuiObject::textPosition(const TProperties& p, float& x, float& y) const {
  x = dim.cx + offX(p.addDim) + offX(p.textAddDim);
  y = dim.cy + offY(p.addDim) + offY(p.textAddDim);
}

void TGuiObject::setTextValues(const TProperties& P, float f) {
  const TProperties& S = *standardProps;
  auto& g = platform::gfx();
  // f weights the alpha for cross-fades. With no text scale in either set, the scale left by the
  // picture stays in force.
  if (const auto& sc = either(P.tScale, S.tScale)) g.setScale(sc->sx * scaleX, sc->sy * scaleY);
  const auto& a = either(P.tAlpha, S.tAlpha);
  g.setAlpha((a ? a->a : 1.0f) * alpha * f);
  if (const auto& c = either(P.tRgb, S.tRgb)) SetColorRGB(*c);
  if (P.font)
    SetImageFont(P.font);
  else if (S.font)
    SetImageFont(S.font);
}

void TGuiObject::drawOutline(const TProperties& p, float x, float y) {
  // Four copies in the outline colour, one pixel off diagonally and at full text alpha, drawn
  // before the text so the text covers their middle.
  if (!p.outRgb || p.txt.empty()) return;
  setTextValues(p, 1.0f);
  SetColorRGB(*p.outRgb);
  _drawMyText(p.txt, x - 1, y - 1);
  _drawMyText(p.txt, x + 1, y - 1);
  _drawMyText(p.txt, x - 1, y + 1);
  _drawMyText(p.txt, x + 1, y + 1);
}

void TGuiObject::drawTexts() {
  const TProperties& A = *actProps;
  float ax, ay;
  textPosition(A, ax, ay);

  if (!docProps) {
    drawOutline(A, ax, ay);
    if (!A.txt.empty()) {
      setTextValues(A, 1.0f);
      _drawMyText(A.txt, ax, ay);
    }
    return;
  }

  const TProperties& D = *docProps;
  // A state with its own text or font cross-fades; a state with neither morphs the standard text.
  if (!D.txt.empty() || D.font) {
    // Cross-fade: the standard text fades out while the state's fades in.
    if (!A.txt.empty()) {
      setTextValues(A, 1.0f - stepPer);
      _drawMyText(A.txt, ax, ay);
    }
    if (!D.txt.empty() || !A.txt.empty()) {
      setTextValues(D, stepPer);
      if (!D.txt.empty()) {
        float dx, dy;
        textPosition(D, dx, dy);
        _drawMyText(D.txt, dx, dy);
      } else {
        // With a state font but no state text, the standard text is drawn again with the state's
        // values while it fades in.
        _drawMyText(A.txt, ax, ay);
      }
    }
    return;
  }

  if (A.txt.empty()) return;
  // Morph: one text moving and changing toward the state's values.
  const TProperties& S = *standardProps;
  const float t = stepPer;
  // The text moves by the same offset blend as the picture, and its outline follows it.
  float x = ax + CountXStep(), y = ay + CountYStep();
  drawOutline(A, x, y);
  auto& g = platform::gfx();
  if (A.tScale && D.tScale) {
    SetScaleLerp(*A.tScale, *D.tScale, t);
  } else if (const auto& one = A.tScale ? A.tScale : D.tScale ? D.tScale : S.tScale) {
    g.setScale(one->sx * scaleX, one->sy * scaleY);
  }
  if (A.tRgb && D.tRgb) {
    SetColorRGB(LerpRGB(*A.tRgb, *D.tRgb, t));
  } else if (const auto& one = A.tRgb ? A.tRgb : D.tRgb ? D.tRgb : S.tRgb) {
    SetColorRGB(*one);
  }
  if (A.tAlpha && D.tAlpha) {
    g.setAlpha(LerpValue(A.tAlpha->a, D.tAlpha->a, t) * alpha);
  } else {
    const auto& one = A.tAlpha ? A.tAlpha : D.tAlpha ? D.tAlpha : S.tAlpha;
    g.setAlpha((one ? one->a : 1.0f) * alpha);
  }
  if (A.font)
    SetImageFont(A.font);
  else if (S.font)
    SetImageFont(S.font);
  _drawMyText(A.txt, x, y);
}
