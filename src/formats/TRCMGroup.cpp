/*
 * Writes, prints, searches and edits one group of the configuration tree. save and showGroup
 * recurse through the subgroups with one more tab per level, entries before subgroups. Lookups
 * take the first case-insensitive match, and the set methods update a found entry or append a new
 * one through _addEntry.
 */
#include "formats/TRCMGroup.h"

#include <cstdio>

#include "util/Log.h"
#include "util/Text.h"

std::string TRCMGroup::save(const std::string& indent) {
  // Every group gets its braces, a nameless one too: without them its
  // entries would be read as its parent's.
  std::string name = cleanConfigName(_id);
  // When cleanConfigName changes the name, the repair is counted and logged, and the cleaned name
  // is the one written.
  if (name != _id) countConfigWriterRepair();
  if (name != _id)
    logs::errorLinef("Configuration group '%s' holds characters the file cannot keep; they are written replaced",
                     name.c_str());
  std::string out = indent + name + " {\n";
  // An empty group still gets a blank line between its braces.
  if (_listaWpisow.empty()) out += "\n";
  for (auto& e : _listaWpisow) out += indent + "\t" + e->toTxt() + "\n";
  for (auto& g : _listaGrup) out += g->save(indent + "\t");
  out += indent + "}\n\n";
  return out;
}

void TRCMGroup::showGroup(const std::string& indent) {
  logs::linef("%s%s{", indent.c_str(), _id.c_str());
  if (_listaWpisow.empty()) logs::line("");
  for (auto& e : _listaWpisow) logs::linef("%s\t%s", indent.c_str(), e->toTxt().c_str());
  for (auto& g : _listaGrup) g->showGroup(indent + "\t");
  logs::linef("%s}", indent.c_str());
}

TRCMGroup* TRCMGroup::getGroup(const std::string& name) const {
  for (const auto& g : _listaGrup)
    if (sameNoCase(g->_id, name)) return g.get();
  return nullptr;
}

TRCMEntry* TRCMGroup::getEntry(const std::string& name) const {
  for (const auto& e : _listaWpisow)
    if (sameNoCase(e->_id, name)) return e.get();
  return nullptr;
}

void TRCMGroup::setStringEntry(const std::string& name, const std::string& text, int index) {
  if (TRCMEntry* e = getEntry(name)) {
    e->setValue(text, index);
    return;
  }
  _addEntry(name, text, index)->_type = TYPE_STRING;
}

void TRCMGroup::setFloatEntry(const std::string& name, float value, int index) {
  char buf[64];
  // "%#.9g" keeps the decimal point and trailing zeros, so 1.0f is written as 1.00000000; its
  // leading digit makes parseEntryLine read it back as a number.
  std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(value));
  if (TRCMEntry* e = getEntry(name)) {
    // An existing entry keeps its type, so a string entry set this way holds the digits as a
    // string.
    e->setValue(buf, index);
    return;
  }
  _addEntry(name, buf, index)->_type = TYPE_NUMBER;
}

TRCMEntry* TRCMGroup::_addEntry(const std::string& name, const std::string& text, int index) {
  auto e = std::make_unique<TRCMEntry>();
  e->_id = name;
  e->setValue(text, index);
  // An entry always holds at least one value, whatever index it was given.
  if (e->_value.empty()) e->_value.push_back("");
  _listaWpisow.push_back(std::move(e));
  return _listaWpisow.back().get();
}
