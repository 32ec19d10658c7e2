/*
 * Runs the screen for one level. setup loads the pictures once. SetData binds a level to this
 * screen as its rules. prepare resets the per-level state before each run. Each frame, update
 * advances the fade, then the state (Begin slides the panel in and waits for the phantoms; Normal
 * runs the board steps; Win waits for the exit phantoms, then shows the summary), then phantoms,
 * flying chips, GUI and captions. draw paints only the layers stillBoard does not already hold,
 * then the panel, the power-ups, the effects and the captions on top. mainLoop refuses to run
 * without a playable level.
 */
#include "board/TMainGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/TGlobalSnd.h"
#include "board/BoardDrawing.h"
#include "board/GameHost.h"
#include "board/Player.h"
#include "board/TBomb.h"
#include "board/TChip.h"
#include "board/TFantom.h"
#include "board/THint.h"
#include "board/TLevel.h"
#include "board/TM3Pair.h"
#include "board/TPowerUp.h"
#include "board/TTile.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "core/TMouse.h"
#include "effects/TCaption.h"
#include "effects/TFlyingChain.h"
#include "effects/TFlyingChip.h"
#include "effects/TParticle.h"
#include "gui/ImageFont.h"
#include "gui/OutlinedText.h"
#include "gui/PictureFile.h"
#include "gui/TGui.h"
#include "util/Log.h"
#include "util/Math.h"

namespace {

using platform::now;

}  // namespace

// Returns null after logging the full path when the file cannot be loaded, so callers must test
// the result; the handle is centred only on a picture that did load.
platform::ImagePtr loadGamePicture(const std::string& relPath, bool midHandle) {
  platform::ImagePtr img = LoadPicture(gameDir + relPath, platform::kImageDefault);
  if (!img) {
    logs::linef("Missing picture: %s%s", gameDir.c_str(), relPath.c_str());
    return nullptr;
  }
  if (midHandle) img->midHandle();
  return img;
}

TMainGame::TMainGame() = default;
TMainGame::~TMainGame() {
  // A profile may keep the board after the screen is gone; bombs in flight
  // were thrown on this screen's board.
  if (level && level->rules == this) level->rules = nullptr;
  bombs.clear();
}

// ---------------------------------------------------------------------------
// Set-up and preparation

void TMainGame::setup() {
  // Any of these pictures may come back null; the panel code tests each of its own before drawing
  // it.
  lockImg = loadGamePicture("gfx/gui/mainGame/lock.png", true);
  arrow = loadGamePicture("gfx/gui/mainGame/arrow.png", true);
  miniPopUp = loadGamePicture("gfx/gui/mainGame/popupmini.png", false);
  gui = CreateGui(gameDir + "gfx/gui/mainGame/" + lang + "/mainGame.gui");
  counter = loadGamePicture("gfx/gui/mainGame/counter.png", false);
  cashImg = loadGamePicture("gfx/gui/mainGame/cash.png", false);
  timeImg = loadGamePicture("gfx/gui/mainGame/time.png", false);
  tileImg = loadGamePicture("gfx/gui/mainGame/tiles.png", false);
  explosiveImage = loadGamePicture("gfx/gui/mainGame/explosive.png", true);
  chainImage = loadGamePicture("gfx/tiles/chain.png", true);
  font1 = GetFont(gameDir + "gfx/fonts/font1.ttf", 36);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 36);
  panelDown = loadGamePicture("gfx/gui/mainGame/down.png", false);
  _setupPowerUps();
  _setupBackgroundsUrls();
}

void TMainGame::_setupBackgroundsUrls() {
  static const char* kNames[10] = {
      "BG1_city",       "BG2_bar",   "BG9_thriftstore", "BG5_suburbnight",        "BG4_forestnight",
      "BG4b_forestday", "BG6_swamp", "BG3_creepyhouse", "BG7_tribalvillagenight", "BG8_villagenight"};
  // The order of this table follows the index that backgroundIndexFor returns, 0 to 9.
  for (int i = 0; i < 10; ++i) backUrls[i] = gameDir + "gfx/backgrounds/" + kNames[i] + ".png";
}

