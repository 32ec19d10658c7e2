/*
 * Implements one board cell: shared pictures, drawing layers, per-frame timers and the cell's side
 * of the board rules. BombMe, LineMe and the flash set clock moments. update compares them with
 * now() and acts once when a moment has passed, then sets it back to 0. draw paints only the
 * background, the fading mark, the flash and the hover; the chip, frame and chain have separate
 * calls, so the caller chooses the layer order. Neighbours are reached through level->tileAt, so a
 * tile without a level has none. Holes are neither drawn nor updated.
 */
#include "board/TTile.h"

#include <string>

#include "audio/TGlobalSnd.h"
#include "board/BoardDrawing.h"
#include "board/BoardRules.h"
#include "board/TChip.h"
#include "board/TLevel.h"
#include "core/Globals.h"
#include "core/TMouse.h"
#include "effects/BoardPicture.h"
#include "effects/TFlyingChain.h"
#include "effects/TParticle.h"
#include "platform/Random.h"
#include "util/Math.h"

// Index 0 is the background of kind 1 (plain) and index 1 that of kind 2 (marked).
std::array<platform::ImagePtr, 2> tileImages;
platform::ImagePtr frameImage;
platform::ImagePtr chainImage;

namespace {

using platform::now;

void playSound(const std::string& id) { globalSnd->playMySound(id); }

}  // namespace

void LoadTileImages() {
  const int flags = platform::kImageFiltered | platform::kImageMipmapped;
  tileImages[0] = LoadBoardPicture("gfx/tiles/tile0.png", flags);
  tileImages[1] = LoadBoardPicture("gfx/tiles/tile1.png", flags);
  frameImage = LoadBoardPicture("gfx/tiles/frame.png", flags);
}

std::shared_ptr<TTile> CreateTile(int id) {
  auto t = std::make_shared<TTile>();
  if (id != 0) t->id = id;
  return t;
}

// Sets the chip's back-pointer so the chip knows its cell. Passing null empties the cell.
int TTile::PutChip(std::shared_ptr<TChip> newChip) {
  chip = std::move(newChip);
  if (chip) chip->tile = this;
  return 0;
}

TTile* TTile::_cellAt(int row, int col) const { return level ? level->tileAt(row, col) : nullptr; }

platform::Image* TTile::_background() const {
  // Kind k uses tileImages[k - 1]; holes and any kind outside 1 to 2 have no background.
  if (id < 1 || id > 2) return nullptr;
  return tileImages[id - 1].get();
}

// Drawing.

int TTile::_drawChip() {
  if (!_fantom && chip) chip->draw();
  return 0;
}

int TTile::_drawBorder() {
  if (id == kHole || _fantom) return 0;
  ResetBoardDrawing();
  if (frameImage) platform::gfx().drawImage(*frameImage, static_cast<float>(drawX), static_cast<float>(drawY));
  return 0;
}

int TTile::_drawChain() {
  if (_fantom || chain == 0) return 0;
  ResetBoardDrawing();
  if (chainImage) platform::gfx().drawImage(*chainImage, static_cast<float>(drawX), static_cast<float>(drawY));
  return 0;
}

int TTile::_drawBasic() {
  ResetBoardDrawing();
  if (auto* bg = _background()) platform::gfx().drawImage(*bg, static_cast<float>(drawX), static_cast<float>(drawY));
  return 0;
}

int TTile::_drawDestroying() {
  if (TileDestroying != 1) return 0;
  // With delta at 1, destrP goes from 0 to 1 in 20 frames, which ends the fade.
  destrP = approach(destrP, 1.0f, 0.05f * delta);
  if (destrP == 1.0f) TileDestroying = 0;
  if (!tileImages[1]) return 0;
  // The mark swells a little and fades out over the plain slab, with a glow
  // that peaks half way.
  auto& g = platform::gfx();
  const float x = static_cast<float>(drawX), y = static_cast<float>(drawY);
  // fade goes from 1 down to 0, so the scale shrinks from 1.3 to 1. The glow, sin(180*destrP),
  // peaks when destrP is 0.5.
  float fade = sinDeg(90.0 * (1.0f - destrP));
  g.setBlend(platform::Blend::Alpha);
  g.setAlpha(fade);
  g.setScale(1 + 0.3f * fade, 1 + 0.3f * fade);
  g.drawImage(*tileImages[1], x, y);
  g.setBlend(platform::Blend::Light);
  g.setAlpha(sinDeg(180.0 * destrP));
  g.drawImage(*tileImages[1], x, y);
  return 0;
}

