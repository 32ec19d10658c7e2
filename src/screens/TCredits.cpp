/*
 * Loads the credits table's lines, adds a version line at the end, and draws them centred one
 * below another over the main menu's picture. mainLoop starts a fade-in and runs until
 * _handleClicks sets dFade after a click or a Press or Back key, then always returns the main menu
 * code.
 */
#include "screens/TCredits.h"

#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "core/TMouse.h"
#include "core/Version.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/Navigation.h"
#include "gui/OutlinedText.h"
#include "platform/Platform.h"

void TCredits::setup() {
  font = GetFont(gameDir + "gfx/fonts/font1.ttf", 36);
  auto table = loadTxtFile(gameDir + "txt/#LANG#/credits.txt");
  texts.clear();
  // A missing table gives no lines, but the version line is still added. Lines are read from index
  // 1.
  for (int n = 1; table && n <= table->lines(); ++n) texts.push_back(getTxt(table, n));
  // The last line says which build this is, for a player's bug report.
  texts.push_back(std::string("version ") + MARROWSTONE_VERSION);
}

int TCredits::mainLoop() {
  // fade starts at 1 with target 0, so the screen fades in.
  fade = 1;
  dFade = 0;
  alpha = dAlpha = 1;
  wynik = screen::kMainMenu;
  _runLoop([this] { _prepareDelta(); });
  return screen::kMainMenu;
}

void TCredits::update() {
  updateGlobal();
  _updateFade();
  _updateGui();  // no GUI: the keys that leave are read
}

void TCredits::_handleClicks() {
  // A click, or Enter, Space or Escape (A or B), leaves.
  Navigation& nav = navigation();
  // Because of the short-circuit, Back is only taken on a frame when Press was not.
  const bool key = nav.take(Nav::Press) || nav.take(Nav::Back);
  if ((mouse && mouse->leftPressed) || key) dFade = 1;
}

void TCredits::_drawMyText(const std::string& text, float x, float y, int r, int g, int b) {
  platform::gfx().setAlpha(1);
  DrawOutlinedText(text, x, y, r, g, b);
}

void TCredits::_drawBack() {
  resetDrawState();
  DrawImg(back.img(), 0, 0);
}

void TCredits::_drawInfo() {
  SetImageFont(font);
  float y = 20;
  for (const std::string& line : texts) {
    _drawMyText(line, static_cast<float>(512 - TextWidth(line) / 2), y, 0, 255, 60);
    // Each line moves y down by its own height, starting 20 from the top.
    y += static_cast<float>(TextHeight(line));
  }
  platform::gfx().setColor(255, 255, 255);
}

void TCredits::draw() {
  _drawBack();
  _drawInfo();
  _drawFade();
}
