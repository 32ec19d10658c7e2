// The board played from the keyboard or a controller: a cell cursor moved
// by the directions (or WASD), Enter picks the chip under it and a
// direction then swaps it with that neighbour, as a drag of the mouse
// does; keys 1 to 4 (or the shoulder buttons and A) press the power-up
// buttons, and a power-up that waits for a target takes the cursor's.

#include <cstdlib>

#include "audio/TGlobalSnd.h"
#include "board/GameHost.h"
#include "board/Player.h"
#include "board/TChip.h"
#include "board/THint.h"
#include "board/TMainGame.h"
#include "board/TPowerUp.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "gui/FocusRim.h"
#include "gui/Navigation.h"
#include "gui/TGui.h"
#include "platform/Keys.h"
#include "platform/Platform.h"

namespace {

bool isCell(const TTile* tile) { return tile && tile->id != TTile::kHole; }

}  // namespace

TTile* TMainGame::cursorTile() {
  if (TTile* tile = tileAt(cursorR, cursorC); isCell(tile)) return tile;
  // The cell nearest the middle of the board.
  TTile* best = nullptr;
  int bestD = 0;
  const int mr = rows() / 2, mc = cols() / 2;
  for (int r = 0; r < rows(); ++r) {
    for (int c = 0; c < cols(); ++c) {
      TTile* tile = tileAt(r, c);
      const int d = std::abs(r - mr) + std::abs(c - mc);
      if (isCell(tile) && (!best || d < bestD)) {
        best = tile;
        bestD = d;
      }
    }
  }
  if (best) {
    cursorR = best->r;
    cursorC = best->c;
  }
  return best;
}

void TMainGame::_moveCursor(int dr, int dc) {
  const TTile* from = cursorTile();
  if (!from) return;
  // Over holes to the next cell that way; at the edge it stays.
  for (int r = from->r + dr, c = from->c + dc; r >= 0 && c >= 0 && r < rows() && c < cols(); r += dr, c += dc) {
    if (isCell(tileAt(r, c))) {
      cursorR = r;
      cursorC = c;
      return;
    }
  }
}

void TMainGame::_pressMenu() {
  if (TGuiObject* menu = gui ? gui->GetObject("MENU") : nullptr; menu && menu->visible && menu->active)
    gui->press(menu);
}

void TMainGame::_cancelTarget() {
  // The use was paid when the button was pressed: a cancelled aim gives it back.
  const int n = gameMode - 1;
  if (TPlayer* player = gameHost().player(); player && n >= 0 && n < 4) player->cash += useCost[n];
  globalSnd->playMySound("moveDown");
  gameMode = 0;
}

