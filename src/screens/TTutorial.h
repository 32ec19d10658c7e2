#pragma once
// Numbered tips on a panel that slides up over the screen that asked for
// them: the game screen's tips at the first levels and when a power-up
// appears, the map's tip, and the help of the options panel, which can
// browse them all with PREV and NEXT.

#include <memory>
#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TPanelPicture.h"
#include "platform/Platform.h"
#include "screens/TTip.h"

class TTutorial : public TEkran {
 public:
  TEkran* ekran = nullptr;                           // the calling screen, drawn behind the panel
  std::vector<std::shared_ptr<TTip>> tips;           // file order
  TPanelPicture panel{"gfx/gui/tutorial/panel.png",  // handle at its centre; held while shown
                      [](platform::Image& picture) { picture.midHandle(); }};
  std::shared_ptr<TTip> actTip;     // the tip on display; null shows an empty panel
  FontPtr fontTitle, font, font2;   // 48, 32 and 20 pixels
  float showPer = 0, dShowPer = 0;  // slide of the panel: 0 hidden .. 1 up
  int showAll = 0;                  // PREV and NEXT browse the tips

  // Reads every tip and its texts; once, while the game loads (a tip's
  // pictures load when it is shown).
  void setup() override;
  // Replaces the tips with those of a tips file (its pictures and texts
  // named as in the game's folder).
  void LoadTips(const std::string& path);
  // Outlined text: black at the four diagonal offsets, then the colour.
  virtual void _drawMyText(const std::string& text, float x, float y, float r, float g, float b);
  virtual void _drawBack();
  virtual void _drawPanel();
  virtual void _drawTip();
  void draw() override;
  virtual void _updateShow();
  void update() override;
  // How far below its place the panel's content is drawn (panel height
  // when hidden, 0 when up).
  virtual float CountY() const;
  virtual void prepare(TEkran* caller, int tipId, int browse);
  // Shows tip tipId over the calling screen until "OK" has slid it away;
  // returns 0.
  virtual int mainLoop(TEkran* caller, int tipId, int browse);
  virtual void goPrev();
  virtual void goNext();
  // OK, PREV and NEXT, once the panel is up.
  void _handleClicks() override;
  FocusSetup _focusSetup() override;
  // Slid away after OK; the tutorial has no fade of its own.
  bool _loopDone() const override;
  virtual std::shared_ptr<TTip> getTipById(int tipId) const;

  float _panelHeight() const;

 protected:
  // The panel; the tip on it loads with prepare. Closing lets both go.
  void _loadOnOpen() override;
  void _letGoOnClose() override;

 private:
  // Puts `tip` on the panel, loading its pictures and letting the others'
  // go; a missing picture is reported the first time its tip is shown.
  void _showTip(const std::shared_ptr<TTip>& tip);
};
