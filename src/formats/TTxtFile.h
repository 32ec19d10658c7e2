#pragma once
// A text table: one text per line, addressed by line number from 1. Every
// text the player reads comes from one.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class TTxtFile {
 public:
  virtual ~TTxtFile() = default;

  std::vector<std::string> txt;  // line 1 is element 0

  virtual int lines() const { return static_cast<int>(txt.size()); }
  // Splits text into lines: every "\n" ends one; a last line without "\n"
  // counts only when it is not empty.
  void LoadFromText(const std::string& text);
};

// "#LANG#" in the path is replaced by the language code. A missing file
// gives a diagnostic line and an empty table.
std::shared_ptr<TTxtFile> loadTxtFile(const std::string& path);
// Line n (from 1), or "(BEYOND TEXT ARRAY LENGTH!)" outside the table
// (a null table has no lines).
std::string getTxt(const TTxtFile* table, int n);
inline std::string getTxt(const std::shared_ptr<TTxtFile>& table, int n) { return getTxt(table.get(), n); }

// A screen's own texts: each field gets its line of the one table at `path`
// (read once, "#LANG#" replaced), as getTxt gives it.
struct TxtField {
  std::string& field;
  int line;
};
void loadTxtFields(const std::string& path, std::initializer_list<TxtField> fields);
// The text that a reference "[" path "|" line "]" names.
std::string resolveTxtRef(const std::string& reference);
// The language code ("en") that replaces "#LANG#" in every path: text
// tables, GUI files, captions.
extern std::string lang;
// Every "#LANG#" replaced by the language code.
std::string withLang(const std::string& path);
