/*
 * Reads a level from a configuration file model into a table of tiles with chips and chains, and
 * writes it back in the same key layout. It also lays the tiles out on screen and answers queries
 * during play. LoadFrom runs the readers in a fixed order: data first for the board size, then the
 * tiles, then the chips and chains that index into the tile table, then Init. Faulty values are
 * logged with the source path and corrected rather than rejected.
 */
#include "board/TLevel.h"

#include <algorithm>
#include <cstdio>

#include "board/TChip.h"
#include "board/TTile.h"
#include "formats/TRCMEntry.h"
#include "formats/TRCMFile.h"
#include "formats/TRCMGroup.h"
#include "gui/TextLayout.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "util/Log.h"
#include "util/Math.h"

namespace {

using platform::now;

int number(TRCMFile& file, const std::string& key, int index) { return file.getInt(key, index); }

// For example, section tile and row 3 give level::tile::row3, whose values are that row's cells by
// column.
std::string rowKey(const std::string& section, int row) { return "level::" + section + "::row" + std::to_string(row); }

std::string cell(int row, int col) { return "row " + std::to_string(row) + " column " + std::to_string(col); }

// Values separated by single spaces, as the level file stores its lists.
std::string joinWithSpaces(const std::vector<std::string>& items) {
  std::string text;
  // Each item gets a trailing space and the outer spaces are then trimmed, so {"3", "5"} gives "3
  // 5 " and then "3 5".
  for (const auto& item : items) text += item + " ";
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

}  // namespace

void TLevel::_problem(const std::string& text) const { logs::linef("Level %s: %s", _source.c_str(), text.c_str()); }

TTile* TLevel::tileAt(int row, int col) const {
  // Bounds come from the table itself rather than rows and cols, so the check holds even when no
  // board was loaded.
  if (row < 0 || col < 0 || row >= static_cast<int>(tile.size())) return nullptr;
  const auto& line = tile[row];
  if (col >= static_cast<int>(line.size())) return nullptr;
  return line[col].get();
}

// Reading.

int TLevel::_loadData(TRCMFile& file) {
  availableChips.clear();
  auto ids = SplitString(file.getString("level::data::availableChips", 0), " ", "", "");
  auto goals = SplitString(file.getString("level::data::toCollect", 0), " ", "", "");
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // GetChip returns a fresh copy, so the goal set below belongs to this level and not to the
    // catalogue entry.
    auto chip = GetChip(readIntPrefix(ids[i]));
    if (!chip) {
      // Every new chip is drawn from this list, so an unknown kind cannot stay.
      _problem("available chip '" + ids[i] + "' is not in the chip catalogue and is left out");
      continue;
    }
    // Goals pair with ids by position i, which still counts skipped ids, so a bad id does not
    // shift later goals onto the wrong kind.
    if (i < goals.size()) chip->Collect = readIntPrefix(goals[i]);
    if (chip->Collect == 0) chip->collectA = 0;
    availableChips.push_back(chip);
  }

  rows = number(file, "level::data::size", 0);
  cols = number(file, "level::data::size", 1);
  if (rows < 0 || cols < 0) {
    _problem("negative board size " + std::to_string(rows) + " x " + std::to_string(cols) + ": the board is empty");
    // A negative side empties the whole board, because both sides are set to 0.
    rows = cols = 0;
  }
  if (rows > kMaxSide || cols > kMaxSide) {
    _problem("board size " + std::to_string(rows) + " x " + std::to_string(cols) + " is too large; cut to at most " +
             std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide));
    // Each side is cut on its own, so 60 x 8 becomes 50 x 8.
    if (rows > kMaxSide) rows = kMaxSide;
    if (cols > kMaxSide) cols = kMaxSide;
  }
  if (availableChips.empty() && rows > 0 && cols > 0) {
    _problem("no available chip kinds: no new chips can enter the board");
  }
  backgroundUrl = file.getString("level::data::background", 0);
  g = number(file, "level::data::time", 0);
  m = number(file, "level::data::time", 1);
  s = number(file, "level::data::time", 2);
  tilesAtStart = number(file, "level::data::tilesAtStart", 0);
  return 0;
}

void TLevel::_checkRows(TRCMFile& file, const std::string& section) const {
  // A section that is absent from the file is not checked at all.
  if (!file.getGroup(TRCMFile::splitKeyPath("level::" + section + "::x"))) return;
  for (int i = 0; i < rows; ++i) {
    const std::string key = rowKey(section, i);
    TRCMGroup* group = file.getGroup(TRCMFile::splitKeyPath(key));
    TRCMEntry* entry = group ? group->getEntry("row" + std::to_string(i)) : nullptr;
    int have = entry ? static_cast<int>(entry->_value.size()) : 0;
    // Only short rows are reported, because the readers stop at cols and ignore any extra values.
    if (have < cols) {
      _problem(key + " has " + std::to_string(have) + " values for " + std::to_string(cols) +
               " columns; the missing cells read as 0");
    }
  }
}

