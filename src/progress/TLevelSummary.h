#pragma once
// The results panel that rises over the won board: time bonus, glowing
// tiles, the level's score and the new cash total fly in line by line, and
// the level's score and time bonus are credited to the player's cash.

#include <memory>
#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "gui/TPanelPicture.h"

class TCaption;

// One line of the summary that slides in from the left (a label, ending
// right-aligned at x) or from the right (a value, ending left-aligned at x).
class TInfoText {
 public:
  virtual ~TInfoText() = default;

  std::string txt;
  float x = 0, y = 0;    // anchor
  float dx = 0, dy = 0;  // current top-left corner
  float vx = 0;          // -1 from the left, 1 from the right
  float a = 0;           // opacity
  FontPtr font;
  int r = 0, g = 0, b = 0;
  int time = 0;  // clock time at which the line starts
  float p = 0;   // progress 0..1

  virtual void draw();
  virtual void update();
};

std::shared_ptr<TInfoText> CreateInfoText(const std::string& txt, const FontPtr& font, int delay, float x, float y,
                                          float vx, int r, int g, int b);

class TLevelSummary : public TEkran {
 public:
  std::shared_ptr<TCaption> actCaption;  // the victory caption, handed over by the game screen
  // Handle at the middle of its bottom edge; held while shown.
  TPanelPicture panel{
      "gfx/gui/levelSummary/panel.png",
      [](platform::Image& picture) { picture.setHandle(picture.width() / 2.0f, static_cast<float>(picture.height())); },
      TPanelPicture::Tell::Box};
  std::vector<std::shared_ptr<TInfoText>> infoTexts;
  FontPtr font1, font2;
  std::string txtTimeBonus, txtTiles, txtScore, txtTotal;
  float showPer = 0, dShowPer = 0;  // slide of the panel, 0 hidden .. 1 up

  void setup() override;
  virtual void _drawBack();
  virtual void _drawSummary();
  virtual void _drawCaption();
  void draw() override;
  virtual void _updateShow();
  virtual void _updateCaption();
  virtual void _updateInfo();
  void update() override;
  virtual void _prepareSelf();
  // Credits the level's score and time bonus to the player and builds the lines.
  virtual void _prepareInfo();
  virtual void prepare();
  // Runs the summary until "OK" has faded it out; returns 0.
  virtual int mainLoop();
  virtual void goExit();

  void _handleClicks() override;
  FocusSetup _focusSetup() override;
  float panelHeight() const;

 protected:
  // The panel, held only while the screen is open.
  void _loadOnOpen() override { panel.hold(); }
  void _letGoOnClose() override { panel.release(); }
};
