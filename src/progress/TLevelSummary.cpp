/*
 * Shows the results of a won level and credits them to the current profile. _prepareInfo adds the
 * level's score and time bonus to the profile's cash, saves the win, and builds two TInfoText
 * lines per row: a label sliding in from the left and a value from the right, each starting later
 * than the last. update eases the panel's slide (showPer), moves the GUI with it and advances each
 * line. draw paints the game board underneath, then the panel, lines, GUI, caption and fade, in
 * that order. mainLoop prepares before anything else, so the cash is credited even when the loop
 * does not run.
 */
#include "progress/TLevelSummary.h"

#include <cmath>

#include "audio/TGlobalSnd.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "core/Globals.h"
#include "effects/TCaption.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/TGui.h"
#include "platform/Platform.h"
#include "progress/TProfile.h"
#include "progress/TProfileManager.h"
#include "util/Math.h"

namespace {

constexpr int kGreen[3] = {0, 255, 60};
constexpr int kYellow[3] = {255, 255, 0};

}  // namespace

// time is the clock time plus delay, so lines built together start one after another rather than
// at once.
std::shared_ptr<TInfoText> CreateInfoText(const std::string& txt, const FontPtr& font, int delay, float x, float y,
                                          float vx, int r, int g, int b) {
  auto line = std::make_shared<TInfoText>();
  line->txt = txt;
  line->font = font;
  line->time = platform::sys().millisecs() + delay;
  line->x = x;
  line->y = y;
  line->vx = vx;
  line->r = r;
  line->g = g;
  line->b = b;
  return line;
}

void TInfoText::update() {
  if (platform::sys().millisecs() < time) return;
  p = approach(p, 1.0f, 0.02f * delta);  // 50 frames, not 51
  SetImageFont(font);
  const float w = static_cast<float>(TextWidth(txt));
  // s eases out with sin(90·p): it rises fast at first and slows near 1, and it doubles as the
  // opacity.
  const float s = sinDeg(90 * p);
  // A label (vx < 0) moves from x − 2w to x − w, so its right edge ends on x; with w 100 and x 530
  // it goes from 330 to 430. A value moves from x + w to x, so its left edge ends on x.
  dx = vx < 0 ? x - 2 * w + w * s : x + w - w * s;
  dy = y;
  a = s;
}

void TInfoText::draw() {
  if (platform::sys().millisecs() < time) return;
  auto& gfx = platform::gfx();
  SetImageFont(font);
  // Colour, alpha and blend are set again on every draw, because the other lines and the GUI
  // change them between frames.
  gfx.setColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
  gfx.setAlpha(a);
  gfx.setBlend(platform::Blend::Alpha);
  gfx.setRotation(0);
  DrawText(txt, dx, dy);
}

void TLevelSummary::setup() {
  loadTxtFields(gameDir + "/txt/#LANG#/summary.txt", {{txtTimeBonus, 1}, {txtTiles, 2}, {txtScore, 3}, {txtTotal, 4}});
  gui = CreateGui(gameDir + "gfx/gui/levelSummary/#LANG#/levelSummary.gui");
  font1 = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 42);
}

float TLevelSummary::panelHeight() const { return ImgHeight(panel.img()); }

void TLevelSummary::_drawBack() {
  if (mainGame) mainGame->draw();
  resetDrawState();
  const float h = panelHeight();
  // The handle is at the bottom middle, so at showPer 0 the panel sits at y 768 + h, wholly below
  // the screen, and at showPer 1 its bottom edge rests on y 768.
  DrawImg(panel.img(), 512, 768 + h - h * sinDeg(90 * showPer));
}

void TLevelSummary::_drawSummary() {
  for (auto& line : infoTexts) line->draw();
  // Alpha and colour go back to opaque white so the GUI drawn next is not tinted by the last
  // line's colour.
  platform::gfx().setAlpha(1);
  platform::gfx().setColor(255, 255, 255);
}

