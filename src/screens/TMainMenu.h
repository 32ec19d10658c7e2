#pragma once
// The title screen: the painted street at dusk, the hero, three swaying
// figures, the logo flying to its place, the panels with the player's name
// and the five buttons. It leads into the quest and runs the champions
// table, the profile manager, the options and the exit question over
// itself.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "gui/TPanelPicture.h"
#include "platform/Platform.h"

class TPerson;

class TMainMenu : public TEkran {
 public:
  TImgPtr back;       // the whole screen, at (0, 0)
  TImgPtr hero;       // handle at (122, 384), drawn at (172, 720)
  TImgPtr panelUp;    // slides down from the top edge
  TImgPtr panelDown;  // slides up from the bottom edge
  // The loading screen stays under the menu until its first fade-in ends.
  int showLoading = 1;
  float showPer = 0;  // slide of the panels and buttons 0..1 (first visit only)
  float dShowPer = 0;
  std::vector<std::shared_ptr<TPerson>> persons;
  FontPtr font1;
  std::string txtProfileText;             // the player line on the top panel
  std::array<std::string, 3> txtProfile;  // before the name, after it, without a player
  std::string txtAreYouSure;              // the exit question
  std::string txtAreYou2;                 // asked before a new quest replaces the current one

  void setup() override;
  // The pictures setup decodes, in its order, for reading them ahead.
  static std::vector<std::string> pictureFiles();
  void draw() override;
  void update() override;
  virtual void _drawBack();
  virtual void _drawPanels();
  virtual void _drawLogo();
  virtual void _updateLogo();
  // Makes a start player when there is none (and saves), then rebuilds the line.
  virtual void _prepareProfileText();
  virtual void prepare();
  // Runs the menu; returns screen::kStartNewGame (new quest),
  // screen::kContinueGame (resume) or screen::kCredits.
  virtual int mainLoop();
  virtual void goChampions();
  virtual void goManager();
  virtual void goPlay();
  virtual void goSettings();
  // Asks first; on yes saves everything and ends the program.
  virtual void goExit();

  void _handleClicks() override;
  FocusSetup _focusSetup() override;

  // Off: every part is drawn directly each frame, for comparing the two ways.
  bool stillEnabled = true;
  // Whether the last draw took the sky, the hero and the top panel from
  // the canvas.
  bool drewStill() const { return drewStill_; }
  // Lets go of the canvas; the next draw makes it again.
  void forgetStill();

 private:
  // The sky, the hero and the top panel stay the same from frame to frame
  // once the menu has faded in, so they are kept in a canvas and drawn anew
  // only when they change. The figures sway between the hero and the
  // panels; the canvas is only used while they stay clear of the top panel,
  // so that the picture is the one drawn part by part. Returns false when
  // the caller must draw every part.
  bool _drawStill();
  void _drawPersons();
  // What decides the canvas's pixels.
  struct StillLook {
    const void* pictures[6] = {};
    float slide = 0;
    bool operator==(const StillLook&) const = default;
  };
  platform::ImagePtr still_;
  StillLook stillLook_;
  bool stillHeld_ = false;
  bool drewStill_ = false;

  // The backdrop, the hero, the panels and the figures' pictures are held
  // while the menu is open: setup's loading serves the first visit, leaving
  // lets them go and the next visit loads them again, so that the other
  // screens do not carry them. A missing file is told once.
  TPanelPicture backPicture_{"gfx/gui/mainMenu/back.jpg", nullptr, TPanelPicture::Tell::Box};
  TPanelPicture heroPicture_{"gfx/gui/mainMenu/hero.png", [](platform::Image& picture) { picture.setHandle(122, 384); },
                             TPanelPicture::Tell::Box, platform::kImageFiltered};
  TPanelPicture panelUpPicture_{"gfx/gui/mainMenu/panel_up.png", nullptr, TPanelPicture::Tell::Box};
  TPanelPicture panelDownPicture_{"gfx/gui/mainMenu/panel_down.png", nullptr, TPanelPicture::Tell::Box};
  std::vector<TPanelPicture> personPictures_;  // one per figure, in order
  bool picturesHeld_ = false;
  void _holdPictures();
  void _releasePictures();
  // Once the menu is in full view its canvas holds the backdrop for good,
  // and the backdrop itself goes for the rest of the visit (a whole screen
  // of pixels beside the canvas's own). Should the canvas have to be drawn
  // anew, or the parts drawn one by one, it is loaded again, off the clock,
  // and kept.
  bool backLetGo_ = false;
  bool backLetGoThisVisit_ = false;
  void _letGoOfBack();
  void _takeBackAgain();
  // Once the menu has faded in, nobody shows the loading screen's pictures
  // again: they go, and the menu stops drawing them under itself.
  void _letGoOfLoading();

 protected:
  // The pictures above, held while the menu is open.
  void _loadOnOpen() override;
  void _letGoOnClose() override;
};
