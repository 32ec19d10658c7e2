#pragma once
// A plain title screen that stands in for the main menu: the game's name
// until a click or Escape, which ends the game.

#include "core/TEkran.h"
#include "gui/ImageFont.h"

class TStartScreen : public TEkran {
 public:
  FontPtr titleFont;
  FontPtr hintFont;

  void setup() override;
  virtual void prepare();
  void update() override;
  void draw() override;
  // Fades in, waits, fades out, then saves and ends the process (it
  // never returns).
  virtual int mainLoop();
};
