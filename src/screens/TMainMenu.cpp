#include "screens/TMainMenu.h"

#include <algorithm>
#include <cmath>

#include "audio/TGlobalSnd.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/TGui.h"
#include "platform/Platform.h"
#include "progress/TChampionsScreen.h"
#include "progress/TContinueQuest.h"
#include "progress/TPopUp.h"
#include "progress/TProfile.h"
#include "progress/TProfileManager.h"
#include "screens/TLoadingScreen.h"
#include "screens/TLogo.h"
#include "screens/TOptions.h"
#include "screens/TPerson.h"
#include "util/Math.h"

namespace {

// The swaying figures: picture, handle (their feet), place and sway.
struct Figure {
  const char* file;
  float hx, hy, x, y, rotPer, dRotPer;
};
constexpr Figure kFigures[] = {
    {"zombie0.png", 146, 328, 742, 736, 1, -1},
    {"zombie1.png", 165, 373, 860, 736, -1, 1},
    {"zombie2.png", 179, 371, 996, 780, 0.5f, 1},
};

}  // namespace

std::vector<std::string> TMainMenu::pictureFiles() {
  const std::string dir = gameDir + "gfx/gui/mainMenu/";
  std::vector<std::string> files{dir + "back.jpg", dir + "hero.png", dir + "panel_up.png", dir + "panel_down.png"};
  for (const Figure& f : kFigures) files.push_back(dir + f.file);
  return files;
}

void TMainMenu::setup() {
  // A second set-up starts afresh.
  _releasePictures();
  loadTxtFields(gameDir + "txt/#LANG#/mainMenu.txt",
                {{txtProfile[0], 5}, {txtProfile[1], 6}, {txtProfile[2], 7}, {txtAreYouSure, 8}, {txtAreYou2, 11}});
  back = LoadImg(gameDir + "gfx/gui/mainMenu/back.jpg", "", platform::kImageDefault);
  hero = LoadImg(gameDir + "gfx/gui/mainMenu/hero.png", "", platform::kImageFiltered);
  panelUp = LoadImg(gameDir + "gfx/gui/mainMenu/panel_up.png", "", platform::kImageDefault);
  panelDown = LoadImg(gameDir + "gfx/gui/mainMenu/panel_down.png", "", platform::kImageDefault);
  gui = CreateGui(gameDir + "gfx/gui/mainMenu/" + lang + "/mainMenu.gui");
  font1 = GetFont(gameDir + "gfx/fonts/font1.ttf", 48);
  if (hero && hero->image) hero->image->setHandle(122, 384);
  persons.clear();
  personPictures_.clear();
  const std::string dir = gameDir + "gfx/gui/mainMenu/";
  for (const Figure& f : kFigures) {
    persons.push_back(CreatePerson(dir + f.file, f.hx, f.hy, f.x, f.y, 0.001f, 0, f.rotPer, f.dRotPer));
    personPictures_.emplace_back(
        std::string("gfx/gui/mainMenu/") + f.file,
        [hx = f.hx, hy = f.hy](platform::Image& picture) { picture.setHandle(hx, hy); }, TPanelPicture::Tell::Box,
        platform::kImageFiltered);
  }
  backPicture_.adopt(back);
  heroPicture_.adopt(hero);
  panelUpPicture_.adopt(panelUp);
  panelDownPicture_.adopt(panelDown);
  for (std::size_t i = 0; i < persons.size(); ++i) personPictures_[i].adopt(persons[i]->img);
  picturesHeld_ = true;
}

void TMainMenu::_holdPictures() {
  if (picturesHeld_) return;
  backPicture_.hold();
  heroPicture_.hold();
  panelUpPicture_.hold();
  panelDownPicture_.hold();
  back = backPicture_.img();
  hero = heroPicture_.img();
  panelUp = panelUpPicture_.img();
  panelDown = panelDownPicture_.img();
  for (std::size_t i = 0; i < persons.size() && i < personPictures_.size(); ++i) {
    personPictures_[i].hold();
    persons[i]->img = personPictures_[i].img();
  }
  picturesHeld_ = true;
}

void TMainMenu::_releasePictures() {
  if (!picturesHeld_) return;
  back.reset();
  // A backdrop let go was released then.
  if (!backLetGo_) backPicture_.release();
  backLetGo_ = false;
  backLetGoThisVisit_ = false;
  hero.reset();
  panelUp.reset();
  panelDown.reset();
  for (const auto& person : persons) person->img.reset();
  heroPicture_.release();
  panelUpPicture_.release();
  panelDownPicture_.release();
  for (TPanelPicture& picture : personPictures_) picture.release();
  picturesHeld_ = false;
}

void TMainMenu::prepare() {
  dFade = 0;
  fade = 0;
  alpha = 0;
  dAlpha = 1;
  wynik = 0;
  globalSnd->playMyMusic("title");
  _prepareDelta();
  _prepareProfileText();
}

