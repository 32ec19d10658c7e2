#pragma once
// The screen on which one level is played: its states (Begin, Normal, Win),
// the board rules that run in the Normal state, the top panel, the power-up
// buttons and the drawing of the whole game picture.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardDrawing.h"
#include "board/BoardRules.h"
#include "core/TEkran.h"
#include "core/TList.h"
#include "platform/Platform.h"

class TLevel;
class TTile;
class TChip;
class TM3Pair;
class THint;
class TPowerUp;
class TCaption;
class ImageFont;

class TMainGame : public TEkran, public TBoardRules {
 public:
  TMainGame();
  ~TMainGame() override;

  // Game states.
  static constexpr int kStateNormal = 0;
  static constexpr int kStateBegin = 1;
  static constexpr int kStateWin = 2;

  // Pictures of the panel, the hint and the tooltips.
  platform::ImagePtr counter, cashImg, timeImg, tileImg, miniPopUp, arrow, panelDown;
  std::array<std::shared_ptr<TPowerUp>, 4> powerUp;
  std::shared_ptr<ImageFont> font1, font2;

  std::shared_ptr<TLevel> level;
  // What stays the same from frame to frame, drawn once.
  StillBoard stillBoard;
  int state = kStateNormal;
  TTile* over = nullptr;    // board tile under the mouse in this frame
  TTile* picked = nullptr;  // the selected tile
  TList<TM3Pair> pairsList;
  int tilesCount = 0;  // tiles still to be cleared
  int gameMode = 0;    // 0 swapping, 1 line target, 2 kind target, 3 random bombs flying

  // Slide-in of the four panel groups: start moments and progress.
  int timeCash = 0, timeTile = 0, timeTime = 0, timeCounter = 0;
  float perCash = 0, perTile = 0, perTime = 0, perCounter = 0;

  std::shared_ptr<TCaption> actCaption;  // start or victory caption
  int popupTime = 0;
  std::shared_ptr<THint> hint;  // the hint on display
  int hintTime = 0;             // no hint before this moment
  std::array<int, 4> PowerUpOn{};
  std::array<std::string, 10> backUrls;
  platform::ImagePtr background;
  int hx = 0, hy = 0;  // mouse position when the current pick began
  int holded = 0;      // the button that made the pick is still down
  float pickPer = 0, dPickPer = 0;
  int tilesFree = 0, gemsFree = 0, nothingHappens = 0;
  std::shared_ptr<THint> tempHint;  // a swap known to match on the resting board
  std::string lastShuffled;         // the board as it was when it was last shuffled

  // The keyboard's and the controller's cell cursor (TMainGame_Keys.cpp):
  // row and column (off the board: the cell nearest the middle), and the
  // power-up button walked to with the shoulder buttons, -1 while on the board.
  int cursorR = -1, cursorC = -1;
  int powerFocus = -1;
  TTile* cursorTile();
  void _updateFocus() override;
  void _drawFocus() override;
  virtual void _moveCursor(int dr, int dc);
  virtual void _pressMenu();
  virtual void _cancelTarget();
  // Power-up button i pressed, by a click or a key: unlocks, uses or refuses.
  virtual void _pressPowerUp(int i);

  // Screen life cycle.
  void setup() override;
  void draw() override;
  void update() override;
  virtual void _setupPowerUps();
  virtual void _setupBackgroundsUrls();
  virtual void prepare();
  virtual int mainLoop();
  void _handleClicks() override;
  virtual void SetData(std::shared_ptr<TLevel> lev);
  virtual void AddScore(int n);
  virtual void Win();
  virtual void goMenu();
  virtual void ShowTutorial(int n);
  virtual int isTutorialAwaiting();
  void ResetHint() override;

  // Drawing.
  virtual void _drawBack();
  virtual void _drawTiles();
  virtual void _drawChips();
  virtual void _drawChain();
  virtual void _drawHint();
  virtual void _drawFrame();
  virtual void _drawLevel();
  virtual void _drawMyText(const std::string& text, float x, float y, float r, float g, float b);
  virtual void _drawCounters();
  virtual void _drawPanel();
  virtual void _drawPowerUps();
  virtual void _drawCaptions();

