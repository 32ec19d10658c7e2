#pragma once
// One button, picture or label of a screen: it follows the mouse through
// idle, over and held, reports clicks, and blends between its standard
// look and the look of its current state.

#include <memory>
#include <string>
#include <vector>

#include "gui/TDim.h"
#include "gui/TProperties.h"

class TGuiObject {
 public:
  virtual ~TGuiObject() = default;

  TPropertiesPtr standardProps;
  TPropertiesPtr actProps;                 // blended from; the standard set whenever the mouse is away
  TPropertiesPtr docProps;                 // the state look blended to, null when none shows
  std::vector<TPropertiesPtr> properties;  // state sets in file order
  TDim dim;                                // mouse rectangle (x, y, w, h) and drawing centre (cx, cy)
  float per = 0;                           // blend progress 0..1
  float dPer = 0;                          // blend target
  float stepPer = 0;                       // eased blend weight
  float stepDelta = 1.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
  std::string id;  // upper-cased
  int visible = 1;
  int active = 1;
  float alpha = 1.0f;
  std::vector<TGuiObject*> objects;  // objects anchored to this one
  TGuiObject* pinTo = nullptr;
  int over = 0;
  int focused = 0;  // the keyboard focus is on it: it looks as under the mouse
  int clicked = 0;
  int holded = 0;
  int lastAction = 0;
  int wasRemembered = 0;
  float startCX = 0, startCY = 0;

  // Slide-in: draws the object (dx, dy) away from its place, scaled by 1 - t.
  virtual void VectorMe(float dx, float dy, float t);
  virtual void SetState(int vis, int act);

  // Size and position.
  virtual void _InitPosByAlign();
  virtual void _InitPosition();
  virtual void _InitDimByImg();
  virtual void _InitDimByTxt();
  virtual void InitDim();
  virtual void InitObject();
  virtual void PinMeTo(TGuiObject* target);
  TPropertiesPtr GetPropertiesByAction(int action) const;

  virtual void draw();
  virtual void update();
  virtual void _updateOver();
  virtual void _updatePer();

 private:
  void drawPicture();
  void drawOnlyProps();
  void drawNormalImages();
  void drawImageStep();
  float CountXStep() const;
  float CountYStep() const;
  void drawTexts();
  void setTextValues(const TProperties& p, float f);
  void drawOutline(const TProperties& p, float x, float y);
  void textPosition(const TProperties& p, float& x, float& y) const;
};
using TGuiObjectPtr = std::shared_ptr<TGuiObject>;

// Draws text centred on (x, y): half the width and height, rounded toward
// zero, to the left and above.
void _drawMyText(const std::string& text, float x, float y);
