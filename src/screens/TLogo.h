#pragma once
// The game's lettering: drawn over the loading bar, then flown by the main
// menu along a curve, spinning once and shrinking, to its place above the
// menu. One object, the global `logo`; its picture is loaded by the loading screen.

#include "gui/TImg.h"

class TLogo {
 public:
  TLogo() = default;
  virtual ~TLogo() = default;

  float x = 322, y = 126;    // where it is drawn now
  float per = 0;             // eased progress of the flight
  float p = 0;               // linear progress 0..1
  float s = 1;               // scale
  float rot = 0;             // degrees
  float x1 = 322, y1 = 126;  // start of the flight
  float x2 = 512, y2 = 200;  // its end
  float mx = 0, my = 600;    // control point of the curve
  int startTime = 0;         // clock time the flight starts at

  // The lettering picture shared by every logo, handle at its centre.
  static TImgPtr image;
  // Loads the picture for the language in use.
  static void Setup();

  virtual void draw();
  // Nothing moves before startTime; then 100 frames of flight.
  virtual void update();
};
