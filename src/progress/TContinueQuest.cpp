/*
 * Runs the question shown when a quest is already under way. setup loads the texts, fonts, the
 * note picture and the gui. prepare starts the panel sliding up. mainLoop then runs the loop until
 * a fade has finished or the panel has slid back down. Each update moves showPer toward dShowPer
 * and carries the gui along with the panel. Clicks count only while the panel is fully up and no
 * fade is running. wynik holds the answer: kStartNewGame, kContinueGame, or 0 for the menu.
 */
#include "progress/TContinueQuest.h"

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "formats/TFormatedText.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/TGui.h"
#include "gui/TextLayout.h"
#include "platform/Platform.h"
#include "progress/TPopUp.h"
#include "screens/TMainMenu.h"
#include "screens/TOptions.h"
#include "util/Math.h"

void TContinueQuest::setup() {
  loadTxtFields(gameDir + "txt/#LANG#/resume.txt", {{txtTitle, 4}, {txtInfo, 5}});
  font1 = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
  note = LoadImg(gameDir + "gfx/gui/continueQuest/note.png", "", platform::kImageDefault);
  gui = CreateGui(gameDir + "gfx/gui/continueQuest/" + lang + "/continueQuest.gui");
  info = createFormatedText(txtInfo, font2, 400, 1);
}

float TContinueQuest::panelHeight() const { return ImgHeight(panel.img()); }

// The panel's drop below its resting place: h when showPer is 0, 0 when it is 1, and h·(1 − sin
// 45°) ≈ 0.29·h halfway.
float TContinueQuest::CountY() const {
  const float h = panelHeight();
  return h - h * sinDeg(90.0 * showPer);
}

void TContinueQuest::prepare() {
  fade = dFade = 0;
  alpha = dAlpha = 1;
  showPer = 0;
  dShowPer = 1;
  wynik = 0;
  globalSnd->playMySound("moveUp");
}

// Returns whatever _runLoop gives back once _loopDone holds.
int TContinueQuest::mainLoop() {
  // The player asked to play: without the question the saved quest goes on,
  // which loses nothing.
  if (!_canBeLeft({"RESUME", "NEW", "MENU"}, "continue-quest")) return screen::kContinueGame;
  return _runLoop([this] { prepare(); });
}

void TContinueQuest::update() {
  updateGlobal();
  _updateShow();
  _updateGui();
  _updateFade();
  if (gui) gui->VectorMe(0, panelHeight(), sinDeg(90.0 * showPer));
}

// Moves showPer at most 0.05·delta per update, so at delta 1 a full slide takes 20 updates.
void TContinueQuest::_updateShow() { showPer = approach(showPer, dShowPer, 0.05f * delta); }

void TContinueQuest::_handleClicks() {
  // A click during the slide or a fade is ignored, so only one answer can be given.
  if (!gui || fade != 0 || dFade != 0 || showPer != 1) return;
  if (gui->clickedItem("NEW")) goNew();
  if (gui->clickedItem("RESUME")) goResume();
  if (gui->clickedItem("MENU")) goMenu();
}

void TContinueQuest::goNew() {
  const std::string question = mainMenu ? mainMenu->txtAreYou2 : std::string();
  // Only an answer of 1 to the confirmation starts a new quest; any other answer leaves the dialog
  // open.
  if (AskQuestion(this, question) != 1) return;
  // The fade that follows ends the loop through _faded().
  dFade = 1;
  wynik = screen::kStartNewGame;
}

void TContinueQuest::goResume() {
  dFade = 1;
  wynik = screen::kContinueGame;
}

void TContinueQuest::goMenu() {
  // Sliding the panel down ends the loop once showPer reaches 0.
  dShowPer = 0;
  wynik = 0;
  globalSnd->playMySound("moveDown");
}

void TContinueQuest::_drawMyText(const std::string& text, float x, float y, int r, int g, int b) {
  platform::gfx().setAlpha(1);
  DrawOutlinedText(text, x, y, r, g, b);
}

void TContinueQuest::_drawBack() {
  if (mainMenu) mainMenu->draw();
  resetDrawState();
  const float h = panelHeight();
  // The same offset as CountY, so the texts and gui move with the panel.
  DrawImg(panel.img(), 512, 768 + h - h * sinDeg(90.0 * showPer));
}

void TContinueQuest::_drawInfo() {
  auto& g = platform::gfx();
  const float cy = CountY();
  SetImageFont(font1);
  _drawMyText(txtTitle, static_cast<float>(512 - TextWidth(txtTitle) / 2), 230 + cy, 255, 255, 0);
  // Black ink needs the pale paper under it; the panel itself is dark.
  g.setColor(255, 255, 255);
  // The note is centred at (512, 368) and rides with the panel.
  if (note) DrawImg(note, 512 - ImgWidth(note) / 2, 368 - ImgHeight(note) / 2 + cy);
  SetImageFont(font2);
  g.setColor(0, 0, 0);
  DrawTextBox(txtInfo, 325, static_cast<int>(300 + cy), 350, "CENTER", nullptr, 1);
  g.setColor(255, 255, 255);
}

void TContinueQuest::draw() {
  _drawBack();
  _drawInfo();
  _drawGui();
  _drawFade();
}

FocusSetup TContinueQuest::_focusSetup() { return {"RESUME", "MENU"}; }
