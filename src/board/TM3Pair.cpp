#include "board/TM3Pair.h"

#include <algorithm>
#include <cmath>

#include "audio/TGlobalSnd.h"
#include "board/BoardRules.h"
#include "board/TChip.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "util/Math.h"

namespace {

bool onItsTile(const std::shared_ptr<TChip>& chip) { return chip && chip->tile && chip->tile->chip == chip; }

}  // namespace

void TM3Pair::update() {
  // A shuffle or a power-up may take a chip off the board mid-swap, and
  // another may fall into its cell: writing the pair back then would
  // revive the one and drop the other out of play.
  if (!onItsTile(chip1) || !onItsTile(chip2)) {
    Destroy();
    return;
  }
  p = std::min(1.0f, p + 0.05f * delta);
  if (p == 1.0f) {
    Swap();
    CheckMatch();
  }
}

void TM3Pair::Swap() {
  TTile* t1 = chip1->tile;
  TTile* t2 = chip2->tile;
  chip1->tile = t2;
  chip2->tile = t1;
  if (t1) t1->chip = chip2;
  if (t2) t2->chip = chip1;
}

void TM3Pair::Reverse() {
  CountVectors();
  p = 0.0f;
}

float TM3Pair::GetXVector(const TChip* chip) const {
  float s = sinDeg(90.0f * p);
  if (chip == chip1.get()) return s * vx1;
  if (chip == chip2.get()) return s * vx2;
  return 0.0f;
}

float TM3Pair::GetYVector(const TChip* chip) const {
  float s = sinDeg(90.0f * p);
  if (chip == chip1.get()) return s * vy1;
  if (chip == chip2.get()) return s * vy2;
  return 0.0f;
}

void TM3Pair::CountVectors() {
  TTile* t1 = chip1->tile;
  TTile* t2 = chip2->tile;
  vx1 = t2->c - t1->c;
  vy1 = t2->r - t1->r;
  vx2 = -vx1;
  vy2 = -vy1;
}

void TM3Pair::MatchByPowerUp() {
  // Keep both chips and the game at hand: Destroy drops the pair, which may
  // be the last owner.
  ChipPtr a = chip1, b = chip2;
  TBoardRules& rules = rules_;
  Destroy();
  if (a->isPowerUp()) rules.FirePowerUp(a->id, a->tile);
  if (b->isPowerUp()) rules.FirePowerUp(b->id, b->tile);
}

void TM3Pair::CheckMatch() {
  if (chip1->isPowerUp() || chip2->isPowerUp()) {
    MatchByPowerUp();
    return;
  }
  if (byloCheck == 1) {
    Destroy();
    return;
  }
  byloCheck = 1;
  ChipList l1 = rules_.CheckMatch(chip1->tile);
  ChipList l2 = rules_.CheckMatch(chip2->tile);
  if (l1.size() <= 2 && l2.size() <= 2) {
    Reverse();
    globalSnd->playMySound("no");
    return;
  }

  // Both runs merge into one group; a chip shared by them counts once.
  ChipList merged;
  if (l1.size() > 2) merged = l1;
  if (l2.size() > 2) {
    for (const ChipPtr& chip : l2)
      if (std::find(merged.begin(), merged.end(), chip) == merged.end()) merged.push_back(chip);
  }

  // A large group made by a swap leaves one of the swapped chips behind as a bomb.
  if (merged.size() > 4) {
    for (auto it = merged.begin(); it != merged.end(); ++it) {
      if (*it == chip1 || *it == chip2) {
        TTile* bombTile = (*it)->tile;
        merged.erase(it);
        rules_.PutPowerUp(bombTile);
        break;
      }
    }
  }
  ChipPtr keep1 = chip1, keep2 = chip2;
  rules_.MatchChips(merged);
  Destroy();
}

void TM3Pair::Destroy() {
  if (chip1) chip1->pair = nullptr;
  if (chip2) chip2->pair = nullptr;
  rules_.pairEnded(this);
}
