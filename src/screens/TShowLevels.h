#pragma once
// The level browser: over the still map a panel rises with the level's
// number and a half-size picture of its board; BACK lowers it again, PLAY
// fades to black and hands the level number to the map.

#include <memory>
#include <string>

#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TPanelPicture.h"
#include "platform/Platform.h"
#include "screens/TLevelMini.h"

class TShowLevels : public TEkran {
 public:
  // Handle at (width / 2, height + 200); held only while the browser is open.
  TPanelPicture panel{"gfx/gui/showLevels/panel.png", [](platform::Image& picture) {
                        picture.setHandle(static_cast<float>(picture.width() / 2),
                                          static_cast<float>(picture.height() + 200));
                      }};
  float showPer = 0, dShowPer = 0;   // 0 lowered .. 1 fully up
  std::shared_ptr<TLevelMini> mini;  // the level shown
  FontPtr font;                      // the caption, 32 pixels
  int numerLevelu = 0;               // the level shown; 0 after BACK

  // The font and GUI; once, while the game loads (the panel when shown).
  void setup() override;
  // The map behind the browser, drawn but not updated.
  virtual void _drawBack();
  // The panel with the caption and the miniature, riding with showPer.
  virtual void _drawPanel();
  void draw() override;
  virtual void _updateShow();
  void update() override;
  // How far below its place the panel's content is (panel height when
  // lowered, 0 when up).
  virtual float CountY() const;
  virtual void prepare(int n);
  // Shows level n; returns n when the player chose PLAY, 0 after BACK.
  virtual int mainLoop(int n);
  virtual void goBack();
  virtual void goPlay();
  void _handleClicks() override;
  FocusSetup _focusSetup() override;
  // Lowered again after BACK, or faded out after PLAY.
  bool _loopDone() const override;
  // The map's word for a level, a space and the number shown.
  std::string caption() const;

  float _panelHeight() const;

 protected:
  void _loadOnOpen() override { panel.hold(); }
  void _letGoOnClose() override { panel.release(); }
};
