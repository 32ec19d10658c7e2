#pragma once
// A light, read-only picture of a level file for the level browser: the
// tile kinds, start chips and chains read straight from the file, drawn at
// half size, without building a playable board.

#include <memory>
#include <string>
#include <vector>

class TLevelMini {
 public:
  virtual ~TLevelMini() = default;

  // [row][column], row 0 at the top, as in the level file.
  std::vector<std::vector<int>> tile;  // 0 hole, 1 plain, 2 marked
  std::vector<std::vector<int>> chip;  // catalogue entry from 1; 0 none
  std::vector<std::vector<int>> skul;  // chain; 0 none
  int rows = 0, cols = 0;
  int width = 0, height = 0;  // pixels
  int dx = 0, dy = 0;         // screen centre of cell (0, 0) at the last draw

  virtual void CountDims() {}
  virtual void _drawFrame(float x, float y);
  virtual void _drawTile(int kind, float x, float y);
  virtual void _drawChip(int value, float x, float y);
  // The board centred on (x, y) at half size: every frame first, then cell
  // by cell its tile, chip and chain. Leaves the scale at 0.5.
  virtual void draw(int x, int y);
};

// Distance between neighbouring cell centres in the miniature, set by draw.
extern int miniCellW, miniCellH;

// A miniature of the level file at path (given whole); a file that cannot
// be read gives an empty miniature.
std::shared_ptr<TLevelMini> CreateLevelMini(const std::string& path);
