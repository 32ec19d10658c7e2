/*
 * Reads the quest's level markers from a levels file and runs the map screen. setup loads texts,
 * markers, fonts and pictures once and fills the shared pointImages table; prepare picks the dark
 * or light background by progress and loads only that one. Each update finds the marker under the
 * mouse, or the focused one, among the markers up to the level reached. A click or focus press on
 * a marker runs the level browser through PlayLevel, and the panel's buttons set wynik and start
 * the fade. draw paints the background, the reached markers, a bouncing arrow over the reached one
 * and the hover plate; mainLoop returns wynik.
 */
#include "progress/TMapScreen.h"

#include <cmath>
#include <cstdio>

#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "core/Control.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "core/TMouse.h"
#include "formats/TRCMFile.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/PictureFile.h"
#include "gui/TGui.h"
#include "progress/TProfile.h"
#include "screens/TShowLevels.h"
#include "screens/TTutorial.h"
#include "util/Log.h"
#include "util/Math.h"
#include "util/Text.h"

namespace {

// More markers than this in a levels file is damage, not a quest.
constexpr int kMaxMarkers = 10000;

// A missing picture is logged and comes back null; each caller checks for null before using it.
platform::ImagePtr loadPicture(const std::string& relPath) {
  auto img = LoadPicture(gameDir + relPath, platform::kImageDefault);
  if (!img) logs::line("Missing picture: " + gameDir + relPath);
  return img;
}

// The highest marker that is shown and can be picked.
int reachedLevel() { return currentProfile ? currentProfile->CountMaxLevelNumber() : 0; }

}  // namespace

// Markers are numbered from 1 in file order. The count read from levels::i is held to kMaxMarkers,
// and zero or a negative count yields an empty list. A kind other than 0 or 1 is logged and turned
// into 0, so imgN always picks one of the two rows of pointImages.
std::vector<std::shared_ptr<TLevelPoint>> LoadLevelPoints(const std::string& path) {
  std::vector<std::shared_ptr<TLevelPoint>> points;
  auto file = loadRCMFile(path);
  int count = file->getInt("levels::i");
  if (count > kMaxMarkers) {
    logs::line(path + ": " + std::to_string(count) + " markers is too many, only " + std::to_string(kMaxMarkers) +
               " are read");
    count = kMaxMarkers;
  }
  for (int k = 1; k <= count; ++k) {
    const std::string key = "levels::level" + std::to_string(k);
    auto point = std::make_shared<TLevelPoint>();
    point->n = k;
    point->imgN = file->getInt(key);
    point->x = file->getInt(key, 1);
    point->y = file->getInt(key, 2);
    if (point->imgN != 0 && point->imgN != 1) {
      logs::line(path + ": " + key + " has marker kind " + std::to_string(point->imgN) + ", drawn as a level marker");
      point->imgN = 0;
    }
    points.push_back(point);
  }
  return points;
}

void TMapScreen::setup() {
  loadTxtFields(gameDir + "txt/#LANG#/options.txt", {{txtLevel, 24}, {txtPlay, 23}});
  levels = LoadLevelPoints(gameDir + "data/levels.txt");
  smallFont = GetFont(gameDir + "gfx/fonts/font1.ttf", 10);
  panel = loadPicture("gfx/gui/mapScreen/panel.png");
  arrow = loadPicture("gfx/gui/mapScreen/arrow.png");
  if (arrow) arrow->midHandle();
  overPanel = loadPicture("gfx/gui/mapScreen/overPanel.png");
  overFont = GetFont(gameDir + "gfx/fonts/font1.ttf", 24);

  const char* const kinds[2] = {"level", "stage"};
  for (int kind = 0; kind < 2; ++kind) {
    for (int look = 0; look < 2; ++look) {
      auto img = loadPicture(std::string("gfx/gui/mapScreen/") + kinds[kind] + "Img" + std::to_string(look) + ".png");
      if (img) {
        // Level markers are centred on their point; stage markers hang from (10, 29) inside their
        // picture.
        if (kind == 0)
          img->midHandle();
        else
          img->setHandle(10, 29);
      }
      // Null is stored when a picture is missing, and _focusSetup checks for it.
      pointImages[kind][look] = img;
    }
  }
  pointerImage = loadPicture("gfx/point.png");
  gui = CreateGui(gameDir + "gfx/gui/mapScreen/" + lang + "/mapScreen.gui");
}

