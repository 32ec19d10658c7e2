#pragma once
// One power-up button of the bottom panel: bought once, paid at every use.

#include <string>

#include "platform/Platform.h"

class TMainGame;

class TPowerUp {
 public:
  // The game screen whose panel shows the button.
  explicit TPowerUp(TMainGame& game) : game_(game) {}
  virtual ~TPowerUp() = default;

  platform::ImagePtr img;
  int x = 0, y = 0;  // top-left corner
  int visible = 1;
  float overA = 0.0f, dOverA = 0.0f;  // hover highlight and its target
  int isOver = 0;
  float activeA = 0.0f, dActiveA = 0.0f;  // pulse while its waiting mode is on
  std::string txtUnlock;
  std::string txtUse;
  int n = 0;  // index into the profile's unlocked power-ups
  int showPopUp = 0;

  virtual void unlockMe();
  virtual void drawMeActive();
  virtual void drawPopUp();
  virtual void draw();
  virtual void update();
  virtual int getMyNumber() const;

  int width() const { return img ? img->width() : 0; }
  int height() const { return img ? img->height() : 0; }

 private:
  TMainGame& game_;
};
