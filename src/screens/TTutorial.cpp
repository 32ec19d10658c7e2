/*
 * Runs the tutorial panel over the screen that called it. setup loads the GUI, the fonts and every
 * tip from the tips file. mainLoop raises the panel on one tip and loops until OK has lowered it
 * again. Only the tip on display keeps its pictures loaded. PREV and NEXT are shown only when
 * browsing, and they wrap around the tip list. When the main game is the caller, the tutorial
 * restarts the game's start caption and keeps it updating while the panel slides away.
 */
#include "screens/TTutorial.h"

#include <cmath>
#include <cstdio>

#include "audio/TGlobalSnd.h"
#include "board/TMainGame.h"
#include "core/Globals.h"
#include "effects/TCaption.h"
#include "formats/TFormatedText.h"
#include "formats/TRCMFile.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/PictureFile.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "util/Log.h"
#include "util/Math.h"

namespace {

int readInt(TRCMFile& file, const std::string& key, int index = 0) { return file.getInt(key, index); }

// Both values SetState takes are set to on; an id the GUI lacks is ignored.
void setObjectState(TGui& gui, const char* id, int on) {
  if (TGuiObject* object = gui.GetObject(id)) object->SetState(on, on);
}

}  // namespace

void TTutorial::setup() {
  gui = CreateGui(gameDir + "gfx/gui/tutorial/#LANG#/tutorial.gui");
  fontTitle = GetFont(gameDir + "gfx/fonts/font1.ttf", 48);
  font = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 20);
  LoadTips(gameDir + "data/tips.txt");
}

void TTutorial::LoadTips(const std::string& path) {
  auto file = loadRCMFile(path);
  auto table = loadTxtFile(gameDir + "txt/#LANG#/tutorial.txt");
  tips.clear();
  const int count = file->getCount("tips::i", 1000);
  for (int t = 1; t <= count; ++t) {
    const std::string key = "tips::tip" + std::to_string(t);
    auto tip = std::make_shared<TTip>();
    // Ids are the loop index 1..count, so they follow file order with no gaps; the wrapping in
    // goPrev and goNext relies on this.
    tip->id = t;
    tip->title = getTxt(table, readInt(*file, key + "::title"));

    const int images = file->getCount(key + "::images", 100);
    for (int k = 1; k <= images; ++k) {
      const std::string item = key + "::img" + std::to_string(k);
      const std::string picture = file->getString(item, 0);
      TTipImg img;
      img.path = picture;
      // Each img line holds the file, then x and y.
      img.x = readInt(*file, item, 1);
      img.y = readInt(*file, item, 2);
      tip->images.push_back(img);
    }

    const int texts = file->getCount(key + "::texts", 100);
    for (int k = 1; k <= texts; ++k) {
      const std::string item = key + "::txt" + std::to_string(k);
      TTipText text;
      text.f = readInt(*file, key + "::txtFont" + std::to_string(k));
      // Each txt line holds the text number, x, y and the wrap width; a non-zero txtFont k picks
      // the small font.
      text.txt = createFormatedText(getTxt(table, readInt(*file, item, 0)), text.f != 0 ? font2 : font,
                                    readInt(*file, item, 3), 0);
      text.x = readInt(*file, item, 1);
      text.y = readInt(*file, item, 2);
      tip->texts.push_back(text);
    }
    tips.push_back(tip);
  }
}

void TTutorial::_showTip(const std::shared_ptr<TTip>& tip) {
  // Only the tip on the panel holds its pictures.
  for (const auto& other : tips)
    if (other != tip)
      for (TTipImg& img : other->images) img.img.reset();
  actTip = tip;
  // A null tip, from an unknown id, leaves the panel without one; the other tips' pictures are
  // still let go.
  if (!tip) return;
  for (TTipImg& img : tip->images) {
    // A loaded picture, or one already marked missing, is skipped, so returning to a tip only
    // reloads what was let go.
    if (img.img || img.missing) continue;
    img.img = LoadPicture(gameDir + img.path, platform::kImageDefault);
    if (img.img) continue;
    // The tip is still shown, without this picture; said once.
    img.missing = true;
    logs::line("Tip " + std::to_string(tip->id) + ": missing picture " + gameDir + img.path);
    platform::sys().messageBox("img: " + img.path + "     FILETYPE: " +
                               std::to_string(static_cast<int>(platform::fileType(gameDir + img.path))));
  }
}

std::shared_ptr<TTip> TTutorial::getTipById(int tipId) const {
  for (const auto& tip : tips)
    if (tip->id == tipId) return tip;
  return nullptr;
}

float TTutorial::_panelHeight() const { return ImgHeight(panel.img()); }

float TTutorial::CountY() const {
  const float h = _panelHeight();
  // At showPer 0 the offset is the whole panel height, at 1 it is 0; at showPer 0.5 it is about
  // 0.29 h.
  return h - h * sinDeg(90 * showPer);
}

