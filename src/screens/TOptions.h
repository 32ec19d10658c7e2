#pragma once
// The modal options panel: the face of the player's settings (core/Settings.h),
// with the ways out to the menu, the map, the tips and the credits.

#include <string>

#include "core/Globals.h"
#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "gui/TPanelPicture.h"

class TOptions : public TEkran {
 public:
  TOptions() = default;

  // The panel: the screen that opened it, its slide level (0 hidden below
  // the screen .. 1 fully up) and target, fonts and texts.
  TEkran* ekran = nullptr;
  float showPer = 0.0f;
  float dShowPer = 0.0f;
  FontPtr font1;
  FontPtr font2;
  std::string txtVideo, txtAudio, txtMusic, txtSound, txtMisc, txtDisplay, txtAreYou;

  // The panel screen: a modal slide-up over the screen that opened it.
  TPanelPicture& panel = optionsPanel;  // handle at the middle of its bottom edge; held while open

  // Loads the texts, fonts and the GUI.
  void setup() override;
  virtual void _drawBack();
  // Text with a one-pixel black outline.
  virtual void _drawMyText(const std::string& text, float x, float y, int r, int g, int b);
  virtual void _drawPanel();
  virtual void _drawSettings();
  // The names of the volume bars, each above its bar's frame, and of the
  // display switch; drawn with the panel, before the bars and the GUI.
  virtual void _drawLabels();
  virtual void _updateShow();
  // How far below its place everything on the panel is drawn (panel height
  // when hidden, 0 when fully up).
  virtual float CountY() const;
  virtual void prepare();
  // Runs the panel over the calling screen; returns 0 after "OK", or the
  // main menu's, the map's or the credits' screen code when the caller
  // should leave too.
  virtual int mainLoop(TEkran* caller);
  virtual void goMap();
  virtual void goHelp();
  virtual void goMenu();
  virtual void goCredits();
  void draw() override;
  void update() override;
  void _handleClicks() override;
  FocusSetup _focusSetup() override;
  bool _loopDone() const override;

  // True when the main menu opened the panel.
  bool _calledFromMenu() const;
  // Shows exactly the buttons that make sense for the caller and for the
  // screens the game has.
  void _setButtonStates();
  float _panelHeight() const;

 protected:
  void _loadOnOpen() override { panel.hold(); }
  void _letGoOnClose() override { panel.release(); }
};
