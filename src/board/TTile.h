#pragma once
// One cell of the board: a hole, a plain tile or a marked tile to be
// cleared. It holds at most one chip, may chain it in place, flashes,
// fades out its mark when cleared, and carries the delayed hits through
// which bombs and line blasts destroy its chip.

#include <array>
#include <memory>

#include "platform/Platform.h"

class TLevel;
class TChip;
class TFantom;

class TTile : public std::enable_shared_from_this<TTile> {
 public:
  // Tile kinds.
  static constexpr int kHole = 0;
  static constexpr int kPlain = 1;
  static constexpr int kMarked = 2;

  TTile() = default;
  virtual ~TTile() = default;

  TLevel* level = nullptr;
  std::shared_ptr<TFantom> _fantom;  // draws the tile in its place while set
  int id = kHole;
  int drawX = 0, drawY = 0;  // centre on screen
  int r = 0, c = 0;          // row and column on the board
  std::shared_ptr<TChip> chip;
  int chain = 0;
  int isCreator = 0;
  int blaskTime = 0;  // clock moment of the next flash; 0 = none
  float blaskP = 0;   // flash strength
  float dBlaskP = 0;  // the strength it moves toward
  int TileDestroying = 0;
  float destrP = 0;  // progress of a cleared mark fading out
  int bombTime = 0;  // clock moment of a bomb hit; 0 = none
  int bombingSpec = 0;
  int lineTime = 0;  // clock moment of a line hit; 0 = none
  int myPartTime = 0;

  virtual int PutChip(std::shared_ptr<TChip> newChip);
  virtual int _drawChip();
  virtual int _drawBorder();
  virtual int _drawBasic();
  virtual int _drawBlask();
  virtual int _drawOver();
  virtual int _drawChain();
  virtual int _drawDestroying();
  virtual int draw();
  virtual bool _updateOver();
  virtual int _updateBlask();
  virtual int _updateBomb();
  virtual int _updateLine();
  virtual bool update();
  virtual bool CheckMatch();
  virtual bool CheckFall();
  virtual int DestroyChest_Neighbor(int dr, int dc);
  virtual int DestroyChest();
  virtual int DestroyMyChest();
  virtual int MatchTile();
  virtual int BombMe(int delay, int spec);
  virtual int BombMeSmall_Neighbor(int row, int col);
  virtual int BombMeSmall();
  virtual int LineMe(int delay);
  virtual bool isFree() const;
  virtual int isHappening() const;
  virtual int GeneratePowerUp_Line();
  virtual int GeneratePowerUp_DeleteChipType();

 private:
  // The board cell at (row, col), or null outside the board.
  TTile* _cellAt(int row, int col) const;
  void _generatePreview(int count, float radius);
  platform::Image* _background() const;
};

std::shared_ptr<TTile> CreateTile(int id);

// Pictures shared by every tile: backgrounds of kinds 1 and 2, the frame,
// and the chain (loaded by the game screen's set-up).
extern std::array<platform::ImagePtr, 2> tileImages;
extern platform::ImagePtr frameImage;
extern platform::ImagePtr chainImage;
void LoadTileImages();
