#pragma once
// The champions table: every player with cash and quest level, on a panel
// that slides up over the main menu.

#include <memory>
#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "gui/TPanelPicture.h"

class TProfile;

class TChampionsScreen : public TEkran {
 public:
  TPanelPicture panel{"gfx/gui/championsScreen/panel.png", PlacePanelHandle,  // held only while shown
                      TPanelPicture::Tell::Box};
  FontPtr font1;  // headings and rows
  FontPtr font2;  // rank numbers
  std::string txtRank, txtPlayer, txtCash, txtLevel, txtNoRecords;
  float showPer = 0, dShowPer = 0;
  std::vector<TProfile*> champions;  // the rows, in display order

  void setup() override;
  void draw() override;
  void update() override;
  virtual void _drawBack();
  virtual void _drawPanel();
  virtual void _drawMyText(const std::string& text, float x, float y, int r, int g, int b);
  virtual void _drawInfo();
  virtual void _updateShow();
  // The rows from the profile manager's list, the most advanced player
  // first.
  virtual void _prepareChampions();
  virtual void _prepareSelf();
  virtual void prepare();
  // Shows the table until "OK" has slid it away; returns 0.
  virtual int mainLoop();
  virtual void goOk();
  virtual float CountY() const;
  // Order of two rows: negative when a comes first. The higher level
  // reached comes first, then the higher cash.
  static int SortChampions(const TProfile& a, const TProfile& b);
  // The text cut short with "..." so that it is at most `width` pixels
  // wide in the current font; unchanged when it fits.
  static std::string ClipToWidth(const std::string& text, int width);

  void _handleClicks() override;
  FocusSetup _focusSetup() override;
  bool _loopDone() const override { return showPer == 0 && dShowPer == 0; }
  float panelHeight() const;

 protected:
  // The panel, held only while the screen is open.
  void _loadOnOpen() override { panel.hold(); }
  void _letGoOnClose() override { panel.release(); }
};
