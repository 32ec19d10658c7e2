/*
 * Parses the game's brace-grouped configuration text into a tree of TRCMGroup nodes with TRCMEntry
 * leaves, and reads and writes values in that tree by "::" key paths. Load or LoadFromText first
 * pads the text. It then checks that braces outside quotes pair up, and only after that lets
 * readAll build a fresh root named MAINGROUP through recursive readRange calls. A failure leaves
 * the earlier root in place. Getters walk existing groups and return "" or 0 when a step is
 * missing, while setters create missing groups through getGroupSet. saveToText writes the root's
 * subgroups back through TRCMGroup::save.
 */
#include "formats/TRCMFile.h"

#include <cstdio>

#include "platform/Files.h"
#include "util/Log.h"
#include "util/Math.h"
#include "util/Text.h"

namespace {

// Groups nested deeper than this are a damaged file, not a real one.
constexpr int kMaxDepth = 1000;

// Thrown by readRange past kMaxDepth and caught only in LoadFromText, so the partial tree unwinds
// and the old root stays.
struct TooDeep {};

// Pieces of text between separators; one empty piece at the end is dropped.
std::vector<std::string> splitDroppingLast(const std::string& text, const std::string& sep) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(sep, from);
    if (at == std::string::npos) {
      pieces.push_back(text.substr(from));
      break;
    }
    pieces.push_back(text.substr(from, at - from));
    from = at + sep.size();
  }
  // Example: "a::b::" splits into "a", "b" and "", and the empty last piece is dropped; an empty
  // text gives one empty piece that is dropped too, so the result can be empty.
  if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  return pieces;
}