int TLevel::_loadTiles(TRCMFile& file) {
  _checkRows(file, "tile");
  // The table is built aside and moved in at the end, so a reload replaces the old board in one
  // step.
  std::vector<std::vector<std::shared_ptr<TTile>>> table(rows);
  for (int i = 0; i < rows; ++i) {
    table[i].reserve(cols);
    for (int j = 0; j < cols; ++j) {
      int kind = number(file, rowKey("tile", i), j);
      if (kind < TTile::kHole || kind > TTile::kMarked) {
        // Out-of-range kinds are clamped to the nearest bound: below kHole reads as kHole, and
        // above kMarked reads as kMarked.
        int fixed = kind < TTile::kHole ? TTile::kHole : TTile::kMarked;
        _problem(cell(i, j) + ": unknown tile kind " + std::to_string(kind) + ", read as " + std::to_string(fixed));
        kind = fixed;
      }
      auto t = CreateTile(kind);
      t->r = i;
      t->c = j;
      t->level = this;
      table[i].push_back(t);
    }
  }
  tile = std::move(table);
  return 0;
}

int TLevel::_loadChips(TRCMFile& file) {
  _checkRows(file, "chips");
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      int id = number(file, rowKey("chips", i), j);
      if (id == 0) continue;
      auto chip = GetChip(id);
      if (!chip) {
        _problem(cell(i, j) + ": chip id " + std::to_string(id) + " is not in the chip catalogue; the cell is empty");
        continue;
      }
      // A chip in a hole would be invisible yet take part in matches.
      if (tile[i][j]->id == TTile::kHole) {
        _problem(cell(i, j) + ": a hole cannot hold a chip; chip " + std::to_string(id) + " is left out");
        continue;
      }
      tile[i][j]->PutChip(chip);
    }
  }
  return 0;
}

int TLevel::_loadChains(TRCMFile& file) {
  // Without the isChain flag the chain rows are skipped, and chains stay as CreateTile left them.
  if (number(file, "level::chains::isChain", 0) == 0) return 0;
  _checkRows(file, "chains");
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      int chain = number(file, rowKey("chains", i), j);
      // Nothing could ever break a chain over a hole.
      if (chain != 0 && tile[i][j]->id == TTile::kHole) {
        _problem(cell(i, j) + ": a hole cannot be chained; the chain is left out");
        chain = 0;
      }
      tile[i][j]->chain = chain;
    }
  }
  return 0;
}

void TLevel::LoadFrom(TRCMFile& file) {
  _loadData(file);
  _loadTiles(file);
  _loadChips(file);
  _loadChains(file);
  // Init comes last because the layout and the creators read the finished tile table.
  Init();
}

int TLevel::_Load(const std::string& path) {
  // The path is recorded first so that problems found while reading name the file.
  _source = path;
  auto file = loadRCMFile(path);
  LoadFrom(*file);
  return 0;
}

// Writing.

int TLevel::_saveData(TRCMFile& file) {
  file.setFloat("level::data::size", static_cast<float>(rows), 0);
  file.setFloat("level::data::size", static_cast<float>(cols), 1);
  file.setString("level::data::background", backgroundUrl, 0);
  file.setFloat("level::data::time", static_cast<float>(g), 0);
  file.setFloat("level::data::time", static_cast<float>(m), 1);
  file.setFloat("level::data::time", static_cast<float>(s), 2);
  file.setFloat("level::data::tilesAtStart", static_cast<float>(tilesAtStart), 0);
  std::vector<std::string> ids, goals;
  for (const auto& chip : availableChips) {
    ids.push_back(std::to_string(chip->id));
    goals.push_back(std::to_string(chip->Collect));
  }
  // A resumed level continues with the goals that were still open.
  file.setString("level::data::availableChips", joinWithSpaces(ids), 0);
  file.setString("level::data::toCollect", joinWithSpaces(goals), 0);
  return 0;
}

int TLevel::_saveTiles(TRCMFile& file) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) file.setFloat(rowKey("tile", i), static_cast<float>(tile[i][j]->id), j);
  }
  return 0;
}

int TLevel::_saveChips(TRCMFile& file) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      const auto& chip = tile[i][j]->chip;
      file.setFloat(rowKey("chips", i), chip ? static_cast<float>(chip->id) : 0.0f, j);
    }
  }
  return 0;
}

int TLevel::_saveChains(TRCMFile& file) {
  // isChain is always written as 1 so that _loadChains reads the chain rows back, even when every
  // chain is 0.
  file.setFloat("level::chains::isChain", 1, 0);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) file.setFloat(rowKey("chains", i), static_cast<float>(tile[i][j]->chain), j);
  }
  return 0;
}

std::string TLevel::saveToText() {
  auto file = createRCMFile();
  _saveData(*file);
  _saveTiles(*file);
  _saveChips(*file);
  _saveChains(*file);
  return file->saveToText();
}

int TLevel::Save(const std::string& path) { return platform::writeText(path, saveToText()) ? 0 : -1; }

// Layout.