// The old level is unlinked only while it still names this screen as its rules, so a level already
// bound elsewhere keeps its link. With a null level, rows() is 0 and CountTiles leaves tilesCount
// at 0.
void TMainGame::SetData(std::shared_ptr<TLevel> lev) {
  if (level && level->rules == this) level->rules = nullptr;
  level = std::move(lev);
  if (level) level->rules = this;
  CountTiles();
}

// _prepareSelf must come first, because it clears the pick, hint and bomb pointers before the
// phantoms and timings are set. ResetHint runs last, so the 6000 ms wait for a hint starts only
// once preparation is done.
void TMainGame::prepare() {
  _prepareSelf();
  _prepareBegin();
  _preparePowerUps();
  _prepareBackGround();
  globalSnd->playLevelMusic();
  _prepareDelta();
  if (TPlayer* player = gameHost().player()) player->actScreen = screen::kGame;
  saveAll();
  ResetHint();
}

void TMainGame::_prepareSelf() {
  dFade = 0;
  fade = 1;
  alpha = 1;
  dAlpha = 1;
  state = kStateNormal;
  gameMode = 0;
  flyingChains.clear();
  pairsList.clear();
  // Nothing may point into the previous board: its tiles are gone.
  over = nullptr;
  picked = nullptr;
  holded = 0;
  hint = nullptr;
  tempHint = nullptr;
  lastShuffled.clear();
  bombs.clear();
  wynik = 0;
}

void TMainGame::_prepareBegin() {
  state = kStateBegin;
  // The four panel groups start 200 ms apart in this order: cash, tiles, time, counter. Each
  // cell's phantom waits 10 ms per cell in row order; on an 8-column board the cell at row 1,
  // column 2 is index 10 and waits 100 ms.
  int t = now();
  timeCash = t + 200;
  timeTile = t + 400;
  timeTime = t + 600;
  timeCounter = t + 800;
  perCash = perTile = perTime = perCounter = 0;
  fantoms.clear();
  int index = 0;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < cols(); ++c) CreateFantomBegin(tileAt(r, c), 10 * index++);
  actCaption = nullptr;
  if (!isTutorialAwaiting()) actCaption = CreateCaption(0, 512, 400, 0, 500);
}

// The ranges are inclusive and each starts one past the previous end: 0..10 gives 0, 11..20 gives
// 1, 41..49 gives 4 and 50..60 gives 5. For example, 45 gives 4 and 50 gives 5; negative values
// and values above 100 fall through to 0.
int TMainGame::backgroundIndexFor(int q) {
  static const int kLast[10] = {10, 20, 30, 40, 49, 60, 72, 77, 85, 100};
  int first = 0;
  for (int i = 0; i < 10; ++i) {
    if (q >= first && q <= kLast[i]) return i;
    first = kLast[i] + 1;
  }
  return 0;
}

void TMainGame::_prepareBackGround() {
  const TPlayer* player = gameHost().player();
  int index = backgroundIndexFor(player ? player->questLevelId : 0);
  background = LoadPicture(backUrls[index], platform::kImageDefault);
  if (!background) logs::linef("Missing picture: %s", backUrls[index].c_str());
  _drawBack();
}

namespace {

// The quest level whose tips the game opens with: none on a level below the
// furthest one reached, whose tips were shown when it was new.
int levelWithTips(const TPlayer* player) {
  if (!player || player->questLevelId < player->highestLevel) return 0;
  return player->questLevelId;
}

}  // namespace

// This mirrors the tips that _update_STATE_Begin shows: levels 1 to 3 and any PowerUpOn level, but
// only when levelWithTips is non-zero. While it returns 1, _prepareBegin creates no start caption.
int TMainGame::isTutorialAwaiting() {
  const int q = levelWithTips(gameHost().player());
  if (q == 0) return 0;
  if (q == 1 || q == 2 || q == 3) return 1;
  for (int on : PowerUpOn)
    if (q == on) return 1;
  return 0;
}

void TMainGame::ShowTutorial(int n) { gameHost().showTip(*this, n); }

// ---------------------------------------------------------------------------
// The loop

