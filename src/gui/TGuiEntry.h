#pragma once
// The pieces a GUI description is read into: tokens, "name = value"
// entries and named "{ }" blocks of entries.

#include <memory>
#include <string>
#include <vector>

struct TGuiTOken {
  int line = 0;     // line on which the token ended, first line 1
  std::string txt;  // trimmed
};

class TGuiEntry {
 public:
  virtual ~TGuiEntry() = default;
  virtual bool isBlock() const { return false; }
  std::string name;   // upper-cased
  std::string value;  // as written
};
using TGuiEntryPtr = std::shared_ptr<TGuiEntry>;
using TGuiEntryList = std::vector<TGuiEntryPtr>;

class TGuiBlock : public TGuiEntry {
 public:
  bool isBlock() const override { return true; }
  TGuiEntryList entrys;  // in file order
};