int TLevel::_InitDims() {
  width = cols * kTileSize;
  height = rows * kTileSize;
  // For 8 columns, drawX = 536 - 384 / 2 = 344, and the tile in column 2 then gets 344 + 2 * 48 =
  // 440.
  drawX = kCentreX - width / 2;
  drawY = kCentreY - height / 2;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      tile[i][j]->drawX = drawX + j * kTileSize;
      tile[i][j]->drawY = drawY + i * kTileSize;
    }
  }
  return 0;
}

int TLevel::_InitCreators() {
  // Every column section is fed from its top tile: the top row, and each
  // tile right below a hole.
  creators.clear();
  auto makeCreator = [this](const std::shared_ptr<TTile>& t) {
    t->isCreator = 1;
    creators.push_back(t);
  };
  // Rows are scanned only up to rows - 2 because a hole at row i feeds tile i + 1; the top-row
  // check rides on the i == 0 pass.
  for (int i = 0; i <= rows - 2; ++i) {
    for (int j = 0; j < cols; ++j) {
      if (i == 0 && tile[0][j]->id != TTile::kHole) makeCreator(tile[0][j]);
      // No tile is added twice: a top-row tile comes only from the i == 0 pass, and a lower tile
      // only from the hole right above it.
      if (tile[i][j]->id == TTile::kHole && tile[i + 1][j]->id != TTile::kHole) makeCreator(tile[i + 1][j]);
    }
  }
  return 0;
}

int TLevel::_InitTilesAtStart() {
  // A count given in the file is kept; only 0 leads to counting the tiles whose kind is above
  // kPlain.
  if (tilesAtStart != 0) return 0;
  for (const auto& line : tile) {
    for (const auto& t : line) {
      if (t->id > TTile::kPlain) ++tilesAtStart;
    }
  }
  return 0;
}

int TLevel::Init() {
  _InitDims();
  _InitBackground();
  _InitCreators();
  _InitTilesAtStart();
  return 0;
}

// Queries during play.

std::vector<std::shared_ptr<TChip>> TLevel::GetAllChipsList() const {
  std::vector<std::shared_ptr<TChip>> list;
  for (const auto& line : tile) {
    for (const auto& t : line) {
      if (t->chip) list.push_back(t->chip);
    }
  }
  return list;
}

std::shared_ptr<TChip> TLevel::GetRandomChip() const {
  if (availableChips.empty()) return nullptr;
  int k = platform::Rand(1, static_cast<int>(availableChips.size()));
  // The copy gives the new chip its own state while the listed kind and its goal stay in place; k
  // is used from 1, hence the index k - 1.
  return availableChips[k - 1]->Copy();
}

int TLevel::CountTimeBonus() const {
  static const int kBonusByMinute[] = {5000, 2000, 1000, 500, 250, 100, 50, 10};
  // There is a bonus only when g is 0 and m is within 0 to 7, read by minute: m = 2 gives 1000.
  if (g != 0 || m < 0 || m >= 8) return 0;
  return kBonusByMinute[m];
}

int TLevel::CounterX(int k) const {
  int n = static_cast<int>(availableChips.size());
  // Counters sit 50 pixels apart: with 3 kinds, k = 0, 1 and 2 give 456, 506 and 556.
  return 531 - (50 * n) / 2 + 50 * k;
}

std::optional<TDim> TLevel::ChipIsOneOfAvailables(const TChip& chip) const {
  for (std::size_t b = 0; b < availableChips.size(); ++b) {
    const auto& kind = availableChips[b];
    // Only a kind with an open goal draws a collected chip, and the first such kind of the same id
    // gives the target, at that counter's x and at y 40.
    if (kind->Collect != 0 && kind->id == chip.id) {
      TDim target;
      target.x = static_cast<float>(CounterX(static_cast<int>(b)));
      target.y = 40;
      return target;
    }
  }
  return std::nullopt;
}

int TLevel::AddCollect(const TChip& chip) {
  // Counted on the kind whose counter the chip flew to: the first one of its
  // id that still has an open goal (the first of its id when none has).
  std::shared_ptr<TChip> first, open;
  for (const auto& kind : availableChips) {
    if (kind->id != chip.id) continue;
    if (!first) first = kind;
    if (!open && kind->Collect > 0) open = kind;
  }
  auto counted = open ? open : first;
  // The count stops at 0, so a chip collected after its goal is met leaves Collect at 0.
  if (counted) counted->Collect = std::max(0, counted->Collect - 1);
  return 0;
}

int TLevel::ResetBlask() {
  // The next wave is 4000 clock units away, and every tile's own timer is cleared.
  blaskTime = now() + 4000;
  for (const auto& line : tile) {
    for (const auto& t : line) t->blaskTime = 0;
  }
  return 0;
}

std::shared_ptr<TLevel> CreateLevel(const std::string& path) {
  auto level = std::make_shared<TLevel>();
  // The level is returned even when the file could not be read; playable tells whether it has a
  // board.
  level->_Load(path);
  return level;
}