int TTile::_drawBlask() {
  if (blaskP == 0) return 0;
  auto& g = platform::gfx();
  g.setBlend(platform::Blend::Light);
  // The flash peaks at alpha 0.4 when blaskP is 1.
  g.setAlpha(0.4f * sinDeg(90.0 * blaskP));
  if (auto* bg = _background()) g.drawImage(*bg, static_cast<float>(drawX), static_cast<float>(drawY));
  g.setBlend(platform::Blend::Alpha);
  g.setAlpha(1);
  return 0;
}

int TTile::_drawOver() {
  // Highlights only the tile that the level's rules report as hovered.
  if (!level || !level->rules || level->rules->hoveredTile() != this) return 0;
  auto& g = platform::gfx();
  g.setAlpha(0.25f);
  g.setBlend(platform::Blend::Light);
  if (auto* bg = _background()) g.drawImage(*bg, static_cast<float>(drawX), static_cast<float>(drawY));
  g.setBlend(platform::Blend::Alpha);
  g.setAlpha(1);
  return 0;
}

int TTile::draw() {
  if (_fantom || id == kHole) return 0;
  _drawBasic();
  _drawDestroying();
  _drawBlask();
  _drawOver();
  return 0;
}

// Per-frame update.

bool TTile::_updateOver() {
  // The hover area is a 48 by 48 square centred on the draw point.
  return mouse && mouse->inRect(static_cast<float>(drawX - 24), static_cast<float>(drawY - 24), 48, 48) != 0;
}

int TTile::_updateBlask() {
  // With delta at 1, the flash takes 10 frames to rise and 10 to fall.
  blaskP = approach(blaskP, dBlaskP, 0.1f * delta);
  // At full strength the flash turns back.
  if (blaskP == 1.0f && dBlaskP == 1.0f) dBlaskP = 0;
  if (blaskTime != 0 && now() > blaskTime) {
    dBlaskP = 1;
    blaskTime = 0;
  }
  return 0;
}

int TTile::_updateBomb() {
  // The test is strict, so the hit lands on the first frame after the set moment, and only once.
  if (bombTime != 0 && bombTime < now()) {
    if (chip) chip->Destroy(0, TChip::kDestroyBomb);
    bombTime = 0;
  }
  return 0;
}

int TTile::_updateLine() {
  if (lineTime != 0 && lineTime < now()) {
    if (chip) chip->Destroy(0, TChip::kDestroyLine);
    lineTime = 0;
  }
  return 0;
}

// Returns whether the mouse is over the tile; holes always give false.
bool TTile::update() {
  if (id == kHole) return false;
  _updateBlask();
  _updateBomb();
  _updateLine();
  return _updateOver();
}

// Board rules.

bool TTile::CheckMatch() {
  if (!level || !level->rules) return false;
  TBoardRules& rules = *level->rules;
  ChipList matched = rules.CheckMatch(this);
  // A match needs more than two chips; smaller results leave the board as it is.
  if (matched.size() <= 2) return false;
  rules.MatchChips(matched);
  return true;
}

bool TTile::CheckFall() {
  // Chips on the bottom row never fall. A chip falls only into an existing cell below that is
  // free: it has no chip and is not a hole, so holes stop falls.
  if (!chip || !level || r == level->rows - 1) return false;
  if (!chip->CanMove()) return false;
  TTile* below = _cellAt(r + 1, c);
  return below && below->isFree();
}

