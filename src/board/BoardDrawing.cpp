/*
 * Walks the level's cells row by row and hands each existing tile to one of its own drawing calls,
 * one pass per layer. StillBoard keeps a canvas of the background and frames, plus the tiles,
 * chips and chains while the board is still. It compares a per-tile snapshot with the one taken at
 * the last redraw to decide whether the canvas can be reused, topped up or must be redrawn.
 */
#include "board/BoardDrawing.h"

#include <utility>

#include "board/TChip.h"
#include "board/TFantom.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "gui/DrawState.h"
#include "platform/Platform.h"

namespace {

template <typename Draw>
void eachTile(TLevel& level, Draw draw) {
  // Cells without a tile (tileAt gives null) are skipped, so holes in the board are simply left
  // out of every pass.
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c)
      if (TTile* t = level.tileAt(r, c)) draw(*t);
}

}  // namespace

void ResetBoardDrawing() { resetDrawState(); }

void DrawBoardFrames(TLevel& level) {
  eachTile(level, [](TTile& t) { t._drawBorder(); });
}

void DrawBoardTiles(TLevel& level) {
  eachTile(level, [](TTile& t) { t.draw(); });
}

void DrawBoardChips(TLevel& level) {
  eachTile(level, [](TTile& t) { t._drawChip(); });
}

void DrawBoardChains(TLevel& level) {
  eachTile(level, [](TTile& t) { t._drawChain(); });
}

void DrawBoard(TLevel& level) {
  ResetBoardDrawing();
  DrawBoardFrames(level);
  ResetBoardDrawing();
  DrawBoardTiles(level);
  ResetBoardDrawing();
  DrawBoardChips(level);
  // Chains follow the chips without a reset, in whatever drawing state the chip pass leaves.
  DrawBoardChains(level);
}

StillBoard::Held StillBoard::draw(TMainGame& game) {
  if (!enabled || !game.level || !fantoms.empty()) return Held::Nothing;
  TLevel& level = *game.level;

  const Pictures pictures{
      &level, game.background.get(), frameImage.get(), {tileImages[0].get(), tileImages[1].get()}, chainImage.get()};
  // Whether the tiles, chips and chains look the same in the next frame as
  // in this one: no mark fading, no flash, no chip moving, turning or
  // changing kind.
  bool still = true;
  // next_ gets one look per existing tile in board order; comparing it index by index with looks_
  // relies on the same walk both times.
  next_.clear();
  for (int r = 0; r < level.rows; ++r) {
    for (int c = 0; c < level.cols; ++c) {
      TTile* t = level.tileAt(r, c);
      if (!t) continue;
      // A tile holding a phantom hands the whole frame back to the caller.
      if (t->_fantom) return Held::Nothing;
      TileLook look;
      look.id = t->id, look.x = t->drawX, look.y = t->drawY;
      look.over = game.over == t;
      look.chain = t->chain;
      if (t->TileDestroying == 1 || t->blaskP != 0) still = false;
      if (TChip* chip = t->chip.get()) {
        // Refreshes the chip's drawX and drawY so the snapshot holds where it is drawn this frame.
        chip->CountPosition();
        look.chipImage = chip->img.get();
        look.chipX = chip->drawX, look.chipY = chip->drawY;
        look.chipScale = chip->scale, look.chipAlpha = chip->alpha;
        if (chip->state != TChip::kResting || chip->pair || chip->vy != 0 || chip->changeChipTo || game.picked == t)
          still = false;
      }
      next_.push_back(look);
    }
  }

  auto& g = platform::gfx();
  if (!canvas_ || !canvas_->usable()) {
    held_ = Held::Nothing;
    canvas_ = g.createCanvas();
    if (!canvas_) return Held::Nothing;
  }
  // Frames count as unchanged only when the canvas holds something, the shared pictures match, and
  // every tile keeps its id and place.
  bool sameFrames = held_ != Held::Nothing && pictures == pictures_ && next_.size() == looks_.size();
  for (std::size_t i = 0; sameFrames && i < next_.size(); ++i) sameFrames = next_[i].sameFrame(looks_[i]);
  const Held want = still ? Held::Board : Held::Ground;

  // If Ground is wanted, a ground canvas with the same frames is enough. If Board is wanted, every
  // look must be equal, or a chip that moved would show in its old place.
  const bool keep =
      sameFrames && (want == Held::Ground ? held_ == Held::Ground : held_ == Held::Board && next_ == looks_);
  if (!keep) {
    g.drawInto(canvas_.get());
    // A canvas with the right frames only needs the rest drawn over them.
    if (!(sameFrames && held_ == Held::Ground)) {
      g.cls();
      game._drawBack();
      ResetBoardDrawing();
      game._drawFrame();
    }
    if (want == Held::Board) {
      ResetBoardDrawing();
      game._drawTiles();
      game._drawChips();
      game._drawChain();
    }
    g.drawInto(nullptr);
    held_ = want;
    pictures_ = pictures;
    // looks_ now holds this frame's snapshot; the old one left in next_ is cleared at the next
    // draw.
    std::swap(looks_, next_);
  }
  ResetBoardDrawing();
  g.drawImage(*canvas_, 0, 0);
  return held_;
}

void StillBoard::forget() {
  canvas_.reset();
  held_ = Held::Nothing;
  looks_.clear();
  next_.clear();
}