// Value pieces split at commas outside double quotes (the quotes stay).
std::vector<std::string> splitValues(const std::string& text) {
  std::vector<std::string> pieces;
  std::string current;
  bool quoted = false;
  for (char c : text) {
    // The quote toggles before the comma test, so a comma between quotes stays in its piece: '
    // "x,y", 2' splits into ' "x,y"' and ' 2'.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      pieces.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  pieces.push_back(current);
  // A trailing comma, or an empty text, leaves an empty last piece that is dropped; parseEntryLine
  // then supplies the single empty value.
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

}  // namespace

TRCMEntry parseEntryLine(const std::string& line) {
  TRCMEntry entry;
  // Only the first two pieces at "=" are used, the name before the first "=" and the text up to
  // any second one; a line without "=" gets an empty value text.
  const auto parts = splitDroppingLast(line, "=");
  entry._id = parts.empty() ? "" : configTrim(parts[0]);
  const std::string valueText = parts.size() > 1 ? parts[1] : "";

  const std::string trimmed = configTrim(valueText);
  // The type comes from the first character of the trimmed value alone: "-2, 5" makes a number
  // entry, while a quoted text or an empty value makes a string entry.
  const bool number = !trimmed.empty() && ((trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '-');
  entry._type = number ? TYPE_NUMBER : TYPE_STRING;

  for (const auto& piece : splitValues(valueText)) {
    if (number) {
      // Number pieces are kept as written, leading blanks included; getFloat reads them through
      // readFloatPrefix.
      entry._value.push_back(piece);
    } else {
      // A string piece is a blank, a quote, the text and a quote.
      const std::size_t n = codePointCount(piece);
      // Example: ' "abc"' has 6 code points, and the slice from 2 of length 3 is abc; a piece
      // shorter than 4 code points, such as ' ""', gives an empty value.
      entry._value.push_back(n < 4 ? "" : codepointSlice(piece, 2, n - 3));
    }
  }
  // An entry always has at least one value, so index 0 is always in range for getString and
  // getFloat.
  if (entry._value.empty()) entry._value.push_back("");
  return entry;
}

// Every file starts with an empty root, so getGroupSet and the setters have a group to start from
// before or without any load.
TRCMFile::TRCMFile() : _grupa(std::make_unique<TRCMGroup>()) {}

std::unique_ptr<TRCMFile> createRCMFile() { return std::make_unique<TRCMFile>(); }

std::unique_ptr<TRCMFile> loadRCMFile(const std::string& path) {
  auto f = std::make_unique<TRCMFile>();
  f->Load(path);
  return f;
}

std::string TRCMFile::saveToText() {
  std::string out;
  // Only the root's subgroups are written, each at no indent; entries set on the root itself
  // through a one-piece key path do not reach the text.
  for (auto& g : _grupa->_listaGrup) out += g->save("");
  return out;
}

bool TRCMFile::save(const std::string& path) { return platform::writeText(path, saveToText()); }

int TRCMFile::Load(const std::string& path) {
  _path = path;
  // Both paths are set before the existence check, so later diagnostics such as checkGroups' can
  // name the file.
  _realPath = platform::absolutePath(path);
  if (platform::fileType(path) == platform::FileType::None) {
    errorMsg("Nie znaleziono pliku : " + path);
    return 0;
  }
  auto text = platform::readText(path);
  if (!text) {
    errorMsg("cannot read the file : " + path);
    return 0;
  }
  LoadFromText(*text);
  return 0;
}

void TRCMFile::LoadFromText(const std::string& text) {
  _txt = text;
  // Empty text returns without a diagnostic and leaves the current root as it is.
  if (_txt.empty()) return;
  checkTxt();
  if (!checkGroups()) return;
  try {
    // The root is replaced only once readAll returns, so a TooDeep throw keeps the previous root.
    _grupa = readAll(_txt, "MAINGROUP");
  } catch (const TooDeep&) {
    errorMsg("groups nested more than " + std::to_string(kMaxDepth) + " deep in " +
             (_path.empty() ? std::string("the text") : _path));
  }
}

void TRCMFile::checkTxt() {
  // A child group reads up to one character before its parent's end, so a text whose very last
  // character is the closing "}" would leave that brace outside its group's range; the added
  // newline puts it inside.
  if (!_txt.empty() && _txt.back() == '}') _txt += "\n";
}

bool TRCMFile::checkGroups() {
  int open = 0, close = 0;
  bool quoted = false;
  for (char c : _txt) {
    // Newlines do not end a quoted stretch, which matches how readRange keeps quoted braces as
    // text. Example: "a {\n b {\n}" counts 2 against 1, and nothing is read.
    if (quoted) {
      if (c == '"') quoted = false;
    } else if (c == '{') {
      ++open;
    } else if (c == '}') {
      ++close;
    } else if (c == '"') {
      quoted = true;
    }
  }
  if (open == close) return true;
  errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(open) + " \"}\" - " + std::to_string(close));
  // The count alone does not tell a player which of the game's files is
  // damaged (on the error stream: the reader's own lines stay as they are).
  if (!_path.empty()) {
    logs::errorLinef("%s: its braces do not pair, nothing of it is read", _path.c_str());
  }
  return false;
}

std::unique_ptr<TRCMGroup> TRCMFile::readAll(const std::string& text, const std::string& name) {
  // The whole text is one range at depth 0; its groups become the root's subgroups, and any
  // entries outside braces become the root's own entries.
  return readRange(text, 0, text.size(), name, 0);
}

std::unique_ptr<TRCMGroup> TRCMFile::readRange(const std::string& text, std::size_t begin, std::size_t end,
                                               const std::string& name, int depth) {
  // Each "{" adds one level; past kMaxDepth the throw unwinds every level at once.
  if (depth > kMaxDepth) throw TooDeep{};
  auto group = std::make_unique<TRCMGroup>();
  group->_id = name;
  // nameBuf collects the text since the last finished entry or group, so a group's name is the
  // trimmed text before its "{".
  std::string nameBuf, entryBuf;
  bool equals = false;
  // Braces between double quotes are text, exactly as the brace check
  // counts them; reading and checking agree, so every group that is opened
  // is closed and no text is read twice.
  bool quoted = false;
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') quoted = false;
      if (c == '\n' && equals) {
        group->_listaWpisow.push_back(readEntry(myTrim(entryBuf)));
        nameBuf.clear();
        entryBuf.clear();
        equals = false;
        continue;
      }
      if (c == '\n') continue;
      if (c == '=') equals = true;
      nameBuf += c;
      entryBuf += c;
      continue;
    }
    switch (c) {
      case '{': {
        // The child sees the rest of this group's text but its last character.
        const std::size_t childEnd = end > i + 1 ? end - 1 : i + 1;
        auto child = readRange(text, i + 1, childEnd, myTrim(nameBuf), depth + 1);
        // A child that ran out of text without its "}" took all of it.
        const std::size_t used = child->_pos > 0 ? static_cast<std::size_t>(child->_pos) : childEnd - (i + 1);
        i += used;
        group->_listaGrup.push_back(std::move(child));
        nameBuf.clear();
        break;
      }
      case '}':
        // _pos counts the characters this group used, its "}" included; the parent adds it to its
        // own index.
        group->_pos = static_cast<int>(i - begin + 1);
        return group;
      case '\n':
        // Text without "=" stays and is glued to the next name or entry.
        if (equals) {
          group->_listaWpisow.push_back(readEntry(myTrim(entryBuf)));
          nameBuf.clear();
          entryBuf.clear();
          equals = false;
        }
        break;
      case '"':
        quoted = true;
        nameBuf += c;
        entryBuf += c;
        break;
      case '=':
        equals = true;
        [[fallthrough]];
      default:
        nameBuf += c;
        entryBuf += c;
        break;
    }
  }
  // Reaching the end without a "}" leaves _pos at 0; for the root this is the normal way to
  // finish.
  return group;
}

