#pragma once
// Asked when the player starts with a quest in progress: a panel over the
// main menu offers a new quest (after a confirmation), resuming the quest,
// or going back.

#include <memory>
#include <string>

#include "core/Globals.h"
#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "gui/TPanelPicture.h"

class TFormatedText;

class TContinueQuest : public TEkran {
 public:
  TPanelPicture& panel = optionsPanel;  // the options panel; held while asking
  TImgPtr note;                         // the paper the explanation is written on
  FontPtr font1, font2;
  std::shared_ptr<TFormatedText> info;
  std::string txtInfo;   // the explanation
  std::string txtTitle;  // the title
  float showPer = 0, dShowPer = 0;

  void setup() override;
  virtual void _drawMyText(const std::string& text, float x, float y, int r, int g, int b);
  virtual void _drawBack();
  virtual void _drawInfo();
  void draw() override;
  virtual void _updateShow();
  void update() override;
  virtual void prepare();
  // screen::kStartNewGame for a new quest, screen::kContinueGame to resume,
  // 0 back to the menu.
  virtual int mainLoop();
  virtual float CountY() const;
  virtual void goNew();
  virtual void goResume();
  virtual void goMenu();

  void _handleClicks() override;
  FocusSetup _focusSetup() override;
  bool _loopDone() const override { return _faded() || (showPer == 0 && dShowPer == 0); }
  float panelHeight() const;

 protected:
  // The panel, held only while the screen is open.
  void _loadOnOpen() override { panel.hold(); }
  void _letGoOnClose() override { panel.release(); }
};
