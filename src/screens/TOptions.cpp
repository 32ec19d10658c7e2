/*
 * Runs the options panel over whichever screen opened it. mainLoop stores the caller in ekran, and
 * each frame draws that screen dimmed, then the panel, labels, volume bars and buttons, all offset
 * by the same eased slide. OK sets the slide's target to 0, and the loop ends once the panel is
 * down, the screen has faded out, or alpha and dAlpha are both zero. Buttons leading elsewhere set
 * wynik and start a fade; wynik is what mainLoop returns.
 */
#include "screens/TOptions.h"

#include "audio/TGlobalSnd.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "core/Settings.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/TGui.h"
#include "platform/Platform.h"
#include "screens/TMainMenu.h"
#include "screens/TTutorial.h"
#include "util/Log.h"
#include "util/Math.h"

namespace {

void setObjectState(TGui& gui, const char* id, bool on) {
  if (TGuiObject* object = gui.GetObject(id)) object->SetState(on ? 1 : 0, on ? 1 : 0);
}

}  // namespace

void TOptions::setup() {
  loadTxtFields(
      gameDir + "txt/#LANG#/options.txt",
      {{txtAudio, 1}, {txtSound, 2}, {txtMusic, 3}, {txtVideo, 4}, {txtDisplay, 7}, {txtMisc, 9}, {txtAreYou, 10}});
  font1 = GetFont(gameDir + "gfx/fonts/font1.ttf", 36);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 24);
  gui = CreateGui(gameDir + "gfx/gui/options/#LANG#/options.gui");
}

float TOptions::_panelHeight() const { return ImgHeight(panel.img()); }

// Offset of the panel's contents below their resting place: h when hidden, 0 when fully shown;
// with h 400 and showPer 0.5, sin 45° gives about 117.
float TOptions::CountY() const {
  const float h = _panelHeight();
  return h - h * sinDeg(90 * showPer);
}

bool TOptions::_calledFromMenu() const {
  // Only a caller that is the main menu object itself counts; while no caller is set this is
  // false.
  return ekran != nullptr && mainMenu != nullptr && ekran == static_cast<TEkran*>(mainMenu);
}

void TOptions::_setButtonStates() {
  if (!gui) return;
  const bool fromMenu = _calledFromMenu();
  setObjectState(*gui, "FULLSCREEN_ON", settings().fullscreen == 1);
  setObjectState(*gui, "FULLSCREEN_OFF", settings().fullscreen != 1);
  setObjectState(*gui, "MENU", !fromMenu);
  // A button whose screen the game does not have yet stays hidden, so it
  // can never lead nowhere.
  setObjectState(*gui, "MAP", !fromMenu && mapScreen != nullptr);
  setObjectState(*gui, "CREDITS", fromMenu && creditsScreen != nullptr);
  setObjectState(*gui, "HELP", !fromMenu && tutorialScreen != nullptr);
}

void TOptions::prepare() {
  dAlpha = 1;
  alpha = 1;
  dFade = 0;
  showPer = 0;
  dShowPer = 1;
  wynik = 0;
  saveAll();
  _setButtonStates();
  globalSnd->playMySound("moveUp");
}

int TOptions::mainLoop(TEkran* caller) {
  // When _canBeLeft refuses, the panel never opens and 0 goes back to the caller.
  if (!_canBeLeft({"OK", "MENU", "MAP", "CREDITS"}, "options")) return 0;
  ekran = caller;
  _runLoop([this] { prepare(); });
  saveAll();
  // Clearing the caller stops _drawBack drawing it and makes _calledFromMenu false until the next
  // opening.
  ekran = nullptr;
  return wynik;
}

bool TOptions::_loopDone() const {
  // Gone from view, slid away after OK, or faded out towards the screen chosen.
  return (alpha == 0 && dAlpha == 0) || (showPer == 0 && dShowPer == 0) || _faded();
}

void TOptions::_handleClicks() {
  if (!gui) return;
  if (gui->clickedItem("OK")) {
    // Only the target changes here; the panel slides down over the next frames and _loopDone ends
    // the loop when it reaches 0.
    dShowPer = 0;
    globalSnd->playMySound("moveDown");
  }
  if (gui->clickedItem("MENU")) goMenu();
  if (gui->clickedItem("CREDITS")) goCredits();
  if (gui->clickedItem("HELP")) goHelp();
  if (gui->clickedItem("MAP")) goMap();
  if (gui->clickedItem("SOUNDMINUS")) settings().SoundVolDown();
  if (gui->clickedItem("SOUNDPLUS")) settings().SoundVolUp();
  if (gui->clickedItem("MUSICMINUS")) settings().MusicVolDown();
  if (gui->clickedItem("MUSICPLUS")) settings().MusicVolUp();
  // The else keeps one frame from both switching to fullscreen and back.
  if (gui->clickedItem("FULLSCREEN_OFF")) {
    settings().goFullscreen();
  } else if (gui->clickedItem("FULLSCREEN_ON")) {
    settings().goWindowed();
  }
}

void TOptions::goMap() {
  wynik = screen::kMap;
  dFade = 1;
}