int TMainGame::mainLoop() {
  if (!level || !level->playable()) {
    // A level file that could not be read (its reader said why) leaves no
    // board: without one there is nothing to win and nothing to pay.
    TPlayer* player = gameHost().player();
    logs::linef("No board to play for quest level %d; back to the %s", player ? player->questLevelId : 0,
                player ? "map" : "main menu");
    return player ? screen::kMap : screen::kMainMenu;
  }
  return _runLoop([this] { prepare(); });
}

void TMainGame::_loadOnOpen() { LoadCaptionImages(); }

void TMainGame::_letGoOnClose() {
  stillBoard.forget();
  background.reset();
  ReleaseCaptionImages();
}

// The cheat keys work only while cheats is non-zero. The Keys file keeps W and S off its cursor in
// that case.
void TMainGame::_handleClicks() {
  if (mouse->leftPressed && hint) hint->da = 0;
  if (state == kStateNormal && gui && gui->clickedItem("MENU")) goMenu();
  if (cheats != 0) {
    auto& in = platform::input();
    if (in.keyHit('W')) Win();
    TPlayer* player = gameHost().player();
    if (in.keyHit('C') && player) player->cash = addCapped(player->cash, 10000);
    if (in.keyHit('S')) Shuffle();
  }
}

// Only a main-menu or map result from the options starts the fade-out and sets wynik; any other
// result keeps the level running. ResetBlask runs in every case.
void TMainGame::goMenu() {
  int result = gameHost().openOptions(*this);
  if (result == screen::kMainMenu || result == screen::kMap) {
    fade = 1;
    dFade = 1;
    wynik = result;
  }
  if (level) level->ResetBlask();
}

void TMainGame::update() {
  updateGlobal();
  _updateFade();
  _updateAlpha();
  _updateState();
  UpdateFantoms();
  UpdateFlyingChips();
  _updateGui();
  _updateCaptions();
}

// running is read before update, so a typ 0 caption calls _letGoWhileRunning only on the frame it
// ends, not on every later frame. A typ 1 caption is dropped once it has ended.
void TMainGame::_updateCaptions() {
  if (!actCaption) return;
  const bool running = !actCaption->isEnd();
  actCaption->update();
  if (!actCaption->isEnd()) return;
  if (actCaption->typ == 1) {
    actCaption = nullptr;
  } else if (running && actCaption->typ == 0) {
    // The start caption, turned and scaled every frame, leaves the largest
    // scratch pixels of the level behind it; they go back as it ends.
    _letGoWhileRunning();
  }
}

void TMainGame::_updateState() {
  switch (state) {
    case kStateNormal:
      _update_STATE_Normal();
      break;
    case kStateBegin:
      _update_STATE_Begin();
      break;
    case kStateWin:
      _update_STATE_Win();
      break;
    default:
      break;
  }
}

void TMainGame::_update_STATE_Begin() {
  // After its start moment, each progress value rises by 0.05 * delta per frame and is capped at
  // 1; with delta 1 that takes 20 frames. The cap makes the exact comparison with 1 below
  // reachable.
  int t = now();
  float step = 0.05f * delta;
  if (t > timeCash) perCash = std::min(1.0f, perCash + step);
  if (t > timeTile) perTile = std::min(1.0f, perTile + step);
  if (t > timeTime) perTime = std::min(1.0f, perTime + step);
  if (t > timeCounter) perCounter = std::min(1.0f, perCounter + step);
  if (perCash != 1 || perTile != 1 || perTime != 1 || perCounter != 1 || !fantoms.empty()) return;

  state = kStateNormal;
  const int q = levelWithTips(gameHost().player());
  if (q == 1) ShowTutorial(1);
  if (q == 2) ShowTutorial(2);
  if (q == 3) ShowTutorial(3);
  // Power-up button i has tip 4 + i, shown when the level is that button's PowerUpOn level.
  for (int i = 0; i < 4; ++i)
    if (q == PowerUpOn[i]) ShowTutorial(4 + i);
  // Time spent in the tutorial does not count.
  t = now();
  if (level) {
    level->blaskTime = t + 500;
    level->secondTime = t + 1000;
  }
}

