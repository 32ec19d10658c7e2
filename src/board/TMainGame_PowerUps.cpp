// The four power-up buttons seen from the board: set-up, payment, the
// waiting modes, and every blast (bomb chip, row, kind, small and big bombs).

#include <cstdio>
#include <string>

#include "audio/TGlobalSnd.h"
#include "board/GameHost.h"
#include "board/Player.h"
#include "board/TBomb.h"
#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "board/TPowerUp.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "core/TMouse.h"
#include "effects/TCaption.h"
#include "effects/TParticle.h"
#include "formats/TRCMFile.h"
#include "formats/TTxtFile.h"
#include "util/Log.h"

namespace {

// Replaces every "#VALUE#" in the text with the number. The search resumes after the digits just
// inserted, so they are never searched again. For example, "Cost #VALUE#" with 50 becomes "Cost
// 50".
std::string replaceValue(std::string text, int value) {
  const std::string key = "#VALUE#";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
    std::string v = std::to_string(value);
    text.replace(at, key.size(), v);
    at += v.size();
  }
  return text;
}

// A light flash over a cell; the blast flashes fade out, the bomb-making one
// keeps its strength to the end.
void flash(float x, float y, float r, float g, float b, float scale, float grow, int life, float endAlpha = 0.0f) {
  auto rgb = std::make_shared<TRGB>(TRGB{r, g, b});
  CreateParticle(3, x, y, x, y, x, y, rgb, 1, endAlpha, scale, scale + grow, 0, 0, platform::Blend::Light, 0, life,
                 nullptr);
}

}  // namespace

// The file keys count from 1 (powerUp_1 to powerUp_4), while the arrays count from 0. Each entry
// holds the quest level at which the button appears, the one-time unlock cost and the cost of each
// use.
void TMainGame::_setupPowerUps() {
  auto file = loadRCMFile(gameDir + "data/PowerUpsData.txt");
  for (int i = 0; i < 4; ++i) {
    std::string key = "powerUps::powerUp_" + std::to_string(i + 1);
    PowerUpOn[i] = file->getInt(key + "_ShowUpAtLevel");
    logs::linef("powerUpOn[%d] = %d", i, PowerUpOn[i]);
    unlockingCost[i] = file->getInt(key + "_UnlockingCost");
    useCost[i] = file->getInt(key + "_UseCost");
  }
  auto texts = loadTxtFile(gameDir + "txt/#LANG#/powerUps.txt");
  static const int kX[4] = {100, 350, 560, 800};
  for (int i = 0; i < 4; ++i) {
    auto button = std::make_shared<TPowerUp>(*this);
    button->img = loadGamePicture("gfx/gui/mainGame/powerUp" + std::to_string(i) + ".png", false);
    button->x = kX[i];
    // The button's bottom edge sits on screen row 768. This uses the image's height, so the image
    // must be loaded first; without an image the height is 0.
    button->y = 768 - button->height();
    button->n = i;
    button->txtUnlock = replaceValue(getTxt(texts, 2 * i + 1), unlockingCost[i]);
    button->txtUse = replaceValue(getTxt(texts, 2 * i + 2), useCost[i]);
    powerUp[i] = button;
  }
}

// Missing buttons are created and every button is hidden. Buttons are then shown by the player's
// questLevelId; with no player, the level counts as 0.
void TMainGame::_preparePowerUps() {
  for (int i = 0; i < 4; ++i) {
    if (!powerUp[i]) powerUp[i] = std::make_shared<TPowerUp>(*this);
    powerUp[i]->visible = 0;
    powerUp[i]->n = i;
  }
  const TPlayer* player = gameHost().player();
  int quest = player ? player->questLevelId : 0;
  // Nothing is shown below the first button's level, even when later ones start lower.
  if (quest < PowerUpOn[0]) return;
  powerUp[0]->visible = 1;
  for (int i = 1; i < 4; ++i)
    if (quest >= PowerUpOn[i]) powerUp[i]->visible = 1;
}

// Every button is updated and its popup cleared each frame. When two buttons overlap under the
// mouse, the higher index wins the hover.
void TMainGame::_updatePowerUp() {
  int hovered = -1;
  for (int i = 0; i < 4; ++i) {
    TPowerUp* button = powerUp[i].get();
    if (!button) continue;
    button->update();
    button->showPopUp = 0;
    if (button->isOver) hovered = i;
    if (button->isOver && mouse->leftPressed) _pressPowerUp(i);
  }
  int now = platform::sys().millisecs();
  if (hovered < 0) {
    // While no button is hovered, the deadline keeps moving to 500 ahead of now, so a popup needs
    // 500 of hover. Moving straight from one button to the next keeps the deadline already passed,
    // so the next popup shows at once.
    popupTime = now + 500;
  } else if (now > popupTime) {
    powerUp[hovered]->showPopUp = 1;
  }
}

