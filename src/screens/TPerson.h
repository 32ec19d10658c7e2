#pragma once
// One of the figures of the main menu: it slides in from the right and
// sways from its feet (its picture's handle) for as long as it is shown.

#include <memory>
#include <string>

#include "gui/TImg.h"

class TPerson {
 public:
  TPerson();
  virtual ~TPerson() = default;

  TImgPtr img;
  float x = 0, y = 0;    // where the handle is drawn
  float rot = 0;         // kept for its name; the sway is drawn from rotPer
  float sx = 0, sy = 0;  // start of the slide
  float dx = 0, dy = 0;  // its end
  float p = 0;           // slide progress 0..1
  float rotPer = 0;      // sway phase -1..1
  float dRotPer = 0;     // sway direction, -1 or 1
  int startTime = 0;     // clock time it starts moving
  float speed = 0;       // slide progress per frame

  virtual void draw();
  virtual void update();
};

// A figure with its picture loaded and its handle at (hx, hy), sliding in
// from 400 pixels right of (x, y) after `delay` milliseconds.
std::shared_ptr<TPerson> CreatePerson(const std::string& path, float hx, float hy, float x, float y, float speed,
                                      int delay, float rotPer, float dRotPer);
