#pragma once
// The quest map: one marker per level up to the highest level reached, the
// reached marker pulsing under a bouncing arrow, a label over the marker
// under the mouse, and a click on a marker opens the level browser. The
// panel's buttons continue the quest, show the map's tip or go back to the
// main menu.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "platform/Platform.h"
#include "progress/TLevelPoint.h"

class TMapScreen : public TEkran {
 public:
  std::vector<std::shared_ptr<TLevelPoint>> levels;  // file order: marker k is level k
  FontPtr smallFont;
  // 0 the dark map (early stages), 1 the light one; the one in view is
  // loaded when the map opens and let go when it closes.
  std::array<platform::ImagePtr, 2> image;
  platform::ImagePtr panel;      // at the bottom edge
  platform::ImagePtr arrow;      // handle at its centre
  platform::ImagePtr overPanel;  // the plate behind the hover label
  FontPtr overFont;
  int actImage = 0;
  std::string txtLevel;              // "Level": the level browser's caption
  std::string txtPlay;               // the word before the number in the hover label
  TLevelPoint* overLevel = nullptr;  // the marker under the mouse
  int tipShowed = 0;                 // the map's tip was shown during this visit
  float ap = 0, dap = 0;             // arrow bounce and its target

  // Texts, markers, pictures, fonts and the GUI; once, while the game loads
  // (the background waits for the map to open).
  void setup() override;
  virtual void _drawBack();
  virtual void _drawOverLevelPopUp();
  virtual void _drawLevels();
  void draw() override;
  virtual void _updateLevelsPick();
  void update() override;
  // Runs the level browser for the marker; a level chosen there is loaded
  // and the map leaves at once for the game.
  virtual void PlayLevel(TLevelPoint& point);
  virtual void prepare();
  // Returns screen::kGame (a level chosen in the browser), screen::kMainMenu
  // or screen::kAfterMap (continue).
  virtual int mainLoop();
  // The arrow's height above its resting place (0 .. -20), advancing the bounce.
  virtual float CountArrowJump();
  virtual void goMenu();
  virtual void goHelp();
  virtual void goContinue();
  void _handleClicks() override;
  FocusSetup _focusSetup() override;

  // The label over a marker: where its plate goes so that it stays on the
  // screen and above the panel.
  static void overPanelPosition(int markerX, int markerY, int w, int h, int& left, int& top);
  // The text of the hover label for a level.
  std::string overLabel(int n) const;

 protected:
  // The background in view goes as the map closes (prepare loads it).
  void _letGoOnClose() override;
};

// Reads the markers of a levels file ("levels::i", "levels::level"k = kind x y).
std::vector<std::shared_ptr<TLevelPoint>> LoadLevelPoints(const std::string& path);