void TMainGame::_pressPowerUp(int i) {
  TPowerUp* button = powerUp[i].get();
  TPlayer* player = gameHost().player();
  if (!button || !player) return;
  globalSnd->click();
  bool unlocked = player->unlockedPowerUp[i] != 0;
  int cost = unlocked ? useCost[i] : unlockingCost[i];
  // Cash exactly equal to the cost is enough. When cash is short, the caption is centred on the
  // button and nothing is charged.
  if (cost > player->cash) {
    ShowInfo_NotEnoughCash(button->x + button->width() / 2);
    globalSnd->playMySound("no");
    return;
  }
  // A locked button is only unlocked by the press; the power-up is not used until a later press.
  if (unlocked) {
    usePowerUp(i);
    player->cash -= useCost[i];
  } else {
    button->unlockMe();
    globalSnd->playMySound("unlockPowerUp");
    player->cash -= unlockingCost[i];
  }
}

// Indices outside 0 to 3 only reset the hint.
void TMainGame::usePowerUp(int i) {
  switch (i) {
    case 0:
      usePowerUp_Line();
      break;
    case 1:
      usePowerUp_DeleteChipType();
      break;
    case 2:
      usePowerUp_DeleteRandom();
      break;
    case 3:
      usePowerUp_DeleteAll();
      break;
    default:
      break;
  }
  ResetHint();
}

// Modes 1 and 2 wait for a click on the board in the matching _updateTiles_ handler.
// TPowerUp::draw pulses button gameMode - 1 while a mode is on.
void TMainGame::usePowerUp_Line() { gameMode = 1; }

void TMainGame::usePowerUp_DeleteChipType() { gameMode = 2; }

void TMainGame::usePowerUp_DeleteRandom() {
  // Ten chip bombs are made, with a second argument that rises from 150 to 1500 in steps of 150.
  // Mode 3 lasts until the bombs list is empty.
  for (int k = 1; k <= 10; ++k) CreateChipBomb(*this, k * 150);
  gameMode = 3;
  globalSnd->playMySound("powerUpUse");
}

void TMainGame::usePowerUp_DeleteAll() {
  globalSnd->playMySound("powerUpUse");
  // On an 8 by 8 board this is cell (4,4). No mode is set, so this button never pulses.
  if (TTile* middle = tileAt(rows() / 2, cols() / 2)) CreateTileBomb(*this, middle);
}

// Each frame the hovered row sparkles until a click. The click clears the row and returns to mode
// 0. With no hovered tile, nothing happens and the mode stays.
void TMainGame::_updateTiles_PowerUpLine() {
  if (!over) return;
  for (int c = 0; c < cols(); ++c)
    if (TTile* tile = tileAt(over->r, c)) tile->GeneratePowerUp_Line();
  if (mouse->leftPressed) {
    BombLine(over);
    globalSnd->playMySound("powerUpUse");
    gameMode = 0;
  }
}

void TMainGame::_updateTiles_PowerUpDeleteChipType() {
  // Empty cells and power-up chips (id above 100) are refused, so only a plain chip kind can be
  // chosen.
  if (!over || !over->chip || over->chip->id > 100) return;
  int kind = over->chip->id;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < cols(); ++c)
      if (TTile* tile = tileAt(r, c); tile && tile->chip && tile->chip->id == kind)
        tile->GeneratePowerUp_DeleteChipType();
  if (mouse->leftPressed) {
    DeleteAllChipsByType(over->chip);
    globalSnd->playMySound("powerUpUse");
    gameMode = 0;
  }
}

// Nothing else happens in mode 3.
void TMainGame::_updateTiles_PowerUpDeleteRandom() {
  if (bombs.empty()) gameMode = 0;
}

void TMainGame::DeleteAllChipsByType(const ChipPtr& chip) {
  if (!chip) return;
  int kind = chip->id;
  for (int r = 0; r < rows(); ++r) {
    for (int c = 0; c < cols(); ++c) {
      TTile* tile = tileAt(r, c);
      if (!tile || !tile->chip || tile->chip->id != kind) continue;
      // The victim is held in its own ChipPtr, so it stays alive after its cell is cleared.
      ChipPtr victim = tile->chip;
      // A kind with an open goal flies to its counter; the rest are thrown off.
      if (victim->CheckIfToCollect()) {
        tile->chip = nullptr;
      } else {
        victim->FlyOut();
      }
    }
  }
}

