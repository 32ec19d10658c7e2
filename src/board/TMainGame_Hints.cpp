// Hints for an idle player, the check that a move exists whenever the board
// rests, and the shuffle that clears a board without moves.

#include "audio/TGlobalSnd.h"
#include "board/TChip.h"
#include "board/THint.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "effects/TCaption.h"
#include "effects/TFlyingChip.h"
#include "platform/Platform.h"

void TMainGame::ResetHint() { hintTime = platform::sys().millisecs() + 6000; }

void TMainGame::_updateHint() {
  if (platform::sys().millisecs() < hintTime || hint) return;
  hint = FindHint();
  if (hint) globalSnd->playMySound("hint");
}

std::shared_ptr<THint> TMainGame::FindHint(bool playableOnly) {
  auto playable = [&](const std::shared_ptr<THint>& h) {
    return h && (!playableOnly || (h->tile1->chip->CanMove() && h->tile2->chip->CanMove()));
  };
  for (int r = 0; r < rows(); ++r) {
    for (int c = 0; c < cols(); ++c) {
      if (auto h = FindHint_Move(r, c, r - 1, c); playable(h)) return h;
      if (auto h = FindHint_Move(r, c, r + 1, c); playable(h)) return h;
      if (auto h = FindHint_Move(r, c, r, c - 1); playable(h)) return h;
      if (auto h = FindHint_Move(r, c, r, c + 1); playable(h)) return h;
    }
  }
  return nullptr;
}

std::shared_ptr<THint> TMainGame::FindHint_Move(int r1, int c1, int r2, int c2) {
  TTile* t1 = tileAt(r1, c1);
  TTile* t2 = tileAt(r2, c2);
  if (!t1 || !t2) return nullptr;
  ChipPtr a = t1->chip, b = t2->chip;
  if (!a || !b) return nullptr;

  // Trial swap of the tiles' chips only; the chips keep their own tiles.
  t1->chip = b;
  t2->chip = a;
  bool found = CheckMatch(t1).size() >= 3 || CheckMatch(t2).size() >= 3;
  t1->chip = a;
  t2->chip = b;
  if (!found) return nullptr;

  auto h = std::make_shared<THint>(*this);
  h->tile1 = t1;
  h->tile2 = t2;
  h->CountPositions();
  return h;
}

void TMainGame::CHECK_MOVES() {
  if (tempHint) return;
  // A swap that needs a chained chip cannot be made: a board whose only
  // matches are chained would never move again, so it is cleared too.
  tempHint = FindHint(true);
  if (tempHint) return;
  // A board that no chip can enter (a level without creators) would be
  // shuffled again on every frame; a board is shuffled once, and again
  // only after something on it changed.
  const std::string board = boardKinds();
  if (board == lastShuffled || !level || level->GetAllChipsList().empty()) return;
  lastShuffled = board;
  Shuffle();
}

std::string TMainGame::boardKinds() const {
  std::string kinds;
  for (int r = 0; r < rows(); ++r) {
    for (int c = 0; c < cols(); ++c) {
      const TTile* tile = tileAt(r, c);
      kinds +=
          std::to_string(tile ? tile->id : -1) + ":" + std::to_string(tile && tile->chip ? tile->chip->id : 0) + ",";
    }
    kinds += ";";
  }
  return kinds;
}

void TMainGame::Shuffle() {
  globalSnd->playMySound("shuffle");
  CreateCaption(3, 512, 384, 3, 0);
  for (int r = 0; r < rows(); ++r) {
    for (int c = 0; c < cols(); ++c) {
      TTile* tile = tileAt(r, c);
      if (!tile || !tile->chip) continue;
      tile->chip->FlyOut();
      tile->chip = nullptr;
    }
  }
}