void TMainGame::_update_STATE_Normal() {
  // The three flags are reset every frame. _updateTilesOver sets tilesFree, _updateCollectors sets
  // gemsFree, and any moving tile clears nothingHappens. The win needs all three: no tile with id
  // above 1, no kind left to collect, and a board at rest. A board in motion drops tempHint, so
  // moves are searched again once it rests.
  tilesFree = 0;
  gemsFree = 0;
  nothingHappens = 1;
  _updateHint();
  _updateTilesOver();
  _updateCollectors();
  _updateChipsFall();
  _updateChipsCreation();
  _updatePicked();
  _updatePairs();
  _updateBlask();
  _updateTime();
  _updatePowerUp();
  if (nothingHappens == 1) {
    CHECK_MOVES();
  } else {
    tempHint = nullptr;
  }
  if (tilesFree == 1 && gemsFree == 1 && nothingHappens == 1) Win();
}

void TMainGame::_updateTilesOver() {
  over = nullptr;
  tilesCount = 0;
  for (int r = 0; r < rows(); ++r) {
    for (int c = 0; c < cols(); ++c) {
      TTile* tile = tileAt(r, c);
      if (!tile) continue;
      // When several tiles report true, the last one in row order becomes over.
      if (tile->update()) over = tile;
      // A cell about to be refilled counts as moving too: right after a
      // shuffle the empty board must not be taken for a board without moves.
      if (tile->isHappening() || (tile->isCreator && !tile->chip) || tile->CheckFall()) nothingHappens = 0;
      if (tile->id > 1) ++tilesCount;
    }
  }
  if (tilesCount == 0) tilesFree = 1;
  switch (gameMode) {
    case 0:
      _updateTilesSwap();
      break;
    case 1:
      _updateTiles_PowerUpLine();
      break;
    case 2:
      _updateTiles_PowerUpDeleteChipType();
      break;
    case 3:
      _updateTiles_PowerUpDeleteRandom();
      break;
    default:
      break;
  }
}

// With no level, gemsFree stays 1.
void TMainGame::_updateCollectors() {
  gemsFree = 1;
  if (!level) return;
  for (const ChipPtr& kind : level->availableChips)
    if (kind && kind->Collect > 0) gemsFree = 0;
}

void TMainGame::_updatePicked() {
  if (!picked) return;
  // dPickPer starts at 1 and flips sign each time pickPer reaches it. pickPer therefore climbs
  // from 0 to 1, then swings between 1 and -1 for as long as a tile is picked.
  if (dPickPer == 0) dPickPer = 1;
  pickPer = approach(pickPer, dPickPer, 0.05f * delta);
  if (pickPer == dPickPer) dPickPer = -dPickPer;
}

void TMainGame::_updateTime() {
  // secondTime is set from now rather than advanced by 1000, so a frame that comes late by several
  // seconds still adds only one second. Seconds and minutes wrap at 60 and carry upward.
  if (!level || now() <= level->secondTime) return;
  level->secondTime = now() + 1000;
  if (++level->s >= 60) {
    level->s = 0;
    if (++level->m >= 60) {
      level->m = 0;
      ++level->g;
    }
  }
}

void TMainGame::_updateBlask() {
  if (!level || now() <= level->blaskTime) return;
  int t = now();
  // Every 4000 ms a sweep runs from the top-left: each tile's blaskTime is delayed 100 ms per step
  // of r + c, so the tile at (2, 3) gets t + 500.
  level->blaskTime = t + 4000;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < cols(); ++c)
      if (TTile* tile = tileAt(r, c)) tile->blaskTime = t + (r + c) * 100;
}

void TMainGame::Win() {
  state = kStateWin;
  // From here to the end of the level the phantoms spin the tiles out and
  // the board is drawn part by part under them, so the board's canvas, a
  // whole window of pixels, is let go before the summary comes over it.
  _letGoWhileRunning([this] { stillBoard.forget(); });
  // The exit phantoms follow the same diagonal at 50 ms per step; the tile at (2, 3) waits 250 ms.
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < cols(); ++c) CreateFantomEnd(tileAt(r, c), (r + c) * 50);
  globalSnd->playMyMusic("win");
  actCaption = CreateCaption(1, 512, 400, 1, 500);
  ResetHint();
  hint = nullptr;
}