// The caption is centred on the given x, at screen row 660.
void TMainGame::ShowInfo_NotEnoughCash(float x) { CreateCaption(2, static_cast<int>(x), 660, 2, 0); }

// Two white flashes that do not fade out mark the cell. The chip is then turned into chip 101 if
// FindChip finds one, and the sound plays either way.
void TMainGame::PutPowerUp(TTile* tile) {
  if (!tile || !tile->chip) return;
  float x = static_cast<float>(tile->drawX), y = static_cast<float>(tile->drawY);
  flash(x, y, 255, 255, 255, 2, 0, 500, 1);
  flash(x, y, 255, 255, 255, 1, 0, 500, 1);
  if (ChipPtr bomb = FindChip(101)) tile->chip->ChangeTo(bomb);
  globalSnd->playMySound("createBomb");
}

// Only id 101 has an effect; any other id is ignored.
void TMainGame::FirePowerUp(int powerUpId, TTile* tile) {
  if (powerUpId == 101) Bomb(tile);
}

// Hits a plus shape reaching 3 cells in each direction, with 100 of delay per step, plus the four
// diagonal cells at 100. For example, a bomb at (4,4) hits (4,7) after 300. The centre chip is
// destroyed at once.
void TMainGame::Bomb(TTile* tile) {
  if (!tile) return;
  int r = tile->r, c = tile->c;
  for (int d = 1; d <= 3; ++d) {
    BombTile(r, c + d, 100 * d, 0);
    BombTile(r, c - d, 100 * d, 0);
    BombTile(r + d, c, 100 * d, 0);
    BombTile(r - d, c, 100 * d, 0);
    if (d == 1) {
      BombTile(r - 1, c - 1, 100, 0);
      BombTile(r + 1, c - 1, 100, 0);
      BombTile(r - 1, c + 1, 100, 0);
      BombTile(r + 1, c + 1, 100, 0);
    }
  }
  if (tile->chip) tile->chip->Destroy(0, TChip::kDestroyBomb);
  globalSnd->playMySound("bomb");
  globalSnd->playMySound("bomb2");
  float x = static_cast<float>(tile->drawX), y = static_cast<float>(tile->drawY);
  flash(x, y, 250, 100, 50, 2, 0.2f, 1000);
  flash(x, y, 250, 100, 50, 3, 0.2f, 1500);
}

void TMainGame::BombTile(int r, int c, int delay, int spec) {
  TTile* tile = tileAt(r, c);
  // Cells off the board and holes (id 0) are skipped. The delay counts from now.
  if (!tile || tile->id == 0) return;
  tile->BombMe(delay, spec);
}

void TMainGame::BombTileLine(int r, int c, int delay) {
  TTile* tile = tileAt(r, c);
  if (!tile || tile->id == 0) return;
  tile->LineMe(delay);
}

// Reaches up to 50 cells to each side, with 50 of delay per step, so the clear spreads outward
// from the clicked cell. Cells off the board are skipped by BombTileLine.
void TMainGame::BombLine(TTile* tile) {
  if (!tile) return;
  BombTileLine(tile->r, tile->c, 0);
  for (int d = 1; d <= 50; ++d) {
    BombTileLine(tile->r, tile->c + d, 50 * d);
    BombTileLine(tile->r, tile->c - d, 50 * d);
  }
}

void TMainGame::BombBig(int r, int c) {
  for (int i = 0; i <= 50; ++i) {
    for (int j = 0; j <= 50; ++j) {
      // The delay is 50*i*j, so every cell on the centre's row or column (where i or j is 0) is
      // hit at once. Cell (r+2, c+3) is hit after 300. Spec 1 makes MatchTile keep the tile marks.
      // Cells on the axes are reached several times, always with the same delay.
      BombTile(r + i, c + j, 50 * i * j, 1);
      BombTile(r - i, c + j, 50 * i * j, 1);
      BombTile(r + i, c - j, 50 * i * j, 1);
      BombTile(r - i, c - j, 50 * i * j, 1);
    }
  }
  TTile* centre = tileAt(r, c);
  if (!centre) return;
  float x = static_cast<float>(centre->drawX), y = static_cast<float>(centre->drawY);
  flash(x, y, 255, 255, 255, 2, 0.2f, 500);
  flash(x, y, 250, 255, 255, 3, 0.2f, 500);
  flash(x, y, 250, 255, 255, 4, 0.5f, 1000);
  flash(x, y, 250, 255, 255, 5, 0.25f, 1000);
}
