#include "progress/TPopUp.h"

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "gui/DrawState.h"
#include "gui/TGui.h"
#include "gui/TextLayout.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "progress/TProfileManager.h"
#include "util/Math.h"

namespace {
constexpr int kColumn = 340;
}  // namespace

void TPopUp::setup() {
  font = GetFont(gameDir + "gfx/fonts/font1.ttf", 36);
  gui = CreateGui(gameDir + "gfx/gui/popUp/" + lang + "/popUp.gui");
}

float TPopUp::panelHeight() const { return ImgHeight(panel.img()); }

float TPopUp::CountY() const {
  const float h = panelHeight();
  return h - h * sinDeg(90.0 * showPer);
}

void TPopUp::CountTextSizes() {
  auto& g = platform::gfx();
  SetImageFont(font);
  g.setScale(1, 1);
  g.setRotation(0);
  const int height = DrawTextBox(text, -1000, -1000, kColumn, "CENTER", font, 1);
  drawY = 345 - height / 2;
}

void TPopUp::prepare() {
  showPer = 0;
  dShowPer = 1;
  alpha = dAlpha = 1;
  fade = dFade = 0;
  odpowiedz = 1;
  globalSnd->playMySound("moveUp");
  platform::input().flushKeys();
}

int TPopUp::mainLoop() {
  _runLoop([this] { prepare(); });
  ekran = nullptr;
  return odpowiedz;
}

void TPopUp::update() {
  updateGlobal();
  _updateGui();
  _updateShow();
}

void TPopUp::_updateShow() {
  showPer = approach(showPer, dShowPer, 0.05f * delta);
  if (gui) gui->VectorMe(0, panelHeight(), sinDeg(90.0 * showPer));
}

void TPopUp::_handleClicks() {
  // The answer is taken once; the panel is already on its way out. Enter
  // and Escape press the buttons through the focus.
  if (dShowPer == 0) return;
  if (gui && gui->clickedItem("OK")) {
    goOk();
  } else if (gui && gui->clickedItem("CANCEL")) {
    goCancel();
  }
}

void TPopUp::goOk() {
  globalSnd->playMySound("moveDown");
  dShowPer = 0;
  odpowiedz = 1;
}

void TPopUp::goCancel() {
  globalSnd->playMySound("moveDown");
  dShowPer = 0;
  odpowiedz = 0;
}

void TPopUp::draw() {
  auto& g = platform::gfx();
  if (ekran) ekran->draw();
  resetDrawState();
  const float h = panelHeight();
  DrawImg(panel.img(), 512, 768 + h - h * sinDeg(90.0 * showPer));
  const float cy = CountY();
  g.setColor(0, 0, 0);
  for (int dx : {-1, 1})
    for (int dy : {-1, 1})
      DrawTextBox(text, 340 + dx, static_cast<int>(static_cast<float>(drawY + dy) + cy), kColumn, "CENTER", font, 1);
  g.setColor(0, 255, 255);
  DrawTextBox(text, 340, static_cast<int>(static_cast<float>(drawY) + cy), kColumn, "CENTER", font, 1);
  g.setColor(255, 255, 255);
  _drawGui();
}

int AskQuestion(TEkran* screen, const std::string& question) {
  if (!popUp) return 0;
  popUp->ekran = screen;
  popUp->text = question;
  popUp->CountTextSizes();
  return popUp->mainLoop();
}

FocusSetup TPopUp::_focusSetup() {
  // Enter answers yes, Escape no.
  return {"OK", "CANCEL"};
}