void TMainGame::_updateFocus() {
  Navigation& nav = navigation();
  if (state != kStateNormal || !level) return;
  auto& in = platform::input();

  // The power-up buttons: keys 1 to 4 press one, the shoulders walk along
  // the visible ones and A presses the one walked to.
  for (int i = 0; i < 4; ++i) {
    if (in.keyHit('1' + i) == 0) continue;
    nav.show();
    powerFocus = -1;
    if (powerUp[i] && powerUp[i]->visible && gameMode == 0) _pressPowerUp(i);
  }
  const int step = nav.take(Nav::NextPower) ? 1 : nav.take(Nav::PrevPower) ? -1 : 0;
  if (step != 0) {
    int at = powerFocus;
    for (int tries = 0; tries < 5; ++tries) {
      at += step;
      if (at > 3) at = -1;
      if (at < -1) at = 3;
      if (at < 0 || (powerUp[at] && powerUp[at]->visible)) break;
    }
    powerFocus = at;
  }
  if (powerFocus >= 0) {
    if (!powerUp[powerFocus] || !powerUp[powerFocus]->visible) {
      powerFocus = -1;
    } else {
      powerUp[powerFocus]->showPopUp = 1;
      if (nav.take(Nav::Press)) {
        if (gameMode == 0) _pressPowerUp(powerFocus);
        // A power-up that waits for a target takes it from the cursor.
        if (gameMode == 1 || gameMode == 2) powerFocus = -1;
      }
      if (nav.take(Nav::Back)) powerFocus = -1;
      for (Nav d : {Nav::Left, Nav::Right, Nav::Up, Nav::Down})
        if (nav.take(d)) powerFocus = -1;
      if (nav.take(Nav::Menu)) _pressMenu();
      return;
    }
  }

  // The cursor: arrows, the d-pad, and WASD (W and S are the developer's
  // own keys while cheats are on).
  int dr = 0, dc = 0;
  if (nav.take(Nav::Left) || in.keyHit('A')) dc = -1;
  if (nav.take(Nav::Right) || in.keyHit('D')) dc = 1;
  if (nav.take(Nav::Up) || (cheats == 0 && in.keyHit('W'))) dr = -1;
  if (nav.take(Nav::Down) || (cheats == 0 && in.keyHit('S'))) dr = 1;
  const bool moved = dr != 0 || dc != 0;
  const bool wasShown = nav.wasShown();
  if (moved) nav.show();
  if (dr != 0 && dc != 0) dc = 0;
  TTile* cursor = cursorTile();
  if (!cursor) return;
  const bool press = nav.take(Nav::Press);
  const bool back = nav.take(Nav::Back);
  if ((moved || press || back) && hint) hint->da = 0;

  if (gameMode == 1 || gameMode == 2) {
    if (moved && wasShown) _moveCursor(dr, dc);
    cursor = cursorTile();
    const bool kindTarget = cursor->chip && cursor->chip->id <= 100;
    // The cursor aims as the mouse does while it rests off the board.
    if (nav.shown() && !over) {
      if (gameMode == 1) {
        for (int c = 0; c < cols(); ++c)
          if (TTile* tile = tileAt(cursor->r, c)) tile->GeneratePowerUp_Line();
      } else if (kindTarget) {
        for (int r = 0; r < rows(); ++r)
          for (int c = 0; c < cols(); ++c)
            if (TTile* tile = tileAt(r, c); tile && tile->chip && tile->chip->id == cursor->chip->id)
              tile->GeneratePowerUp_DeleteChipType();
      }
    }
    if (press && (gameMode == 1 || kindTarget)) {
      if (gameMode == 1)
        BombLine(cursor);
      else
        DeleteAllChipsByType(cursor->chip);
      globalSnd->playMySound("powerUpUse");
      gameMode = 0;
    } else if (back) {
      _cancelTarget();
    }
    if (nav.take(Nav::Menu)) _pressMenu();
    return;
  }

  if (moved && wasShown) {
    if (picked && gameMode == 0) {
      SwapTiles(picked, GetTileByVector(picked, dr, dc));
    } else {
      _moveCursor(dr, dc);
    }
  }
  if (press && gameMode == 0) {
    if (picked && picked->chip && picked->chip->id > 100) {
      // A picked bomb goes off with the next press, as with the mouse.
      Bomb(picked);
      picked = nullptr;
    } else if (picked) {
      picked = nullptr;
    } else {
      PickTile(cursor);
      if (picked) {
        // The cursor follows the pick, so the swap starts from the chip.
        cursorR = picked->r;
        cursorC = picked->c;
      }
    }
  }
  if (back) {
    if (picked)
      picked = nullptr;
    else
      _pressMenu();
  }
  if (nav.take(Nav::Menu)) _pressMenu();
}

void TMainGame::_drawFocus() {
  if (innermost() != this || !navigation().shown() || state != kStateNormal || !level) return;
  if (powerFocus >= 0 && powerUp[powerFocus] && powerUp[powerFocus]->visible) {
    const TPowerUp& button = *powerUp[powerFocus];
    DrawFocusRim(static_cast<float>(button.x), static_cast<float>(button.y), static_cast<float>(button.width()),
                 static_cast<float>(button.height()));
    return;
  }
  if (const TTile* tile = tileAt(cursorR, cursorC); isCell(tile))
    DrawFocusRim(static_cast<float>(tile->drawX - 24), static_cast<float>(tile->drawY - 24), 48, 48);
}