int TTile::DestroyChest_Neighbor(int dr, int dc) {
  TTile* t = _cellAt(r + dr, c + dc);
  if (t && t->id != kHole) t->DestroyMyChest();
  return 0;
}

// Unchains the four side neighbours (holes excepted) and then this tile.
int TTile::DestroyChest() {
  DestroyChest_Neighbor(-1, 0);
  DestroyChest_Neighbor(1, 0);
  DestroyChest_Neighbor(0, 1);
  DestroyChest_Neighbor(0, -1);
  DestroyMyChest();
  return 0;
}

int TTile::DestroyMyChest() {
  // An unchained tile does nothing, so repeated calls make no extra sound or flying chain.
  if (chain == 0) return 0;
  chain = 0;
  CreateFlyingChain(chainImage, static_cast<float>(drawX), static_cast<float>(drawY));
  playSound("skull");
  return 0;
}

int TTile::MatchTile() {
  DestroyChest();
  // Neighbour chains are cleared even on this path. Only the mark change is skipped, and the spec
  // is used up.
  if (bombingSpec != 0) {
    // The big bomb empties the board but leaves its marks in place.
    bombingSpec = 0;
    return 0;
  }
  if (id == kMarked) {
    id = kPlain;
    playSound("match");
    TileDestroying = 1;
  }
  return 0;
}

int TTile::BombMe(int delay, int spec) {
  // The delay counts from now. A later call replaces both the moment and the spec.
  bombTime = now() + delay;
  bombingSpec = spec;
  return 0;
}

int TTile::BombMeSmall_Neighbor(int row, int col) {
  TTile* t = _cellAt(row, col);
  if (t && t->id != kHole && t->chip) t->chip->Destroy(0, TChip::kDestroyBomb);
  return 0;
}

// Destroys the chips in the 3 by 3 block, this cell included, at once and with no delay.
int TTile::BombMeSmall() {
  for (int row = r - 1; row <= r + 1; ++row) {
    for (int col = c - 1; col <= c + 1; ++col) BombMeSmall_Neighbor(row, col);
  }
  return 0;
}

int TTile::LineMe(int delay) {
  lineTime = now() + delay;
  return 0;
}

// A hole is never free, even though it holds no chip.
bool TTile::isFree() const { return !chip && id != kHole; }

int TTile::isHappening() const { return chip ? chip->isHappening() : 0; }

// Sparkles over the cells an armed power-up would hit.

void TTile::_generatePreview(int count, float radius) {
  // Holes get no sparkles. Each tile emits at most once every 25 clock ticks, even when called
  // every frame.
  if (id == kHole) return;
  int t = now();
  if (t <= myPartTime) return;
  myPartTime = t + 25;
  const float x = static_cast<float>(drawX), y = static_cast<float>(drawY);
  auto white = std::make_shared<TRGB>(NewRGB(255, 255, 255));
  for (int i = 0; i < count; ++i) {
    // Each sparkle runs from the centre to a random point on a circle of the given radius. Its
    // third point lies 45 degrees back on the same circle.
    int d = platform::Rand(0, 360);
    float ex = static_cast<float>(Int(x + radius * cosDeg(d)));
    float ey = static_cast<float>(Int(y + radius * sinDeg(d)));
    float cx = static_cast<float>(Int(x + radius * cosDeg(d - 45)));
    float cy = static_cast<float>(Int(y + radius * sinDeg(d - 45)));
    CreateParticle(1, x, y, ex, ey, cx, cy, white, 1, 0, 0.5f, 0.5f, 0, 360, platform::Blend::Light, 0, 500);
  }
}

int TTile::GeneratePowerUp_Line() {
  // The row preview uses 7 sparkles on a radius of 32.
  _generatePreview(7, 32);
  return 0;
}

int TTile::GeneratePowerUp_DeleteChipType() {
  // The kind preview uses 4 sparkles on a radius of 24, which is lighter than the row preview.
  _generatePreview(4, 24);
  return 0;
}