void TTutorial::prepare(TEkran* caller, int tipId, int browse) {
  // The panel always starts lowered and rises; a non-zero browse shows PREV and NEXT.
  showAll = browse;
  ekran = caller;
  dShowPer = 1;
  showPer = 0;
  if (gui) {
    setObjectState(*gui, "PREV", showAll != 0 ? 1 : 0);
    setObjectState(*gui, "NEXT", showAll != 0 ? 1 : 0);
  }
  _loadWhileRunning([this, tipId] { _showTip(getTipById(tipId)); });
  globalSnd->playMySound("moveUp");
}

int TTutorial::mainLoop(TEkran* caller, int tipId, int browse) {
  if (!_canBeLeft({"OK"}, "tutorial")) {
    // The game holds back its start caption while a tip is pending.
    if (mainGame && caller == static_cast<TEkran*>(mainGame)) mainGame->actCaption = CreateCaption(0, 512, 400, 0, 0);
    return 0;
  }
  _runLoop([&] { prepare(caller, tipId, browse); });
  // Cleared once the loop ends, so the tutorial keeps no pointer to the screen that called it.
  ekran = nullptr;
  return 0;
}

void TTutorial::_handleClicks() {
  if (showPer == 1 && gui) {
    if (gui->clickedItem("OK")) {
      dShowPer = 0;
      globalSnd->playMySound("moveDown");
      // The game held back its start caption while the tip was pending.
      // What the tip left free goes back first: the caption's scratch
      // pixels come on top of the tip's pictures while it slides away.
      if (mainGame && ekran == static_cast<TEkran*>(mainGame)) {
        _letGoWhileRunning();
        mainGame->actCaption = CreateCaption(0, 512, 400, 0, 0);
      }
    }
    if (gui->clickedItem("PREV")) goPrev();
    if (gui->clickedItem("NEXT")) goNext();
  }
  // The game's caption goes on while the panel slides away: the game's own
  // update does not run under the tutorial.
  if (dShowPer == 0 && showPer != 0 && mainGame) mainGame->_updateCaptions();
}

// The loop ends only when the panel has been fully lowered after OK.
bool TTutorial::_loopDone() const { return dShowPer == 0 && showPer == 0; }

void TTutorial::_loadOnOpen() { panel.hold(); }

void TTutorial::_letGoOnClose() {
  for (const auto& tip : tips)
    for (TTipImg& img : tip->images) img.img.reset();
  panel.release();
}

void TTutorial::goPrev() {
  // With no tip shown this gives 0 and wraps to the last tip; from tip 1 it wraps to tips.size(),
  // for example 7 with seven tips.
  int tipId = (actTip ? actTip->id : 1) - 1;
  if (tipId <= 0) tipId = static_cast<int>(tips.size());
  _loadWhileRunning([this, tipId] { _showTip(getTipById(tipId)); });
}

void TTutorial::goNext() {
  // From the last tip this wraps to 1; with no tip shown it also goes to 1.
  int tipId = (actTip ? actTip->id : 0) + 1;
  if (tipId > static_cast<int>(tips.size())) tipId = 1;
  _loadWhileRunning([this, tipId] { _showTip(getTipById(tipId)); });
}

void TTutorial::_updateShow() {
  showPer = approach(showPer, dShowPer, 0.05f * delta);
  // The GUI rides with the panel by the same quarter-sine factor that CountY uses.
  if (gui) gui->VectorMe(0, _panelHeight(), sinDeg(90 * showPer));
}

void TTutorial::update() {
  updateGlobal();
  _updateShow();
  _updateGui();
}

void TTutorial::_drawMyText(const std::string& text, float x, float y, float r, float g, float b) {
  DrawOutlinedText(text, x, y, r, g, b);
}

void TTutorial::_drawBack() {
  // The caller is drawn but not updated, as a still background.
  if (ekran) ekran->draw();
  resetDrawState();
}

void TTutorial::_drawPanel() {
  const auto& picture = panel.picture();
  if (!picture) return;
  const float h = _panelHeight();
  // The panel's handle is drawn at x 512; fully up it stands at y 410, lowered h pixels further
  // down.
  platform::gfx().drawImage(*picture, 512, 410 + h - h * sinDeg(90 * showPer));
}

void TTutorial::_drawTip() {
  if (!actTip) return;
  auto& g = platform::gfx();
  const float cy = CountY();
  SetImageFont(fontTitle);
  resetDrawState();
  // The title is centred on x 512 and, like the texts and pictures, is shifted down by CountY so
  // it rides with the panel.
  _drawMyText(actTip->title, static_cast<float>(512 - TextWidth(actTip->title) / 2), 150 + cy, 255, 255, 0);
  for (const TTipText& text : actTip->texts)
    if (text.txt) text.txt->DrawOutLined(text.x, static_cast<int>(text.y + cy), 0, 255, 60);
  g.setColor(255, 255, 255);
  for (const TTipImg& img : actTip->images)
    if (img.img) g.drawImage(*img.img, static_cast<float>(img.x), img.y + cy);
}

void TTutorial::draw() {
  _drawBack();
  _drawPanel();
  _drawTip();
  _drawGui();
}

// Both Enter and Escape press OK.
FocusSetup TTutorial::_focusSetup() { return {"OK", "OK"}; }
