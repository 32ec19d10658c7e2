/*
 * Loads the loading screen's pictures and draws its progress frames. mainLoop draws one frame,
 * then runs each queued step and draws another frame after it. Each draw counts a frame in p, so
 * the bar fills at p over maxProgress, capped at a full bar. draw2 lays down the background and
 * empty bar without presenting, for the main menu to draw under itself.
 */
#include "screens/TLoadingScreen.h"

#include <algorithm>

#include "core/Globals.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/ImageFont.h"
#include "platform/Platform.h"
#include "screens/TLogo.h"

std::string TLoadingScreen::backgroundFile() { return gameDir + "gfx/gui/loadingScreen/background.jpg"; }

void TLoadingScreen::setup() {
  background = LoadImg(backgroundFile(), "", platform::kImageDefault);
  bar0 = LoadImg(gameDir + "gfx/gui/loadingScreen/bar0.png", "", platform::kImageDefault);
  img = LoadImg(gameDir + "gfx/gui/loadingScreen/bar1.png", "", platform::kImageDefault);
  // With one frame drawn per step plus the first, twenty frames fill the bar; further frames keep
  // it full.
  maxProgress = 20;
  p = 0;
  TLogo::Setup();
}

void TLoadingScreen::release() {
  background.reset();
  bar0.reset();
  img.reset();
}

void TLoadingScreen::loadPauseText() {
  pauseText = getTxt(loadTxtFile(gameDir + "txt/#LANG#/game.txt"), 1);
  pauseFont = GetFont(gameDir + "gfx/fonts/font1.ttf", 72);
}

void TLoadingScreen::mainLoop() {
  RunningScreen runs(this);
  draw();
  for (const Step& step : steps) {
    if (step.run) step.run();
    draw();
  }
  _prepareDelta();
  if (logo) logo->startTime = platform::sys().millisecs() + 500;
}

void TLoadingScreen::draw() {
  // Loading blocks the loop for a while: the window keeps answering.
  platform::sys().pollEvents();
  platform::gfx().cls();
  draw2();
  if (logo) logo->draw();
  flipScreen();
  // The count rises after presenting, so the very first frame shows an empty bar.
  ++p;
}

void TLoadingScreen::draw2() {
  resetDrawState();
  DrawImg(background, 0, 0);
  DrawImg(bar0, 311, 601);
  drawProgress();
}

void TLoadingScreen::drawProgress() {
  if (!img || !img->image || maxProgress <= 0) return;
  // For example, p 5 of 20 gives f 0.25, so a quarter of the full bar's width is cut from its left
  // edge.
  const float f = std::min(1.0f, static_cast<float>(p) / static_cast<float>(maxProgress));
  const float w = static_cast<float>(img->image->width());
  const float h = static_cast<float>(img->image->height());
  platform::gfx().setAlpha(1);
  platform::gfx().drawImageRect(*img->image, 311, 601, 0, 0, f * w, h, 0, 0);
}
