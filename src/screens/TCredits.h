#pragma once
// The credits: the lines of the credits table, centred and outlined over
// the main menu's picture; a click fades back to the main menu.

#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "gui/TPanelPicture.h"

class TCredits : public TEkran {
 public:
  std::vector<std::string> texts;  // the lines, in table order
  // The main menu's picture, held only while the credits run: the menu lets
  // its own go when it closes, and a copy kept here would keep it for good.
  TPanelPicture back{"gfx/gui/mainMenu/back.jpg", nullptr, TPanelPicture::Tell::Box};
  FontPtr font;

  void setup() override;
  virtual void _drawMyText(const std::string& text, float x, float y, int r, int g, int b);
  virtual void _drawBack();
  virtual void _drawInfo();
  void draw() override;
  void update() override;
  // Fades in, waits for a click, fades out; returns screen::kMainMenu.
  virtual int mainLoop();

  void _handleClicks() override;

 protected:
  void _loadOnOpen() override { back.hold(); }
  void _letGoOnClose() override { back.release(); }
};