void TMainMenu::_prepareProfileText() {
  if (!currentProfile && profileManager) {
    currentProfile = profileManager->CreateStartProfile().get();
    saveAll();
  }
  if (currentProfile)
    txtProfileText = txtProfile[0] + " " + currentProfile->name + txtProfile[1];
  else
    txtProfileText = txtProfile[2];
}

int TMainMenu::mainLoop() {
  return _runLoop([this] { prepare(); });
}

void TMainMenu::_loadOnOpen() { _holdPictures(); }

void TMainMenu::_letGoOnClose() {
  // The other screens have no use for the still canvas, a whole window of
  // pixels, nor for the menu's pictures; the menu loads them and draws the
  // canvas again once it has faded in next time.
  forgetStill();
  _releasePictures();
}

void TMainMenu::_letGoOfLoading() {
  if (showLoading == 1 && loadingScreen) _letGoWhileRunning([] { loadingScreen->release(); });
  showLoading = 0;
}

void TMainMenu::_handleClicks() {
  if (!currentProfile) {
    // A player always exists once the menu is in view.
    if (fade == 0 && alpha == 1 && profileManager) {
      currentProfile = profileManager->CreateStartProfile().get();
      _prepareProfileText();
    }
    return;
  }
  if (!gui) return;
  if (gui->clickedItem("START")) goPlay();
  if (gui->clickedItem("EXIT")) goExit();
  if (gui->clickedItem("SETTINGS")) goSettings();
  if (gui->clickedItem("PLAYER")) goManager();
  if (gui->clickedItem("CHAMPIONS")) goChampions();
}

void TMainMenu::update() {
  updateGlobal();
  _updateAlpha();
  _updateFade();
  _updateGui();
}

void TMainMenu::draw() {
  for (const auto& person : persons) person->update();
  if (!_drawStill()) {
    _drawBack();
    _drawPanels();
  }
  _drawGui();
  _drawLogo();
  _drawFade();
}

void TMainMenu::_drawBack() {
  auto& g = platform::gfx();
  if (alpha < 1 && showLoading == 1 && loadingScreen) {
    loadingScreen->draw2();
  } else {
    _letGoOfLoading();
  }
  resetDrawState();
  g.setAlpha(alpha);
  DrawImg(back, 0, 0);
  DrawImg(hero, 172, 720);
  _drawPersons();
  g.setRotation(0);
}

void TMainMenu::_drawPersons() {
  for (const auto& person : persons) person->draw();
}

namespace {

const void* pictureOf(const TImgPtr& img) {
  if (!img) return nullptr;
  return img->atlas ? static_cast<const void*>(img->atlas.get()) : static_cast<const void*>(img->image.get());
}

// The highest row a swaying figure can reach: it turns by at most two
// degrees around its feet. A few rows more allow for rounding and the
// spread of smooth turning.
float personTop(const TPerson& person) {
  const TImg* img = person.img.get();
  if (!img) return 1e9f;
  const bool whole = !img->atlas && img->image;
  const float hx = whole ? img->image->handleX : img->hx;
  const float hy = whole ? img->image->handleY : img->hy;
  const float reach = std::max(std::fabs(hx), std::fabs(img->w - hx));
  return person.y - std::max(hy, 0.0f) - reach * static_cast<float>(std::sin(2.5 * M_PI / 180.0)) - 4;
}

}  // namespace

void TMainMenu::_letGoOfBack() {
  backLetGoThisVisit_ = true;
  if (!picturesHeld_ || !back) return;
  backLetGo_ = true;
  _letGoWhileRunning([this] {
    back.reset();
    backPicture_.release();
  });
}

void TMainMenu::_takeBackAgain() {
  if (!backLetGo_) return;
  backLetGo_ = false;
  _loadWhileRunning([this] {
    backPicture_.hold();
    back = backPicture_.img();
  });
}