void TMapScreen::prepare() {
  fade = 1;
  dFade = 0;
  alpha = 1;
  dAlpha = 1;
  // wynik starts at 0 so the last visit's destination does not carry over.
  wynik = 0;
  tipShowed = 0;
  overLevel = nullptr;
  if (currentProfile) {
    currentProfile->actScreen = screen::kMap;
    // The map shows how far the player has come, whatever was played last.
    actImage = currentProfile->CountMaxLevelNumber() > 21 ? 1 : 0;
  } else {
    actImage = 0;
  }
  // Only the background in view is kept, and only while the map is open:
  // each is a whole screen of pixels.
  static const char* const kBackgrounds[2] = {"gfx/gui/mapScreen/backDark.jpg", "gfx/gui/mapScreen/back.jpg"};
  // The background not in view is released before the other is loaded, so only one whole-screen
  // picture is held. For example, a highest level of 22 gives the light map (1) and 21 the dark
  // one (0).
  image[1 - actImage].reset();
  if (!image[actImage]) image[actImage] = loadPicture(kBackgrounds[actImage]);
  saveAll();
  _prepareDelta();
}

int TMapScreen::mainLoop() {
  prepare();
  return _runLoop();
}

// This empties both slots, and prepare loads the needed one on the next visit.
void TMapScreen::_letGoOnClose() { image = {}; }

void TMapScreen::_handleClicks() {
  // Once the map is leaving, its buttons no longer change where it goes.
  if (!gui || dFade != 0) return;
  if (gui->clickedItem("CONTINUE")) goContinue();
  if (gui->clickedItem("HELP")) goHelp();
  if (gui->clickedItem("MENU")) goMenu();
}

void TMapScreen::goMenu() {
  wynik = screen::kMainMenu;
  dFade = 1;
}

void TMapScreen::goHelp() {
  // The tutorial runs over the map, and the map stays open afterwards.
  if (tutorialScreen) tutorialScreen->mainLoop(this, 8, 0);
}

void TMapScreen::goContinue() {
  if (currentProfile) {
    TProfile& p = *currentProfile;
    // After replaying an older level the level in hand is not the one the
    // quest goes on with: that one starts fresh from its file.
    if (p.questLevelId != p.highestLevel || !p.questLevel) {
      // For example, with highestLevel 7 after replaying level 4, questLevelId goes back to 7 and
      // level 7 is loaded fresh from its file.
      p.questLevelId = p.highestLevel;
      p.QUEST_LoadActLevel();
    }
    if (mainGame) mainGame->SetData(p.questLevel);
  }
  wynik = screen::kAfterMap;
  dFade = 1;
}

void TMapScreen::PlayLevel(TLevelPoint& point) {
  // The browser returns 0 when nothing was chosen, and the map then stays open.
  if (!showLevels) return;
  const int chosen = showLevels->mainLoop(point.n);
  if (chosen == 0) return;
  // fade is already 1 and its target is 1, so the map leaves on the next frames without a visible
  // fade-out.
  fade = 1;
  dFade = 1;
  wynik = screen::kGame;
  if (currentProfile) {
    currentProfile->questLevelId = chosen;
    currentProfile->QUEST_LoadActLevel();
    if (mainGame) mainGame->SetData(currentProfile->questLevel);
    // The newest stage opened from its marker tells its story first, as
    // Continue does: once the quest has gone past it, it is never told.
    if (chosen == currentProfile->highestLevel && Control::storyBeforeLevel(chosen) != 0) wynik = screen::kAfterMap;
  }
}

void TMapScreen::_updateLevelsPick() {
  // overLevel is cleared each frame. Where markers overlap, the last one in file order under the
  // mouse wins.
  overLevel = nullptr;
  if (!mouse) return;
  const int reached = reachedLevel();
  for (const auto& point : levels) {
    if (point->isOver(mouse->x, mouse->y)) overLevel = point.get();
    // Markers beyond the level reached are never hovered or clicked.
    if (point->n == reached) break;
  }
  if (mouse->leftPressed && overLevel && dFade == 0) PlayLevel(*overLevel);
  // The caption of the marker under the mouse follows the keyboard's focus
  // while the mouse rests.
  if (const FocusTarget* focused = focus.focused(); focused && !overLevel && focused->tag > 0) {
    for (const auto& point : levels)
      if (point->n == focused->tag) overLevel = point.get();
  }
}

void TMapScreen::update() {
  updateGlobal();
  _updateGui();
  _updateLevelsPick();
  _updateAlpha();
  _updateFade();
  // The map's tip opens once per visit, only at the start of a new quest (on level 1 with level 1
  // the highest), and only after the fade has settled.
  if (currentProfile && currentProfile->questLevelId == 1 && currentProfile->highestLevel == 1 && fade == 0 &&
      dFade == 0 && tipShowed == 0) {
    tipShowed = 1;
    if (tutorialScreen) tutorialScreen->mainLoop(this, 8, 0);
  }
}

