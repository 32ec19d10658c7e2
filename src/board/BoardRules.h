#pragma once
// What a piece of the board (tile, chip, swap, hint, bomb) may ask of the
// game it is played on. The game screen is the one implementation: a tile
// or chip reaches it through its level (TLevel::rules), a swap, hint or bomb
// is handed it when made. The pieces include this page rather than the
// whole screen, so the board's model does not lean on the screen that
// draws it.

#include <memory>
#include <vector>

class TChip;
class TLevel;
class TM3Pair;
class THint;
class TTile;

using ChipPtr = std::shared_ptr<TChip>;
using ChipList = std::vector<ChipPtr>;

class TBoardRules {
 public:
  virtual ~TBoardRules() = default;

  // The rules, under the names the game screen has always given them.
  virtual ChipList CheckMatch(TTile* tile) = 0;
  virtual void MatchChips(const ChipList& list) = 0;
  virtual void FirePowerUp(int powerUpId, TTile* tile) = 0;
  virtual void PutPowerUp(TTile* tile) = 0;
  virtual void BombBig(int r, int c) = 0;
  virtual void ResetHint() = 0;

  // What the pieces look at: the board in play, the tile under the mouse,
  // the picked tile and how far its pulse has run.
  virtual TLevel* playedLevel() const = 0;
  virtual const TTile* hoveredTile() const = 0;
  virtual const TTile* pickedTile() const = 0;
  virtual float pickProgress() const = 0;

  // A swap or a hint that has run its course leaves the game.
  virtual void pairEnded(TM3Pair* pair) = 0;
  virtual void hintFaded(THint* hint) = 0;
};