bool TMainMenu::_drawStill() {
  drewStill_ = false;
  // Let go, the backdrop was whole-screen when it went into the canvas.
  if (!stillEnabled || alpha != 1 || (!backLetGo_ && (!back || back->w < 1024 || back->h < 768))) {
    _takeBackAgain();
    return false;
  }
  const float s = sinDeg(90.0 * showPer);
  const float hu = ImgHeight(panelUp);
  const float hd = ImgHeight(panelDown);
  // Drawn part by part, the figures come before the top panel; the canvas
  // changes that order, which leaves the picture alone only while they do
  // not overlap.
  float figuresTop = 1e9f;
  for (const auto& person : persons) figuresTop = std::min(figuresTop, personTop(*person));
  if (figuresTop <= hu * s + 2) {
    _takeBackAgain();
    return false;
  }

  auto& g = platform::gfx();
  // The menu has faded in over the loading screen, whose pictures go before
  // the canvas comes, so that the two are never held together.
  _letGoOfLoading();
  if (!still_ || !still_->usable()) {
    still_ = g.createCanvas();
    stillLook_ = StillLook();
    if (!still_) {
      _takeBackAgain();
      return false;
    }
  }
  StillLook look{{back.get(), pictureOf(back), hero.get(), pictureOf(hero), panelUp.get(), pictureOf(panelUp)}, s};
  // The backdrop let go is the one in the canvas.
  if (backLetGo_) look.pictures[0] = stillLook_.pictures[0], look.pictures[1] = stillLook_.pictures[1];
  if (!stillHeld_ || !(look == stillLook_)) {
    if (backLetGo_) {
      _takeBackAgain();
      look.pictures[0] = back.get(), look.pictures[1] = pictureOf(back);
    }
    g.drawInto(still_.get());
    g.cls();
    resetDrawState();
    DrawImg(back, 0, 0);
    DrawImg(hero, 172, 720);
    resetDrawState();
    DrawImg(panelUp, 0, -hu + hu * s);
    g.drawInto(nullptr);
    stillLook_ = look;
    stillHeld_ = true;
  }
  // The panels have slid in: nothing changes the canvas from here on.
  if (!backLetGoThisVisit_ && showPer == 1) _letGoOfBack();
  resetDrawState();
  g.drawImage(*still_, 0, 0);
  _drawPersons();
  resetDrawState();
  DrawImg(panelDown, 0, 768 - hd * s);
  // The player line is drawn every frame, as part by part, after both panels.
  SetImageFont(font1);
  const float x = static_cast<float>(512 - TextWidth(txtProfileText) / 2);
  const float y = 20 - hu + hu * s;
  DrawOutlinedText(txtProfileText, x, y, 0, 255, 255);
  g.setColor(255, 255, 255);
  drewStill_ = true;
  return true;
}

void TMainMenu::forgetStill() {
  still_.reset();
  stillHeld_ = false;
  drewStill_ = false;
}

void TMainMenu::_drawPanels() {
  auto& g = platform::gfx();
  resetDrawState();
  const float s = sinDeg(90.0 * showPer);
  const float hu = ImgHeight(panelUp);
  const float hd = ImgHeight(panelDown);
  DrawImg(panelUp, 0, -hu + hu * s);
  DrawImg(panelDown, 0, 768 - hd * s);
  SetImageFont(font1);
  const float x = static_cast<float>(512 - TextWidth(txtProfileText) / 2);
  const float y = 20 - hu + hu * s;
  DrawOutlinedText(txtProfileText, x, y, 0, 255, 255);
  g.setColor(255, 255, 255);
}

void TMainMenu::_drawLogo() {
  _updateLogo();
  if (logo) logo->draw();
}

void TMainMenu::_updateLogo() {
  if (logo) logo->update();
  showPer = approach(showPer, 1, 0.01f * delta);
  if (!gui) return;
  const float s = sinDeg(90.0 * showPer);
  const struct {
    const char* id;
    float dy;
  } slides[] = {{"EXIT", -88}, {"PLAYER", 80}, {"CHAMPIONS", 80}, {"SETTINGS", 80}, {"START", 80}};
  for (const auto& slide : slides)
    if (TGuiObject* object = gui->GetObject(slide.id)) object->VectorMe(0, slide.dy, s);
}

void TMainMenu::goPlay() {
  if (currentProfile->CanContinue()) {
    const int answer = continueQuest ? continueQuest->mainLoop() : 0;
    if (answer == screen::kStartNewGame || answer == screen::kContinueGame) {
      wynik = answer;
      fade = dFade = 1;
    }
    return;
  }
  // Nothing to continue, but a quest played to its end: a new one would
  // wipe it, so the player is asked first.
  if (currentProfile->highestLevel > 1 && AskQuestion(this, txtAreYou2) != 1) return;
  dFade = 1;
  wynik = screen::kStartNewGame;
}

void TMainMenu::goChampions() {
  if (championsScreen) championsScreen->mainLoop();
}

void TMainMenu::goManager() {
  if (profileManager) profileManager->mainLoop();
}

void TMainMenu::goSettings() {
  if (!optionsScreen) return;
  if (optionsScreen->mainLoop(this) == screen::kCredits) {
    fade = dFade = 1;
    wynik = screen::kCredits;
  }
}

void TMainMenu::goExit() {
  if (AskQuestion(this, txtAreYouSure) != 1) return;
  saveAll();
  // A save that failed just now is told before the game ends.
  tellSaveFailure(*this);
  platform::sys().endProcess(0);
}

FocusSetup TMainMenu::_focusSetup() {
  // Play first; Escape asks to leave the game, as Exit does.
  return {"START", "EXIT"};
}