  // Per-frame steps.
  virtual void _updateChipsCreation();
  virtual void _updateTilesSwap();
  virtual void _updateTiles_PowerUpLine();
  virtual void _updateTiles_PowerUpDeleteChipType();
  virtual void _updateTiles_PowerUpDeleteRandom();
  virtual void _updateTilesOver();
  virtual void _updatePicked();
  virtual void _updatePairs();
  virtual void _updateChipsFall();
  virtual void _updateBlask();
  virtual void _updateTime();
  virtual void _updateCollectors();
  virtual void _updatePowerUp();
  virtual void _updateHint();
  virtual void _update_STATE_Normal();
  virtual void _update_STATE_Begin();
  virtual void _update_STATE_Win();
  virtual void _updateState();
  virtual void _updateCaptions();

  // Power-ups and bombs.
  virtual void usePowerUp_Line();
  virtual void usePowerUp_DeleteChipType();
  virtual void usePowerUp_DeleteRandom();
  virtual void usePowerUp_DeleteAll();
  virtual void usePowerUp(int i);
  virtual void DeleteAllChipsByType(const ChipPtr& chip);
  virtual void BombTile(int r, int c, int delay, int spec);
  virtual void BombTileLine(int r, int c, int delay);
  virtual void Bomb(TTile* tile);
  void BombBig(int r, int c) override;
  virtual void BombLine(TTile* tile);
  void FirePowerUp(int powerUpId, TTile* tile) override;
  void PutPowerUp(TTile* tile) override;
  virtual void ShowInfo_NotEnoughCash(float x);

  // Hints, move check and shuffle.
  // The first matching swap in board order. With playableOnly, swaps that
  // need a chained chip are passed over.
  virtual std::shared_ptr<THint> FindHint(bool playableOnly = false);
  virtual std::shared_ptr<THint> FindHint_Move(int r1, int c1, int r2, int c2);
  virtual void CHECK_MOVES();
  virtual void Shuffle();
  // Tile and chip kinds of every cell, as one comparable text.
  std::string boardKinds() const;

  // Swapping, matching and falling.
  virtual TTile* GetTileByVector(TTile* tile, int dr, int dc);
  virtual int CheckDistance(int x1, int y1, int x2, int y2);
  virtual void FallChip(TTile* tile);
  void MatchChips(const ChipList& list) override;
  virtual int isMatched(TTile* a, TTile* b);
  virtual void _CheckMatchDown(TTile* tile, ChipList& list);
  virtual void _CheckMatchUp(TTile* tile, ChipList& list);
  virtual void _CheckMatchLeft(TTile* tile, ChipList& list);
  virtual void _CheckMatchRight(TTile* tile, ChipList& list);
  ChipList CheckMatch(TTile* tile) override;
  virtual void PickTile(TTile* tile);
  virtual int TilesAreNeighbors(TTile* a, TTile* b);
  virtual void SwapTiles(TTile* a, TTile* b);

  // Preparation of a level.
  virtual void _prepareSelf();
  virtual void _prepareBegin();
  virtual void _preparePowerUps();
  virtual void _prepareBackGround();

  // Small helpers.
  static float CountVX(float a, float p) { return a * (1.0f - p); }
  static float CountVY(float a, float p) { return a * (1.0f - p); }
  virtual void CountTiles();
  virtual std::string CountTimeString();
  // Background index for a quest level (0 when no row matches).
  static int backgroundIndexFor(int questLevelId);
  // The tile at (r, c), or null outside the board.
  TTile* tileAt(int r, int c) const;
  int rows() const;
  int cols() const;

  // What the board's pieces look at and tell (see BoardRules.h).
  TLevel* playedLevel() const override { return level.get(); }
  const TTile* hoveredTile() const override { return over; }
  const TTile* pickedTile() const override { return picked; }
  float pickProgress() const override { return pickPer; }
  void pairEnded(TM3Pair* pair) override;
  void hintFaded(THint* faded) override;

 protected:
  // The captions' pictures load as a level opens (its background loads
  // with prepare); as it closes they go, with the background and the
  // board's canvas, which the next level makes anew.
  void _loadOnOpen() override;
  void _letGoOnClose() override;
};

// The padlock of locked power-up buttons, loaded by TMainGame::setup.
extern platform::ImagePtr lockImg;

// A picture of the resource folder (path relative to gameDir), optionally
// with its handle at its centre; null with a diagnostic line when missing.
platform::ImagePtr loadGamePicture(const std::string& relPath, bool midHandle);
