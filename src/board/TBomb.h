#pragma once
// A flying explosive thrown by a power-up: a chip bomb falls on a random
// chip and blasts the 3 x 3 block around it; a tile bomb trails sparks and
// sets off the big blast around its tile.

#include <memory>

#include "platform/Platform.h"

class TBoardRules;
class TChip;
class TTile;

class TBomb {
 public:
  // The game the bomb is thrown on: its board holds the target, its rules
  // set off the blast.
  explicit TBomb(TBoardRules& rules) : rules_(rules) {}
  virtual ~TBomb() = default;

  int time = 0;  // clock moment at which the flight starts
  float x = 0, y = 0;
  float x1 = 0, y1 = 0;  // launch point
  float x2 = 0, y2 = 0;  // target point
  float mx = 0, my = 0;  // control point of the curve
  float per = 0;
  float alpha = 0;
  float rot = 0;
  std::shared_ptr<TChip> dChip;  // target of a chip bomb
  TTile* tile = nullptr;         // target of a tile bomb
  int partTIme = 0;
  float lastX = 0, lastY = 0;

  virtual void draw();
  virtual void _updateChipBomb();
  virtual void _updateTileBomb();
  virtual void update();
  virtual void generateSpecParticles();
  virtual void Destroy();
  virtual void GetRandomChip();
  static bool isChipAtBomb(const TChip* chip);

 private:
  TBoardRules& rules_;
};

extern platform::ImagePtr explosiveImage;

// Null when every chip on the board is already targeted.
std::shared_ptr<TBomb> CreateChipBomb(TBoardRules& rules, int delay);
std::shared_ptr<TBomb> CreateTileBomb(TBoardRules& rules, TTile* tile);
void UpdateBombs();