void TMainGame::_update_STATE_Win() {
  // Level 100 ends in story 12 with actScreen cleared; every other level goes on to the next quest
  // level.
  if (!FantomsFinished()) return;
  gameHost().showSummary(actCaption);
  fade = 1;
  dFade = 1;
  TPlayer* player = gameHost().player();
  if (player && player->questLevelId == 100) {
    gameHost().loadStory(12);
    player->actScreen = 0;
    wynik = screen::kStory;
  } else {
    wynik = screen::kQuestNextLevel;
  }
}

// The same amount is added to the level's score and, through addCapped, to the player's cash.
void TMainGame::AddScore(int n) {
  if (level) level->score += n;
  if (TPlayer* player = gameHost().player()) player->cash = addCapped(player->cash, n);
}

void TMainGame::CountTiles() {
  tilesCount = 0;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < cols(); ++c)
      if (TTile* tile = tileAt(r, c); tile && tile->id > 1) ++tilesCount;
}

std::string TMainGame::CountTimeString() {
  if (!level) return "0:00";
  char buf[32];
  // With g = 0, m = 3 and s = 7 the text is "3:07"; with g = 1 it becomes "01:03:07".
  if (level->g == 0) {
    std::snprintf(buf, sizeof buf, "%d:%02d", level->m, level->s);
  } else {
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", level->g, level->m, level->s);
  }
  return buf;
}

TTile* TMainGame::tileAt(int r, int c) const { return level ? level->tileAt(r, c) : nullptr; }
void TMainGame::pairEnded(TM3Pair* pair) { pairsList.remove(pair); }

void TMainGame::hintFaded(THint* faded) {
  ResetHint();
  // The screen may hold the last reference to this hint.
  auto self = hint;
  if (self.get() == faded) hint = nullptr;
}

int TMainGame::rows() const { return level ? level->rows : 0; }
int TMainGame::cols() const { return level ? level->cols : 0; }

// ---------------------------------------------------------------------------
// Drawing

void TMainGame::draw() {
  // The cases differ by what stillBoard already holds. Nothing means everything is painted here.
  // Ground holds the background, the phantom borders and the frame, so tiles, chips, chains and
  // the hint are drawn live. Board holds everything except the hint.
  switch (stillBoard.draw(*this)) {
    case StillBoard::Held::Nothing:
      _drawBack();
      DrawFantomBorders();
      _drawLevel();
      break;
    case StillBoard::Held::Ground:
      ResetBoardDrawing();
      _drawTiles();
      _drawChips();
      _drawChain();
      _drawHint();
      break;
    case StillBoard::Held::Board:
      _drawHint();
      break;
  }
  // Effects, panel, GUI, captions and fade come after the board in this order, so the fade covers
  // them all.
  UpdateFlyingChains();
  DrawFantoms();
  _drawPanel();
  _drawPowerUps();
  _drawGui();
  DrawFlyingChips();
  UpdateBombs();
  UpdateParticles();
  _drawCaptions();
  _drawFade();
}

void TMainGame::_drawBack() {
  ResetBoardDrawing();
  if (background) platform::gfx().drawImage(*background, 0, 0);
}

void TMainGame::_drawLevel() {
  ResetBoardDrawing();
  _drawFrame();
  _drawTiles();
  _drawChips();
  _drawChain();
  _drawHint();
}

void TMainGame::_drawFrame() {
  if (level) DrawBoardFrames(*level);
  ResetBoardDrawing();
}

void TMainGame::_drawTiles() {
  if (level) DrawBoardTiles(*level);
}

void TMainGame::_drawChips() {
  ResetBoardDrawing();
  if (level) DrawBoardChips(*level);
}

void TMainGame::_drawChain() {
  if (level) DrawBoardChains(*level);
}

