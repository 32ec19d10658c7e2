// The board rules of the Normal state: picking and dragging, the swap, the
// match rule, scoring, gravity and the refill from the creator tiles.

#include <algorithm>
#include <cstdlib>

#include "audio/TGlobalSnd.h"
#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TM3Pair.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "core/TMouse.h"

// Three cases, checked in order: a picked power-up chip (id above 100) goes off at the next press;
// while the button is held after a pick, the drag from the press point may trigger a swap;
// otherwise a press on the hovered tile picks it and records where the drag starts.
void TMainGame::_updateTilesSwap() {
  // A picked power-up chip goes off with the next press, wherever it lands.
  if (picked && mouse->leftPressed && picked->chip && picked->chip->id > 100) {
    Bomb(picked);
    mouse->clear();
    picked = nullptr;
    holded = 0;
    return;
  }
  if (picked && holded == 1) {
    int d = CheckDistance(hx, hy, static_cast<int>(mouse->x), static_cast<int>(mouse->y));
    static const int kDr[4] = {0, -1, 0, 1};
    static const int kDc[4] = {-1, 0, 1, 0};
    // CheckDistance returns a direction index into these tables: 0 left, 1 up, 2 right, 3 down, or
    // 4 for no clear drag. For example, a press at (100,100) with the mouse now at (90,102) gives
    // dx -10 and dy 2, so the result is 0 and the swap goes to the left neighbour. A neighbour off
    // the board reaches SwapTiles as null, and SwapTiles ignores it.
    if (d != 4) SwapTiles(picked, GetTileByVector(picked, kDr[d], kDc[d]));
    // On release the hold ends, but picked is left alone, so a chip that was not swapped stays
    // selected for a later click through PickTile.
    if (!mouse->leftHolded) holded = 0;
    return;
  }
  if (over && mouse->leftPressed) {
    PickTile(over);
    hx = static_cast<int>(mouse->x);
    hy = static_cast<int>(mouse->y);
    holded = 1;
  }
}

// The larger axis decides the direction, and it must move more than 5 pixels. Equal moves on both
// axes, including no move at all, give 4.
int TMainGame::CheckDistance(int x1, int y1, int x2, int y2) {
  int dx = x2 - x1, dy = y2 - y1;
  if (std::abs(dx) > std::abs(dy)) {
    if (dx < -5) return 0;
    if (dx > 5) return 2;
    return 4;
  }
  if (std::abs(dx) < std::abs(dy)) {
    if (dy < -5) return 1;
    if (dy > 5) return 3;
    return 4;
  }
  return 4;
}

TTile* TMainGame::GetTileByVector(TTile* tile, int dr, int dc) {
  if (!tile) return nullptr;
  return tileAt(tile->r + dr, tile->c + dc);
}

// Clicking the tile that is already picked changes nothing, and empty tiles are ignored. Clicking
// a side neighbour swaps with it, and any other tile takes over the selection.
void TMainGame::PickTile(TTile* tile) {
  if (!tile || !tile->chip || tile == picked) return;
  if (!picked) {
    picked = tile;
  } else if (TilesAreNeighbors(picked, tile)) {
    SwapTiles(picked, tile);
  } else {
    picked = tile;
  }
}

// Returns 1 only for side-by-side or stacked cells. Diagonal cells give 0.
int TMainGame::TilesAreNeighbors(TTile* a, TTile* b) {
  if (!a || !b) return 0;
  if (a->r == b->r && std::abs(a->c - b->c) == 1) return 1;
  if (a->c == b->c && std::abs(a->r - b->r) == 1) return 1;
  return 0;
}

// Nothing happens, and the pick is kept, unless both cells hold chips that are free and movable.
// The pair object is owned through the shared pointer handed to pairsList. The chips keep only raw
// pointers to it.
void TMainGame::SwapTiles(TTile* a, TTile* b) {
  if (!a || !b || !a->chip || !b->chip) return;
  if (!a->chip->isFree() || !b->chip->isFree()) return;
  if (!a->chip->CanMove() || !b->chip->CanMove()) return;

  auto pair = std::make_shared<TM3Pair>(*this);
  globalSnd->playMySound("moveUp");
  pair->chip1 = a->chip;
  pair->chip2 = b->chip;
  pair->CountVectors();
  a->chip->pair = pair.get();
  b->chip->pair = pair.get();
  picked = nullptr;
  ResetHint();
  pairsList.add(pair);
}