std::string TRCMFile::myTrim(const std::string& text) const { return configTrim(text); }

std::unique_ptr<TRCMEntry> TRCMFile::readEntry(const std::string& line) {
  return std::make_unique<TRCMEntry>(parseEntryLine(line));
}

std::vector<std::string> TRCMFile::splitKeyPath(const std::string& keyPath) {
  auto pieces = splitDroppingLast(keyPath, "::");
  if (pieces.empty()) pieces.push_back("");
  return pieces;
}

TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& pieces) {
  TRCMGroup* g = _grupa.get();
  // All pieces but the last are group names, and the last names the entry: "a::b::c" walks a and
  // then b, while a one-piece path stays on the root. A missing group stops the walk with null.
  for (std::size_t i = 0; i + 1 < pieces.size() && g; ++i) g = g->getGroup(pieces[i]);
  return g;
}

TRCMGroup* TRCMFile::getGroupSet(const std::vector<std::string>& pieces) {
  TRCMGroup* g = _grupa.get();
  // Missing groups are appended under the given name, so the setters always get a group: "x::y" on
  // an empty file creates group x and then sets y in it.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    TRCMGroup* next = g->getGroup(pieces[i]);
    if (!next) {
      auto created = std::make_unique<TRCMGroup>();
      created->_id = pieces[i];
      next = created.get();
      g->_listaGrup.push_back(std::move(created));
    }
    g = next;
  }
  return g;
}

void TRCMFile::setString(const std::string& keyPath, const std::string& text, int index) {
  const auto pieces = splitKeyPath(keyPath);
  getGroupSet(pieces)->setStringEntry(pieces.back(), text, index);
}

void TRCMFile::setFloat(const std::string& keyPath, float value, int index) {
  const auto pieces = splitKeyPath(keyPath);
  getGroupSet(pieces)->setFloatEntry(pieces.back(), value, index);
}

std::string TRCMFile::getString(const std::string& keyPath, int index) {
  const auto pieces = splitKeyPath(keyPath);
  TRCMGroup* g = getGroup(pieces);
  if (!g) return "";
  TRCMEntry* e = g->getEntry(pieces.back());
  // A negative or too large index gives "" and does not grow the list; only the setters add
  // values.
  if (!e || index < 0 || static_cast<std::size_t>(index) >= e->_value.size()) return "";
  return e->_value[static_cast<std::size_t>(index)];
}

float TRCMFile::getFloat(const std::string& keyPath, int index, int dump) {
  const auto pieces = splitKeyPath(keyPath);
  TRCMGroup* g = getGroup(pieces);
  // A nonzero dump prints the found group before the entry lookup.
  if (dump != 0 && g) g->showGroup("");
  if (!g) return 0.0f;
  TRCMEntry* e = g->getEntry(pieces.back());
  if (!e || index < 0 || static_cast<std::size_t>(index) >= e->_value.size()) return 0.0f;
  return readFloatPrefix(e->_value[static_cast<std::size_t>(index)]);
}

int TRCMFile::getInt(const std::string& keyPath, int index) { return Int(getFloat(keyPath, index, 0)); }

int TRCMFile::getCount(const std::string& keyPath, int most) {
  const int n = getInt(keyPath);
  // Negative counts become 0. Example: with most 50, a stored 80 logs one line and returns 50.
  if (n <= most) return n < 0 ? 0 : n;
  logs::linef("%s: %s = %d is more than %d; only %d are read", _path.empty() ? "(text)" : _path.c_str(),
              keyPath.c_str(), n, most, most);
  std::fflush(stdout);
  return most;
}

void TRCMFile::printAll() { _grupa->showGroup(""); }

void TRCMFile::errorMsg(const std::string& text) { logs::linef("Napotkano problem : %s", text.c_str()); }
