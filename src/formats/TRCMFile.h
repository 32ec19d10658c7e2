#pragma once
// A key-path configuration file: nested named groups of entries, addressed
// by paths such as "settings::fullscreen". Every data, settings and profile
// file of the game uses this format.

#include <memory>
#include <string>
#include <vector>

#include "formats/TRCMGroup.h"

class TRCMFile {
 public:
  TRCMFile();
  virtual ~TRCMFile() = default;

  std::unique_ptr<TRCMGroup> _grupa;  // the root
  std::string _path;
  std::string _realPath;
  std::string _txt;

  // Writes every group of the root (not the root's own entries), replacing
  // the file.
  virtual bool save(const std::string& path);  // false when the file cannot be written
  // Reads and parses a file; failures print a diagnostic and leave an empty
  // model. Always returns 0.
  virtual int Load(const std::string& path);
  // Parses text as a file's contents (the part of Load after reading).
  void LoadFromText(const std::string& text);
  // The file's text as save writes it.
  std::string saveToText();

  // False (with a diagnostic) when "{" and "}" outside quotes do not pair up.
  virtual bool checkGroups();
  virtual void checkTxt();
  virtual std::unique_ptr<TRCMGroup> readAll(const std::string& text, const std::string& name);
  virtual std::string myTrim(const std::string& text) const;
  virtual std::unique_ptr<TRCMEntry> readEntry(const std::string& line);

  virtual TRCMGroup* getGroupSet(const std::vector<std::string>& pieces);
  virtual void setString(const std::string& keyPath, const std::string& text, int index = 0);
  virtual void setFloat(const std::string& keyPath, float value, int index = 0);
  // "" / 0.0 when a group, the entry or the value does not exist.
  virtual std::string getString(const std::string& keyPath, int index = 0);
  virtual float getFloat(const std::string& keyPath, int index = 0, int dump = 0);
  // getFloat as an integer: cut toward zero, held to the int range, NaN as
  // 0. Every number from a file that becomes an int goes through here.
  int getInt(const std::string& keyPath, int index = 0);
  // A list's length: getInt held to 0..most, with a diagnostic line when a
  // damaged file asks for more (loops over it must end).
  int getCount(const std::string& keyPath, int most);
  virtual TRCMGroup* getGroup(const std::vector<std::string>& pieces);
  virtual void printAll();
  virtual void errorMsg(const std::string& text);

  // A key path split at every "::" (a trailing "::" dropped).
  static std::vector<std::string> splitKeyPath(const std::string& keyPath);

 private:
  // Reads the group whose text is [begin, end) of the loaded text.
  std::unique_ptr<TRCMGroup> readRange(const std::string& text, std::size_t begin, std::size_t end,
                                       const std::string& name, int depth);
};

std::unique_ptr<TRCMFile> createRCMFile();
std::unique_ptr<TRCMFile> loadRCMFile(const std::string& path);
