#pragma once
// One level's marker on the map: where it stands, whether it marks a
// stage, and the glow of the marker the player has reached.

#include <array>

#include "platform/Platform.h"

class TLevelPoint {
 public:
  virtual ~TLevelPoint() = default;

  int n = 0;  // quest level number
  int x = 0;  // screen position of the marker's handle
  int y = 0;
  int imgN = 0;  // 0 level marker, 1 stage marker
  float a = 0;   // glow of the reached marker
  float da = 0;  // glow target, toggling between 0 and 1

  // True when the mouse's hit picture at (mx, my) touches a solid pixel of
  // the marker's reached-look picture.
  virtual bool isOver(float mx, float my);
  // reached: the player's highest level (pulsing); hovered: under the mouse.
  virtual void draw(bool reached, bool hovered);
};

// Marker pictures by [kind][look]: kind 0 level, 1 stage; look 0 other
// markers, 1 the reached one. Loaded by the map screen's setup.
extern std::array<std::array<platform::ImagePtr, 2>, 2> pointImages;
// The mouse's hit area for the markers ("gfx/point.png").
extern platform::ImagePtr pointerImage;
