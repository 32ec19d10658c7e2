/*
 * Draws the game's name over a banded sky and runs the base screen loop until a click or Escape
 * fades the overlay to black, then saves and ends the process. prepare must run before the loop so
 * that the screen starts black and fades in.
 */
#include "core/TStartScreen.h"

#include "core/Globals.h"
#include "core/Program.h"
#include "core/TMouse.h"
#include "platform/Keys.h"
#include "platform/Platform.h"

void TStartScreen::setup() {
  titleFont = GetFont(gameDir + "gfx/fonts/font1.ttf", 72);
  hintFont = GetFont(gameDir + "gfx/fonts/font1.ttf", 24);
}

void TStartScreen::prepare() {
  // Starts fully black and heads to clear, so the opening frames fade in.
  fade = 1;
  dFade = 0;
  alpha = 1;
  dAlpha = 1;
  wynik = 0;
  _prepareDelta();
}

void TStartScreen::update() {
  updateGlobal();
  _updateFade();
  // Input counts only while dFade is 0, so further clicks during the fade-out are ignored. dFade 1
  // lets _faded end the loop once fade reaches 1.
  if (dFade == 0 && ((mouse && mouse->leftPressed == 1) || platform::input().keyHit(platform::keys::kEscape) > 0))
    dFade = 1;
}

void TStartScreen::draw() {
  auto& g = platform::gfx();
  g.setBlend(platform::Blend::Alpha);
  g.setAlpha(1);
  g.setScale(1, 1);
  g.setRotation(0);
  // A dusk sky: dark blue fading to violet toward the bottom.
  for (int band = 0; band < 16; ++band) {
    // Band 0 gives t 0 and colour (12, 14, 40). Band 15 gives (52, 24, 70). Sixteen 48-pixel bands
    // fill 768 rows.
    const float t = band / 15.0f;
    g.setColor(12 + 40 * t, 14 + 10 * t, 40 + 30 * t);
    g.drawRect(0, band * 48.0f, 1024, 48);
  }
  if (titleFont) {
    SetImageFont(titleFont);
    const int x = 512 - TextWidth(gameName) / 2;
    const int y = 300 - TextHeight(gameName) / 2;
    g.setColor(0, 0, 0);
    // Four copies offset 2 pixels diagonally make a dark outline under the gold text.
    for (int dx : {-2, 2})
      for (int dy : {-2, 2}) DrawText(gameName, static_cast<float>(x + dx), static_cast<float>(y + dy));
    g.setColor(255, 214, 120);
    DrawText(gameName, static_cast<float>(x), static_cast<float>(y));
  }
  if (hintFont) {
    SetImageFont(hintFont);
    const std::string hint = "Click or press Escape to quit";
    g.setColor(200, 200, 230);
    DrawText(hint, static_cast<float>(512 - TextWidth(hint) / 2), 520);
  }
  _drawFade();
}

int TStartScreen::mainLoop() {
  prepare();
  _runLoop();
  saveAll();
  platform::sys().endProcess(0);
  return 0;
}
