#pragma once
// One swap of two neighbouring chips in progress: it glides both chips
// towards each other, swaps them, tests the match and, when nothing
// matched, glides them back.

#include <memory>

class TBoardRules;
class TChip;

class TM3Pair {
 public:
  // The game the swap is made on, whose rules judge it.
  explicit TM3Pair(TBoardRules& rules) : rules_(rules) {}
  virtual ~TM3Pair() = default;

  std::shared_ptr<TChip> chip1;  // the chip of the tile picked first
  std::shared_ptr<TChip> chip2;
  int vx1 = 0, vy1 = 0;  // column and row step from chip1's tile to chip2's
  int vx2 = 0, vy2 = 0;  // the opposite step
  float p = 0.0f;        // animation progress 0..1
  int byloCheck = 0;     // the match test already ran: this is the way back

  virtual void update();
  virtual void Swap();
  virtual void Reverse();
  // Drawing offset of a chip in tiles (0 for a chip not in this pair).
  virtual float GetXVector(const TChip* chip) const;
  virtual float GetYVector(const TChip* chip) const;
  virtual void CountVectors();
  virtual void MatchByPowerUp();
  virtual void CheckMatch();
  virtual void Destroy();

 private:
  TBoardRules& rules_;
};