void TMapScreen::_drawBack() {
  auto& g = platform::gfx();
  resetDrawState();
  if (image[actImage]) g.drawImage(*image[actImage], 0, 0);
  if (panel) g.drawImage(*panel, 0, static_cast<float>(768 - panel->height()));
}

float TMapScreen::CountArrowJump() {
  // ap eases toward dap, and dap flips between 0 and 1 each time it is reached, so the bounce runs
  // back and forth for as long as the map is drawn.
  ap = approach(ap, dap, 0.05f * delta);
  if (ap == dap) dap = dap == 0 ? 1.0f : 0.0f;
  // The result is 0 at rest and −20 at the top of the bounce.
  return -20 * sinDeg(90 * ap);
}

void TMapScreen::_drawLevels() {
  auto& g = platform::gfx();
  // reachedLevel raises highestLevel to at least questLevelId, so highest, read next, equals
  // reached.
  const int reached = reachedLevel();
  const int highest = currentProfile ? currentProfile->highestLevel : 0;
  int ax = 0, ay = 0;
  for (const auto& point : levels) {
    point->draw(point->n == highest, point.get() == overLevel);
    if (point->n == reached) {
      ax = point->x;
      ay = point->y;
      break;
    }
  }
  g.setColor(255, 255, 255);
  // The scale uses the previous frame's ap, because CountArrowJump advances it only afterwards: at
  // ap 0 the arrow is (1.0, 0.5), squashed; at ap 1 it is (0.8, 1.0), stretched.
  g.setScale(0.8f + 0.2f * cosDeg(90 * ap), 0.5f + 0.5f * sinDeg(90 * ap));
  const float jump = CountArrowJump();
  // If no marker matches the reached level, ax and ay stay 0 and the arrow is drawn at the
  // top-left.
  if (arrow) g.drawImage(*arrow, static_cast<float>(ax), ay - 50 + jump);
  g.setScale(1, 1);
  if (overLevel) _drawOverLevelPopUp();
}

std::string TMapScreen::overLabel(int n) const { return trimControls(txtPlay + " " + std::to_string(n)); }

// The left and top clamps come before the right and bottom ones; y 680 keeps the plate above the
// panel. For example, a marker at (1000, 30) with a 200×60 plate gives left 900, then 824, and top
// −10, then 0.
void TMapScreen::overPanelPosition(int markerX, int markerY, int w, int h, int& left, int& top) {
  left = markerX - w / 2;
  if (left < 0) left = 0;
  top = markerY - 40;
  if (top < 0) top = 0;
  if (left + w > 1024) left = 1024 - w;
  if (top + h > 680) top = 680 - h;
}

void TMapScreen::_drawOverLevelPopUp() {
  auto& g = platform::gfx();
  const std::string text = overLabel(overLevel->n);
  const int w = overPanel ? overPanel->width() : 0;
  const int h = overPanel ? overPanel->height() : 0;
  int left = 0, top = 0;
  overPanelPosition(overLevel->x, overLevel->y, w, h, left, top);
  resetDrawState();
  if (overPanel) {
    // The plate is placed by its top-left corner whatever its handle.
    g.drawImage(*overPanel, left + overPanel->handleX, top + overPanel->handleY);
  }
  SetImageFont(overFont);
  // The text is centred in the plate horizontally and sits 10 pixels above its middle.
  const float tx = static_cast<float>(left + w / 2 - TextWidth(text) / 2);
  const float ty = static_cast<float>(top + h / 2);
  DrawOutlinedText(text, tx, ty - 10, 255, 255, 255);
}

void TMapScreen::draw() {
  _drawBack();
  _drawLevels();
  _drawGui();
  _drawFade();
}

FocusSetup TMapScreen::_focusSetup() {
  FocusSetup setup{"CONTINUE", "MENU"};
  // The markers of the levels reached: Enter plays one, as a click does.
  const int reached = reachedLevel();
  for (const auto& point : levels) {
    // Focus rectangles use the marker's look-0 picture. A marker whose picture is missing gets no
    // target, but it still counts toward the stop at the reached level.
    const platform::Image* marker = pointImages[point->imgN == 1 ? 1 : 0][0].get();
    if (marker) {
      FocusTarget t;
      t.id = "level " + std::to_string(point->n);
      t.x = point->x - marker->handleX;
      t.y = point->y - marker->handleY;
      t.w = static_cast<float>(marker->width());
      t.h = static_cast<float>(marker->height());
      t.tag = point->n;
      // dFade is checked when the key is pressed, so a marker cannot be played once the map is
      // leaving, just as with a click.
      t.press = [this, p = point.get()] {
        if (dFade == 0) PlayLevel(*p);
      };
      setup.extra.push_back(std::move(t));
    }
    if (point->n == reached) break;
  }
  return setup;
}
