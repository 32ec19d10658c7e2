#pragma once
// Checks a whole resource folder the way the game reads it and lists every
// problem as "<file>: <what is wrong>", so a damaged or incomplete folder is
// caught before a player meets it. One check per kind of file; a new kind
// of file gets its own check function, called from run().

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TRCMFile;
class TRCMEntry;
class TTxtFile;

class ResourceValidator {
 public:
  // folder: the resource folder ("game/" beside the program).
  explicit ResourceValidator(std::string folder);

  // Runs every check; returns the number of problems.
  int run();
  const std::vector<std::string>& problems() const { return problems_; }

  // The checks, each usable alone (checkLevels and checkGuiFiles read the
  // chip catalogue themselves when checkChips has not run).
  void checkRequiredFiles();  // pictures and files the game opens by fixed names
  void checkPictures();       // every picture of the folder decodes
  void checkFont();
  void checkTitle();
  void checkTextTables();  // lines that the screens read exist
  void checkChips();
  void checkLevels();
  void checkLevelList();
  void checkPowerUps();
  void checkSounds();
  void checkStories();
  void checkTips();
  void checkGuiFiles();

 private:
  std::string root_;  // with a trailing "/"
  std::vector<std::string> problems_;
  std::set<int> chipIds_;
  bool chipsRead_ = false;
  std::map<std::string, std::shared_ptr<TTxtFile>> tables_;

  void problem(const std::string& file, const std::string& what);
  std::string full(const std::string& rel) const { return root_ + rel; }
  bool isFile(const std::string& rel) const;
  // Reports from's reference to rel when rel is not a file; true when it is.
  bool requireFile(const std::string& from, const std::string& rel, const std::string& what);
  // Reads a configuration file; the reader's own complaints become problems.
  std::unique_ptr<TRCMFile> loadData(const std::string& rel);
  // A text table by its path under the folder ("#LANG#" allowed); null when missing.
  std::shared_ptr<TTxtFile> table(const std::string& rel);
  void requireTextLine(const std::string& from, const std::string& tableRel, int line);
  void readChipIds();
  void checkLevelFile(const std::string& rel);
  void checkGuiFile(const std::string& rel);
};

// The entry at a key path ("level::tile::row0"), or null.
TRCMEntry* FindRCMEntry(TRCMFile& file, const std::string& keyPath);
