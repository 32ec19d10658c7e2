#pragma once
// One entry of a configuration file: a key and its list of values, all
// strings or all numbers (kept as their text).

#include <string>
#include <vector>

constexpr int TYPE_STRING = 0;
constexpr int TYPE_NUMBER = 1;

class TRCMEntry {
 public:
  virtual ~TRCMEntry() = default;

  std::string _id;
  std::vector<std::string> _value;
  int _type = TYPE_STRING;

  // The entry's line without indent and line end, always one that reads
  // back as this entry: characters the format cannot carry are written
  // replaced, with a diagnostic. The entry itself is left as it is.
  virtual std::string toTxt();
  // Puts text at index, growing the value list with "" as needed.
  virtual void setValue(const std::string& text, int index);
  virtual std::vector<std::string> createArray(int n) const;
};

// The reader's trim: characters with codes 0..32 off both ends, then every
// "*" becomes "0".
std::string configTrim(const std::string& text);
// A group or entry name as the file can carry it: quotes, "=", braces and
// line ends replaced, trimmed as the reader trims.
std::string cleanConfigName(const std::string& name);
// How many names and entries the writer has had to write replaced so far
// (in this process).
long configWriterRepairs();
void countConfigWriterRepair();
// The entry that the reader makes of one trimmed entry line.
TRCMEntry parseEntryLine(const std::string& line);

// Number text as the configuration files read it: leading blanks, then the
// longest prefix that forms a decimal number; no number gives 0.
float readFloatPrefix(const std::string& text);
// The integer the text starts with (leading blanks, an optional sign,
// digits); 3.7 gives 3, no digits give 0.
int readIntPrefix(const std::string& text);