void TOptions::goMenu() {
  wynik = screen::kMainMenu;
  dFade = 1;
}

void TOptions::goCredits() {
  wynik = screen::kCredits;
  dFade = 1;
}

void TOptions::goHelp() {
  if (tutorialScreen) tutorialScreen->mainLoop(this, 1, 1);
}

// With delta 1, twenty updates carry the slide fully in or out.
void TOptions::_updateShow() { showPer = approach(showPer, dShowPer, 0.05f * delta); }

void TOptions::update() {
  updateGlobal();
  _updateFade();
  _updateAlpha();
  _updateGui();
  _updateShow();
  // The buttons ride with the panel by its height times the eased slide.
  if (gui) gui->VectorMe(0, _panelHeight(), sinDeg(90 * showPer));
  // Rechecked every frame, so a fullscreen switch shows on the buttons at once.
  _setButtonStates();
}

void TOptions::_drawBack() {
  auto& gfx = platform::gfx();
  if (ekran) ekran->draw();
  // The caller dims as the panel rises, so the panel reads as the one thing
  // to look at.
  resetDrawState();
  gfx.setColor(0, 0, 0);
  // The dimming deepens with the slide, to 45% black once the panel is fully up.
  gfx.setAlpha(0.45f * showPer);
  gfx.drawRect(0, 0, 1024, 768);
  gfx.setColor(255, 255, 255);
  gfx.setAlpha(alpha);
}

void TOptions::_drawMyText(const std::string& text, float x, float y, int r, int g, int b) {
  // Labels are drawn fully opaque whatever the screen's fade alpha.
  platform::gfx().setAlpha(1);
  DrawOutlinedText(text, x, y, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
}

void TOptions::_drawPanel() {
  auto& gfx = platform::gfx();
  gfx.setColor(255, 255, 255);
  const float h = _panelHeight();
  // Rests at y 768 when fully shown and h lower when hidden, matching CountY's offset.
  DrawImg(panel.img(), 512, 768 + h - h * sinDeg(90 * showPer));
}

namespace {

// The tops of the two volume bars; their frames (the GUI's SOUNDBAR and
// MUSICBAR) reach kBarRim pixels beyond them.
constexpr int kSoundBarTop = 245, kMusicBarTop = 315;
constexpr int kBarRim = 4;
// Between a label's letters and the frame of its bar.
constexpr int kLabelGap = 6;

}  // namespace

void TOptions::_drawLabels() {
  auto& gfx = platform::gfx();
  SetImageFont(font1);
  const float y = CountY();
  // Each volume's name stands on a line just above its bar's frame.
  const int aboveBar = -kBarRim - kLabelGap - TextAscent();
  _drawMyText(txtSound, static_cast<float>(512 - TextWidth(txtSound) / 2), kSoundBarTop + aboveBar + y, 0, 255, 255);
  _drawMyText(txtMusic, static_cast<float>(512 - TextWidth(txtMusic) / 2), kMusicBarTop + aboveBar + y, 0, 255, 255);
  _drawMyText(txtDisplay, 490, 370 + y, 0, 255, 255);
  gfx.setColor(255, 255, 255);
}

void TOptions::_drawSettings() {
  auto& gfx = platform::gfx();
  resetDrawState();
  const float y = CountY();
  const struct {
    float top;
    float level;
  } bars[] = {{kSoundBarTop, settings().CountSoundVol()}, {kMusicBarTop, settings().CountMusicVol()}};
  for (const auto& bar : bars) {
    gfx.setColor(0, 0, 0);
    // A black bar 220·level wide, then a green one inset by a pixel on each side; at level 0.5
    // they are 110 and 109 pixels wide.
    gfx.drawRect(400, bar.top + y, 220 * bar.level, 16);
    gfx.setColor(0, 255, 60);
    gfx.drawRect(401, bar.top + 1 + y, 218 * bar.level, 14);
  }
  gfx.setColor(255, 255, 255);
}

void TOptions::draw() {
  _drawBack();
  _drawPanel();
  _drawLabels();
  _drawSettings();
  _drawGui();
  _drawFade();
}

FocusSetup TOptions::_focusSetup() {
  // OK takes focus first, and Escape acts as OK.
  FocusSetup setup{"OK", "OK"};
  if (!gui) return setup;
  // The volume bars take Left and Right, as their minus and plus buttons.
  const struct {
    const char* id;
    void (TSettings::*down)();
    void (TSettings::*up)();
  } bars[] = {{"SOUNDBAR", &TSettings::SoundVolDown, &TSettings::SoundVolUp},
              {"MUSICBAR", &TSettings::MusicVolDown, &TSettings::MusicVolUp}};
  for (const auto& bar : bars) {
    const TGuiObject* ob = gui->GetObject(bar.id);
    // A missing or hidden bar gets no focus target.
    if (!ob || !ob->visible) continue;
    FocusTarget t = focusTargetOn(*ob);
    // A negative step lowers the volume and any other step raises it, with a click each time.
    t.adjust = [down = bar.down, up = bar.up](int step) {
      globalSnd->click();
      (settings().*(step < 0 ? down : up))();
    };
    setup.extra.push_back(std::move(t));
  }
  return setup;
}