void TLevelSummary::_drawCaption() {
  if (actCaption) actCaption->draw();
}

void TLevelSummary::draw() {
  _drawBack();
  _drawSummary();
  _drawGui();
  _drawCaption();
  _drawFade();
}

// At 0.05 per frame of delta the slide takes about 20 frames each way.
void TLevelSummary::_updateShow() { showPer = approach(showPer, dShowPer, 0.05f * delta); }

void TLevelSummary::_updateCaption() {
  if (actCaption) actCaption->update();
}

void TLevelSummary::_updateInfo() {
  for (auto& line : infoTexts) line->update();
}

void TLevelSummary::update() {
  updateGlobal();
  _updateCaption();
  _updateAlpha();
  _updateShow();
  _updateFade();
  _updateGui();
  _updateInfo();
  // The GUI is offset by the same sine of showPer as the panel, so its buttons rise with it.
  if (gui) gui->VectorMe(0, panelHeight(), sinDeg(90 * showPer));
}

void TLevelSummary::_prepareSelf() {
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0;
  showPer = 0;
  dShowPer = 1;
}

void TLevelSummary::_prepareInfo() {
  infoTexts.clear();
  // Without a game or a level every figure reads 0.
  TLevel* level = mainGame ? mainGame->level.get() : nullptr;
  const int bonus = level ? level->CountTimeBonus() : 0;
  const int tiles = level ? level->tilesAtStart : 0;
  const int score = level ? level->score : 0;
  // The points already reached the cash one by one during play; the summary
  // pays them once more, together with the time bonus.
  if (currentProfile) {
    currentProfile->cash = addCapped(currentProfile->cash, addCapped(score, bonus));
    // The win is kept from this moment: closing the window on the summary
    // loses nothing.
    if (profileManager) profileManager->saveWin(*currentProfile);
  }
  // The total is read after crediting, so it shows the new cash.
  const int total = currentProfile ? currentProfile->cash : 0;

  // Row only refers to the labels and fonts held by the screen, so the rows must not outlive this
  // call.
  struct Row {
    const std::string& label;
    int value;
    const FontPtr& font;
    const int* colour;
    int delay;
  };
  const Row rows[] = {
      {txtTimeBonus, bonus, font1, kGreen, 500},
      {txtTiles, tiles, font1, kGreen, 750},
      {txtScore, score, font1, kGreen, 1000},
      {txtTotal, total, font2, kYellow, 1500},
  };
  // Rows are 40 apart from y 360. Labels end at x 530 and values start at x 554, leaving a
  // 24-pixel gap. Each value follows its label by 250 ms; for example the total's label starts at
  // 1500 ms and its value at 1750 ms.
  float y = 360;
  for (const Row& row : rows) {
    infoTexts.push_back(
        CreateInfoText(row.label, row.font, row.delay, 530, y, -1, row.colour[0], row.colour[1], row.colour[2]));
    infoTexts.push_back(CreateInfoText(std::to_string(row.value), row.font, row.delay + 250, 554, y, 1, row.colour[0],
                                       row.colour[1], row.colour[2]));
    y += 40;
  }
}

void TLevelSummary::prepare() {
  _prepareSelf();
  _prepareInfo();
  globalSnd->playMySound("moveUp");
}

int TLevelSummary::mainLoop() {
  // Preparing credits the level's cash, shown or not.
  prepare();
  // When the screen cannot be left this way, it returns at once, with the cash already credited.
  if (!_canBeLeft({"OK"}, "level summary")) return 0;
  _runLoop();
  return 0;
}

void TLevelSummary::_handleClicks() {
  if (gui && gui->clickedItem("OK")) goExit();
}

// This only sets the fade's target, so the panel and lines keep drawing while the screen fades
// out.
void TLevelSummary::goExit() { dFade = 1; }

// Both Enter and Escape press OK.
FocusSetup TLevelSummary::_focusSetup() { return {"OK", "OK"}; }
