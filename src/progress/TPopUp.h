#pragma once
// The yes/no question: a panel slides up over the calling screen with the
// question and two buttons; the answer is given once it has slid away.

#include <string>

#include "core/Globals.h"
#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "gui/TPanelPicture.h"

class TPopUp : public TEkran {
 public:
  TEkran* ekran = nullptr;              // the calling screen, drawn underneath
  TPanelPicture& panel = optionsPanel;  // the profile manager's panel
  float showPer = 0, dShowPer = 0;
  std::string text;  // the question
  int drawY = 0;     // top of the question when the panel is up
  FontPtr font;
  FontPtr noticeFont;  // a notice's text
  // The notices: another copy holds the data folder; a save failed (the
  // folder goes between the two parts).
  std::string txtAlreadyRunning, txtCannotSave, txtCannotSave2;
  std::string txtOk;  // the notices' button
  int odpowiedz = 1;  // 1 yes, 0 no
  // A notice rather than a question: only its OK button, in the middle;
  // Escape closes it too.
  bool tellOnly = false;

  void setup() override;
  // Lays the question out to centre it on y 345.
  virtual void CountTextSizes();
  virtual void prepare();
  // Runs until the panel has slid out; returns the answer.
  virtual int mainLoop();
  void update() override;
  void draw() override;
  virtual void _updateShow();
  virtual void goOk();
  virtual void goCancel();
  virtual float CountY() const;
  // The text's column width and font: a question's, or a notice's.
  int column() const;
  const FontPtr& textFont() const;

  void _handleClicks() override;
  FocusSetup _focusSetup() override;
  bool _loopDone() const override { return showPer == 0 && dShowPer == 0; }
  float panelHeight() const;

 protected:
  // The panel, held only while the screen is open.
  void _loadOnOpen() override { panel.hold(); }
  void _letGoOnClose() override { panel.release(); }
};

// Asks `question` over `screen` with the pop-up: 1 for yes, 0 for no.
int AskQuestion(TEkran* screen, const std::string& question);
// Tells the player `text` over `screen` (null: over black) with the pop-up
// and its OK button alone; returns once it is closed.
void TellPlayer(TEkran* screen, const std::string& text);
// A path to show in a text laid out `width` wide in `font`: the home folder
// as "~", and spaces after slashes where a line must break.
std::string BreakablePath(const std::string& path, const FontPtr& font, float width);
