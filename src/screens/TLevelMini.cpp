/*
 * Reads a level file into three grids (tile kind, chip value, chain flag) and draws them at half
 * scale, centred on a given point. CreateLevelMini reads and sizes the grids, and draw places each
 * cell using half the tile picture's width, which it also stores in miniCellW and miniCellH.
 * Frames for every cell are drawn in a first pass, then tiles, chips and chains cell by cell, so
 * no frame is drawn over a neighbouring tile.
 */
#include "screens/TLevelMini.h"

#include <cstdio>

#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TTile.h"
#include "formats/TRCMFile.h"
#include "platform/Platform.h"
#include "util/Log.h"

// Set on each draw to half the cell width.
int miniCellW = 0;
int miniCellH = 0;

namespace {

// The tile picture's width sets the grid; 48 pixels, the board's grid,
// when the picture is missing.
int cellWidth() { return tileImages[0] ? tileImages[0]->width() : 48; }

int readInt(TRCMFile& file, const std::string& key, int index) { return file.getInt(key, index); }

}  // namespace

std::shared_ptr<TLevelMini> CreateLevelMini(const std::string& path) {
  auto mini = std::make_shared<TLevelMini>();
  auto file = loadRCMFile(path);
  // Index 0 of the size entry is the row count and index 1 the column count.
  int rows = readInt(*file, "level::data::size", 0);
  int cols = readInt(*file, "level::data::size", 1);
  // A damaged size must not make the browser allocate or draw without end.
  if (rows < 0 || cols < 0 || rows > TLevel::kMaxSide || cols > TLevel::kMaxSide) {
    logs::linef("%s: board size %d x %d cannot be shown", path.c_str(), rows, cols);
    std::fflush(stdout);
    // A rejected size leaves an empty 0 × 0 board, which draws nothing.
    rows = cols = 0;
  }
  // Without chains the chain grid stays all zero.
  const bool chains = file->getFloat("level::chains::isChain", 0, 0) != 0;
  mini->rows = rows;
  mini->cols = cols;
  mini->tile.assign(rows, std::vector<int>(cols, 0));
  mini->chip.assign(rows, std::vector<int>(cols, 0));
  mini->skul.assign(rows, std::vector<int>(cols, 0));
  for (int i = 0; i < rows; ++i) {
    const std::string row = "::row" + std::to_string(i);
    for (int j = 0; j < cols; ++j) {
      mini->tile[i][j] = readInt(*file, "level::tile" + row, j);
      mini->chip[i][j] = readInt(*file, "level::chips" + row, j);
      if (chains) mini->skul[i][j] = readInt(*file, "level::chains" + row, j);
    }
  }
  const int w = cellWidth();
  // The size in pixels at half scale. Example: 8 columns of 48-pixel tiles give a width of 192.
  mini->width = static_cast<int>(cols * w * 0.5);
  mini->height = static_cast<int>(rows * w * 0.5);
  mini->CountDims();
  return mini;
}

void TLevelMini::_drawFrame(float x, float y) {
  if (frameImage) platform::gfx().drawImage(*frameImage, x, y);
}

// Kinds and chip values without a picture draw nothing.
void TLevelMini::_drawTile(int kind, float x, float y) {
  // Tile kinds count from 1, so kind k uses picture k − 1.
  if (kind >= 1 && kind <= static_cast<int>(tileImages.size()) && tileImages[kind - 1])
    platform::gfx().drawImage(*tileImages[kind - 1], x, y);
}

void TLevelMini::_drawChip(int value, float x, float y) {
  // Chip values run from 1 to kMaxChipTypes.
  if (value >= 1 && value <= kMaxChipTypes && chipImages[value - 1])
    platform::gfx().drawImage(*chipImages[value - 1], x, y);
}

void TLevelMini::draw(int x, int y) {
  auto& g = platform::gfx();
  g.setScale(0.5f, 0.5f);
  miniCellW = miniCellH = static_cast<int>(cellWidth() * 0.5);
  // This is the top-left corner that centres the board on (x, y). Example: width 192 drawn at x
  // 400 gives dx = 304.
  dx = x - width / 2;
  dy = y - height / 2;
  g.setAlpha(1);
  g.setColor(255, 255, 255);
  // Column j is placed at dx + j × miniCellW. Example: j = 3 with a 24-pixel cell and dx 304 gives
  // 376.
  auto centreX = [&](int j) { return static_cast<float>(dx + j * miniCellW); };
  auto centreY = [&](int i) { return static_cast<float>(dy + i * miniCellH); };
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      if (tile[i][j] != 0) _drawFrame(centreX(j), centreY(i));
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      if (tile[i][j] != 0) _drawTile(tile[i][j], centreX(j), centreY(i));
      if (chip[i][j] != 0) _drawChip(chip[i][j], centreX(j), centreY(i));
      if (skul[i][j] != 0 && chainImage) g.drawImage(*chainImage, centreX(j), centreY(i));
    }
  }
}