// Advances every active pair by one step each frame.
void TMainGame::_updatePairs() {
  pairsList.forEach([](TM3Pair& pair) { pair.update(); });
}

// Two chips match when their ids are equal. Only b, the chip being walked to, must be free; the
// origin chip may still be busy.
int TMainGame::isMatched(TTile* a, TTile* b) {
  if (!a || !b || !a->chip || !b->chip) return 0;
  return (b->chip->isFree() && a->chip->id == b->chip->id) ? 1 : 0;
}

// Walks away from the tile and stops at the first mismatch or at the board edge. The origin chip
// is not added here, because CheckMatch seeds both lists with it.
void TMainGame::_CheckMatchDown(TTile* tile, ChipList& list) {
  for (int r = tile->r + 1; r < rows(); ++r) {
    TTile* next = tileAt(r, tile->c);
    if (!isMatched(tile, next)) break;
    list.push_back(next->chip);
  }
}

void TMainGame::_CheckMatchUp(TTile* tile, ChipList& list) {
  for (int r = tile->r - 1; r >= 0; --r) {
    TTile* next = tileAt(r, tile->c);
    if (!isMatched(tile, next)) break;
    list.push_back(next->chip);
  }
}

void TMainGame::_CheckMatchLeft(TTile* tile, ChipList& list) {
  for (int c = tile->c - 1; c >= 0; --c) {
    TTile* next = tileAt(tile->r, c);
    if (!isMatched(tile, next)) break;
    list.push_back(next->chip);
  }
}

void TMainGame::_CheckMatchRight(TTile* tile, ChipList& list) {
  for (int c = tile->c + 1; c < cols(); ++c) {
    TTile* next = tileAt(tile->r, c);
    if (!isMatched(tile, next)) break;
    list.push_back(next->chip);
  }
}

ChipList TMainGame::CheckMatch(TTile* tile) {
  ChipList result;
  if (!tile || !tile->chip) return result;
  // Both lists start with the origin chip, so a run of 3 along either axis counts it. With a cross
  // of 3 and 3, the std::find check below keeps the shared origin once, which gives 5 chips. An
  // empty result means no match.
  ChipList v{tile->chip}, h{tile->chip};
  _CheckMatchDown(tile, v);
  _CheckMatchUp(tile, v);
  _CheckMatchLeft(tile, h);
  _CheckMatchRight(tile, h);
  if (v.size() > 2) result = v;
  if (h.size() > 2) {
    for (const ChipPtr& chip : h)
      if (std::find(result.begin(), result.end(), chip) == result.end()) result.push_back(chip);
  }
  return result;
}

void TMainGame::MatchChips(const ChipList& list) {
  int n = static_cast<int>(list.size());
  // A line of 3 scores 45, a line of 4 scores 120, and a line of 5 scores 225.
  AddScore(15 * n * (n - 2));
  for (const ChipPtr& chip : list) chip->Destroy(0, TChip::kDestroyMatch);
}

void TMainGame::_updateChipsFall() {
  // Bottom-up, so a chip moved down in this pass is not met again.
  for (int r = rows() - 1; r >= 0; --r) {
    for (int c = 0; c < cols(); ++c) {
      TTile* tile = tileAt(r, c);
      if (!tile) continue;
      // Each chip is updated before its cell is checked for a fall. A chip moved down lands in a
      // row this pass has already done, so it drops at most one row per frame.
      if (ChipPtr chip = tile->chip) chip->update();
      if (tile->CheckFall()) FallChip(tile);
    }
  }
}

void TMainGame::FallChip(TTile* tile) {
  TTile* below = tileAt(tile->r + 1, tile->c);
  ChipPtr chip = tile->chip;
  if (!below || !chip) return;
  // The chip is pointed at its new cell before Fall() runs, and the local ChipPtr keeps it alive
  // until the old cell is cleared last.
  chip->tile = below;
  below->chip = chip;
  chip->Fall();
  tile->chip = nullptr;
}

// Each empty creator tile gets one new random chip per frame. When GetRandomChip gives null, the
// tile stays empty until a later frame.
void TMainGame::_updateChipsCreation() {
  if (!level) return;
  for (const auto& tile : level->creators) {
    if (tile->chip) continue;
    ChipPtr chip = level->GetRandomChip();
    if (!chip) continue;
    tile->PutChip(chip);
    chip->CreateMe();
  }
}
