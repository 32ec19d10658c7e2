#pragma once
// One board to be played, as read from a level file or a saved level in
// progress: its tiles and chips, the chip kinds that may appear with their
// collection goals, the play clock and the score.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/TDim.h"
#include "platform/Platform.h"

class TTile;
class TChip;
class TRCMFile;
class TBoardRules;

class TLevel : public std::enable_shared_from_this<TLevel> {
 public:
  // Board geometry on the 1024 x 768 screen.
  static constexpr int kTileSize = 48;
  static constexpr int kCentreX = 536;
  static constexpr int kCentreY = 420;
  // Larger boards cannot be shown and only come from damaged files.
  static constexpr int kMaxSide = 50;

  TLevel() = default;
  virtual ~TLevel() = default;

  platform::ImagePtr background;  // never loaded here; the game screen picks its own
  std::string backgroundUrl;
  int rows = 0, cols = 0;
  int width = 0, height = 0;                              // board size in pixels
  int drawX = 0, drawY = 0;                               // centre of tile (0, 0)
  std::vector<std::vector<std::shared_ptr<TTile>>> tile;  // [row][column]
  std::vector<std::shared_ptr<TChip>> availableChips;     // kinds with their goals, in counter order
  std::vector<std::shared_ptr<TTile>> creators;           // where new chips enter
  std::vector<std::shared_ptr<TChip>> collecting;
  int blaskTime = 0;        // next flash wave
  int secondTime = 0;       // next tick of the play clock
  int g = 0, m = 0, s = 0;  // play clock
  int score = 0;
  int tilesAtStart = 0;
  // The game this board is being played on (set by the game when it takes
  // the board, cleared when it lets go); null for a board only loaded or drawn.
  TBoardRules* rules = nullptr;

  virtual int _loadData(TRCMFile& file);
  virtual int _loadTiles(TRCMFile& file);
  virtual int _loadChips(TRCMFile& file);
  virtual int _loadChains(TRCMFile& file);
  virtual int _Load(const std::string& path);
  virtual int _saveData(TRCMFile& file);
  virtual int _saveTiles(TRCMFile& file);
  virtual int _saveChips(TRCMFile& file);
  virtual int _saveChains(TRCMFile& file);
  virtual int Save(const std::string& path);  // 0, or -1 when the file cannot be written
  // The level file's text as Save writes it.
  std::string saveToText();
  // Whether there is a board to play: a level file that could not be read
  // leaves none.
  bool playable() const { return rows > 0 && cols > 0 && static_cast<int>(tile.size()) == rows; }
  virtual int _InitBackground() { return 0; }
  virtual int _InitDims();
  virtual int _InitCreators();
  virtual int _InitTilesAtStart();
  virtual int Init();
  virtual std::vector<std::shared_ptr<TChip>> GetAllChipsList() const;
  virtual std::shared_ptr<TChip> GetRandomChip() const;
  virtual int CountTimeBonus() const;
  virtual std::optional<TDim> ChipIsOneOfAvailables(const TChip& chip) const;
  virtual int AddCollect(const TChip& chip);
  virtual int ResetBlask();

  // Loads an already parsed level file (what _Load does after reading it).
  void LoadFrom(TRCMFile& file);
  // The tile at (row, col), or null outside the board.
  TTile* tileAt(int row, int col) const;
  // Screen x of the goal counter at position k of availableChips.
  int CounterX(int k) const;

 private:
  // Every row key of a present section, checked for its length.
  void _checkRows(TRCMFile& file, const std::string& section) const;
  void _problem(const std::string& text) const;

  std::string _source;  // the file being read, for diagnostics
};

std::shared_ptr<TLevel> CreateLevel(const std::string& path);
