/*
 * Runs the level browser. mainLoop prepares level n's miniature and raises the panel. update eases
 * showPer toward its target and moves the GUI with it. draw paints the still map, then the panel
 * with its caption and miniature, then the GUI and the fade. BACK lowers the panel and zeroes the
 * level number. PLAY only starts the fade, so numerLevelu is still n when mainLoop returns it.
 */
#include "screens/TShowLevels.h"

#include <cmath>
#include <cstdio>

#include "core/Globals.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/PictureFile.h"
#include "gui/TGui.h"
#include "progress/TMapScreen.h"
#include "util/Log.h"
#include "util/Math.h"

void TShowLevels::setup() {
  font = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
  gui = CreateGui(gameDir + "gfx/gui/showLevels/" + lang + "/showLevels.gui");
}

float TShowLevels::_panelHeight() const { return ImgHeight(panel.img()); }

float TShowLevels::CountY() const {
  const float h = _panelHeight();
  // The offset eases by a quarter sine: with a 400-pixel panel at showPer 0.5 it is 400 - 0.707 *
  // 400, about 117 pixels.
  return h - sinDeg(90 * showPer) * h;
}

void TShowLevels::prepare(int n) {
  showPer = 0;
  dShowPer = 1;
  mini = CreateLevelMini(gameDir + "data/levels/level-" + std::to_string(n) + ".txt");
  numerLevelu = n;
  fade = 0;
  dFade = 0;
  _prepareDelta();
}

int TShowLevels::mainLoop(int n) {
  // When _canBeLeft refuses, the browser is not shown and 0 is returned, the same result as BACK.
  if (!_canBeLeft({"BACK", "PLAY"}, "level browser")) return 0;
  _runLoop([this, n] { prepare(n); });
  return numerLevelu;
}

void TShowLevels::_handleClicks() {
  // Only the fully raised panel answers, and only until a fade begins.
  if (fade != 0 || showPer != 1 || !gui) return;
  if (gui->clickedItem("BACK")) goBack();
  if (gui->clickedItem("PLAY")) goPlay();
}

bool TShowLevels::_loopDone() const { return (showPer == 0 && dShowPer == 0) || _faded(); }

void TShowLevels::goBack() {
  // Zeroed so that mainLoop reports no level chosen once the panel is down.
  numerLevelu = 0;
  dShowPer = 0;
}

void TShowLevels::goPlay() { dFade = 1; }

void TShowLevels::_updateShow() { showPer = approach(showPer, dShowPer, 0.05f * delta); }

void TShowLevels::update() {
  updateGlobal();
  _updateShow();
  _updateGui();
  _updateFade();
  if (gui) gui->VectorMe(0, _panelHeight(), sinDeg(90 * showPer));
}

void TShowLevels::_drawBack() {
  if (mapScreen) mapScreen->draw();
}

void TShowLevels::_drawPanel() {
  auto& g = platform::gfx();
  resetDrawState();
  const float h = _panelHeight();
  // Fully up, the picture's handle stands at y 768; lowered, it is h pixels further down.
  if (const auto& picture = panel.picture()) g.drawImage(*picture, 512, (h + 768) - sinDeg(90 * showPer) * h);

  SetImageFont(font);
  const std::string caption = this->caption();
  const float x = static_cast<float>(512 - TextWidth(caption) / 2);
  const float y = 130 + CountY();
  DrawOutlinedText(caption, x, y, 0, 255, 255);
  g.setColor(255, 255, 255);
  if (mini) mini->draw(512, static_cast<int>(324 + CountY()));
}

std::string TShowLevels::caption() const {
  return (mapScreen ? mapScreen->txtLevel : std::string()) + " " + std::to_string(numerLevelu);
}

void TShowLevels::draw() {
  _drawBack();
  _drawPanel();
  _drawGui();
  _drawFade();
}

FocusSetup TShowLevels::_focusSetup() { return {"PLAY", "BACK"}; }
