#pragma once
// A named group of a configuration file: its entries, then its subgroups.

#include <memory>
#include <string>
#include <vector>

#include "formats/TRCMEntry.h"

class TRCMGroup {
 public:
  virtual ~TRCMGroup() = default;

  std::string _id;
  int _pos = 0;  // after reading: just past this group's "}" in its text
  std::vector<std::unique_ptr<TRCMGroup>> _listaGrup;
  std::vector<std::unique_ptr<TRCMEntry>> _listaWpisow;

  // The group's text at the given indent (a string of tabs).
  virtual std::string save(const std::string& indent);
  // Prints the group to standard output.
  virtual void showGroup(const std::string& indent);
  // First subgroup / entry whose name matches without regard to case.
  virtual TRCMGroup* getGroup(const std::string& name) const;
  virtual TRCMEntry* getEntry(const std::string& name) const;
  // An existing entry keeps its type; a new one is a string entry.
  virtual void setStringEntry(const std::string& name, const std::string& text, int index);
  // The number is stored as text with nine significant digits; a new entry
  // is a number entry.
  virtual void setFloatEntry(const std::string& name, float value, int index);
  virtual TRCMEntry* _addEntry(const std::string& name, const std::string& text, int index);
};
