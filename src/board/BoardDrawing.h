#pragma once
// The board as the game screen shows it: the frame of every tile, then the
// tiles, the chips and the chains over them, each pass in board order (row
// by row from the top, column by column from the left). The game screen,
// the tool's level pictures and the tests draw it through here, so a picture
// of the board is the game's own drawing.

#include <vector>

#include "platform/Platform.h"

class TLevel;
class TMainGame;

void DrawBoardFrames(TLevel& level);
void DrawBoardTiles(TLevel& level);
void DrawBoardChips(TLevel& level);
void DrawBoardChains(TLevel& level);

// The four passes, each starting from the plain drawing state (white,
// opaque, unscaled, unturned, alpha blending).
void DrawBoard(TLevel& level);

// White, alpha 1, scale 1, rotation 0, alpha blending.
void ResetBoardDrawing();

// The part of the game screen's picture that stays the same from frame to
// frame, kept in a canvas of the drawing layer: the background with every
// tile's frame, and, while nothing on the board moves, the tiles, chips and
// chains as well. The canvas is drawn anew only when what it shows has
// changed; everything that moves is drawn over it as before, so the picture
// is the one the screen would draw without it.
class StillBoard {
 public:
  enum class Held {
    Nothing,  // no canvas: the caller draws the background and the board
    Ground,   // background and frames drawn; tiles, chips and chains are not
    Board,    // everything up to the chains drawn
  };

  // Draws from the canvas what it can and says what that was. Nothing is
  // drawn while phantoms spin the board (they draw between the background
  // and the frames), without a level, or when the drawing layer has no
  // canvas.
  Held draw(TMainGame& game);
  // Lets go of the canvas (the screen is left); the next draw makes it again.
  void forget();

  // What the canvas held at the last draw.
  Held held() const { return held_; }

  // Off: draw always answers Nothing, for comparing the two ways.
  bool enabled = true;

 private:
  // What decides the pixels of one tile's part of the canvas.
  struct TileLook {
    int id = 0, x = 0, y = 0;  // frame
    bool over = false;
    int chain = 0;
    const void* chipImage = nullptr;
    float chipX = 0, chipY = 0, chipScale = 0, chipAlpha = 0;
    bool operator==(const TileLook&) const = default;
    bool sameFrame(const TileLook& o) const { return id == o.id && x == o.x && y == o.y; }
  };
  // The level and the pictures every tile shares.
  struct Pictures {
    const void* level = nullptr;
    const void* background = nullptr;
    const void* frame = nullptr;
    const void* tiles[2] = {nullptr, nullptr};
    const void* chain = nullptr;
    bool operator==(const Pictures&) const = default;
  };

  platform::ImagePtr canvas_;
  Held held_ = Held::Nothing;
  Pictures pictures_;
  std::vector<TileLook> looks_, next_;
};