void TMainGame::_drawHint() {
  if (!hint) return;
  ResetBoardDrawing();
  // The hint may drop itself from the screen while it draws.
  std::shared_ptr<THint> keep = hint;
  keep->draw(arrow.get());
}

void TMainGame::_drawMyText(const std::string& text, float x, float y, float r, float g, float b) {
  platform::gfx().setAlpha(1);
  DrawOutlinedText(text, x, y, r, g, b);
}

void TMainGame::_drawPanel() {
  auto& g = platform::gfx();
  ResetBoardDrawing();

  // s = sin(90 * progress) eases from 0 to 1, and each offset is a * (1 - s). With progress 0 the
  // tile group sits 150 px left and 100 px up; at 0.5, s is about 0.707 and the upward offset is
  // about 29 px.
  float s = sinDeg(90.0f * perTile);
  if (tileImg) g.drawImage(*tileImg, 6 - CountVX(150, s), 10 - CountVY(100, s));
  SetImageFont(font1);
  std::string tiles = std::to_string(tilesCount);
  _drawMyText(tiles, 80 - CountVX(150, s) - TextWidth(tiles) / 2, 26 - CountVY(100, s), 0, 255, 60);
  ResetBoardDrawing();

  s = sinDeg(90.0f * perTime);
  if (timeImg) g.drawImage(*timeImg, 186, 10 - CountVY(100, s));
  std::string clock = CountTimeString();
  _drawMyText(clock, 270 - TextWidth(clock) / 2, 26 - CountVY(100, s), 0, 255, 60);
  ResetBoardDrawing();

  s = sinDeg(90.0f * perCounter);
  if (counter) g.drawImage(*counter, 512 - counter->width() / 2, 10 - CountVY(100, s));
  _drawCounters();
  ResetBoardDrawing();

  s = sinDeg(90.0f * perCash);
  if (cashImg) g.drawImage(*cashImg, 670 + CountVX(150, s), 10 - CountVY(100, s));
  const TPlayer* player = gameHost().ensurePlayer();
  SetImageFont(font2);
  std::string cash = std::to_string(player ? player->cash : 0);
  _drawMyText(cash, 850 + CountVX(150, s) - TextWidth(cash), 26 - CountVY(100, s), 255, 255, 0);
  ResetBoardDrawing();
}

void TMainGame::_drawCounters() {
  if (!level) return;
  auto& g = platform::gfx();
  SetImageFont(font2);
  int n = static_cast<int>(level->availableChips.size());
  // Kinds are laid out 50 px apart and centred near x = 531. With n = 4 their x values are 431,
  // 481, 531 and 581. Once a kind's Collect reaches 0, collectA fades by 0.025 * delta per frame,
  // dimming its alpha toward 0.5.
  float drop = 100.0f * (1.0f - sinDeg(90.0f * perCounter));
  for (int k = 0; k < n; ++k) {
    TChip* kind = level->availableChips[k].get();
    if (!kind) continue;
    if (kind->Collect == 0) kind->collectA = std::max(0.0f, kind->collectA - 0.025f * delta);
    float x = static_cast<float>(531 - (n * 50) / 2 + 50 * k);
    g.setColor(255, 255, 255);
    g.setAlpha(0.5f + 0.5f * kind->collectA);
    if (kind->img) g.drawImage(*kind->img, x, 40 - drop);
    if (kind->Collect > 0) {
      std::string left = std::to_string(kind->Collect);
      _drawMyText(left, x - TextWidth(left) / 2, 68 - drop, 0, 255, 60);
    }
  }
}

void TMainGame::_drawPowerUps() {
  ResetBoardDrawing();
  // All the buttons are drawn before any popup, so a popup lies above every button.
  for (auto& button : powerUp)
    if (button) button->draw();
  for (auto& button : powerUp)
    if (button) button->drawPopUp();
  ResetBoardDrawing();
  // The lower panel is placed so that its last pixel row lands on row 767 of the 768-pixel screen.
  if (panelDown) platform::gfx().drawImage(*panelDown, 0, static_cast<float>(768 - (panelDown->height() - 1)));
}

void TMainGame::_drawCaptions() {
  UpdateCaptions();
  if (actCaption) actCaption->draw();
}
