/*
 * Checks a game's resource folder against what the game's code opens and reads, collecting each
 * fault as a "file: what" line. run clears the list, stops after one problem when the root is not
 * a folder, and otherwise calls the checks in a fixed order. Most checks skip an absent data file,
 * because checkRequiredFiles has already reported it. Data files are loaded with the game's own
 * readers inside a LogCapture, so their complaints turn into problems. Text tables are cached per
 * resolved path in tables_, and the chip ids found by checkChips feed the level checks. The return
 * value is the number of problems.
 */
#include "formats/ResourceValidator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <sstream>

#include "formats/ResourceLists.h"
#include "formats/TRCMEntry.h"
#include "formats/TRCMFile.h"
#include "formats/TRCMGroup.h"
#include "formats/TTxtFile.h"
#include "gui/PictureFile.h"
#include "gui/TGui.h"
#include "gui/TImgTexture.h"
#include "gui/TextLayout.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SoundFile.h"
#include "util/Log.h"
#include "util/Text.h"
#include "util/Utf8.h"

namespace {

using namespace resource_lists;

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lowerCase(std::string text) {
  // Casting to unsigned char keeps bytes above 127 valid input for std::tolower.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Lines of diagnostic output, without blank ones.
std::vector<std::string> outputLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Blank lines are skipped, so an empty capture produces no problem.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// "a/b/../c" as "a/c", so messages name files the way they lie in the folder.
std::string normalPath(const std::string& path) {
  std::vector<std::string> parts;
  for (const std::string& piece : SplitString(path, "/")) {
    // ".." drops the piece before it, but is kept when nothing precedes it or the previous piece
    // is also "..". Thus "a/b/../c" gives "a/c" and "../x" stays "../x"; empty and "." pieces
    // vanish, so "a//./b" gives "a/b" and a leading "/" is lost.
    if (piece == "..") {
      if (!parts.empty() && parts.back() != "..")
        parts.pop_back();
      else
        parts.push_back(piece);
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(piece);
    }
  }
  std::string out;
  for (const std::string& piece : parts) out += (out.empty() ? "" : "/") + piece;
  return out;
}

int toInt(const std::string& text) { return readIntPrefix(text); }

// Accepts spaces, an optional sign, at least one digit, an optional "." followed only by zeros,
// and trailing spaces. So " -12 " and "3.00" pass, while "3.5" stops at the 5 and "-" and ".0"
// fail for want of a digit before the point.
bool isInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] == '0') ++i;  // "3.0" is a whole number, "3.5" is not
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return digits > 0 && i == text.size();
}

std::vector<std::string> splitSpaces(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  // Splits on any run of whitespace and yields no empty parts; an empty string gives an empty
  // vector.
  for (std::string p; in >> p;) parts.push_back(p);
  return parts;
}

// Sub-picture names of an atlas list (a count, then name, x, y, w, h each).
std::set<std::string> atlasNames(const std::string& text) {
  std::vector<std::string> lines = SplitLines(text);
  for (auto& l : lines) l = trimControls(l);
  std::set<std::string> names;
  for (std::size_t k = 1; k + 4 < lines.size(); k += 5) names.insert(upperCase(lines[k]));
  return names;
}

}  // namespace

TRCMEntry* FindRCMEntry(TRCMFile& file, const std::string& keyPath) {
  const auto pieces = TRCMFile::splitKeyPath(keyPath);
  // An empty key path finds nothing; otherwise the last piece is looked up as an entry in the
  // group found for the pieces.
  if (pieces.empty()) return nullptr;
  TRCMGroup* g = file.getGroup(pieces);
  return g ? g->getEntry(pieces.back()) : nullptr;
}

ResourceValidator::ResourceValidator(std::string folder) : root_(std::move(folder)) {
  // A single trailing '/' is added, so "res" and "res/" give the same root.
  if (!root_.empty() && root_.back() != '/') root_ += '/';
}

int ResourceValidator::run() {
  problems_.clear();
  // Without a folder no other check can run, so the report holds exactly this one problem.
  if (platform::fileType(root_) != platform::FileType::Folder) {
    problem(root_, "is not a folder");
    return static_cast<int>(problems_.size());
  }
  checkRequiredFiles();
  checkPictures();
  checkFont();
  checkTitle();
  checkTextTables();
  // checkChips runs before checkLevels and fills chipIds_, which the level checks test chip kinds
  // against.
  checkChips();
  checkLevels();
  checkLevelList();
  checkPowerUps();
  checkSounds();
  checkStories();
  checkTips();
  checkGuiFiles();
  return static_cast<int>(problems_.size());
}

void ResourceValidator::problem(const std::string& file, const std::string& what) {
  // Every message has the form "file: what", the file being the one at fault or the one whose
  // entry is wrong.
  problems_.push_back(file + ": " + what);
}

bool ResourceValidator::isFile(const std::string& rel) const {
  return platform::fileType(full(rel)) == platform::FileType::File;
}

// With no referring file, the missing file is reported under its own name; otherwise the file that
// names it is blamed. The result lets callers go on to open the file only when it exists.
bool ResourceValidator::requireFile(const std::string& from, const std::string& rel, const std::string& what) {
  if (isFile(rel)) return true;
  if (from.empty())
    problem(rel, "missing (" + what + ")");
  else
    problem(from, what + " \"" + rel + "\" does not exist");
  return false;
}

std::unique_ptr<TRCMFile> ResourceValidator::loadData(const std::string& rel) {
  logs::LogCapture capture;
  // Every non-empty line the loader logs becomes a problem against rel, and the loaded file is
  // returned even when there were complaints.
  auto file = loadRCMFile(full(rel));
  for (const std::string& line : outputLines(capture.take())) problem(rel, line);
  return file;
}

std::shared_ptr<TTxtFile> ResourceValidator::table(const std::string& rel) {
  const std::string real = withLang(rel);
  // The cache is keyed by the path after withLang, and a missing table is cached as null, so each
  // table is looked for and loaded at most once per validator.
  auto found = tables_.find(real);
  if (found != tables_.end()) return found->second;
  std::shared_ptr<TTxtFile> t;
  if (isFile(real)) {
    // The loader's log output is captured and not reported; absent lines are reported by
    // requireTextLine instead.
    logs::LogCapture capture;
    t = loadTxtFile(full(real));
  }
  tables_[real] = t;
  return t;
}

void ResourceValidator::requireTextLine(const std::string& from, const std::string& tableRel, int line) {
  auto t = table(tableRel);
  const std::string real = withLang(tableRel);
  if (!t) {
    problem(from, "text table \"" + real + "\" does not exist");
  } else if (line < 1 || line > t->lines()) {
    problem(from, "line " + std::to_string(line) + " of \"" + real + "\" does not exist (it has " +
                      std::to_string(t->lines()) + " lines)");
  }
}

// ---------------------------------------------------------------------------
// Whole-folder checks

void ResourceValidator::checkRequiredFiles() {
  for (const RequiredFile& r : kRequiredFiles) {
    // For an empty anchor, *r.anchor is '\0', so the entry is never skipped.
    if (*r.anchor && platform::fileType(full(r.anchor)) == platform::FileType::None) continue;
    requireFile("", r.path, *r.anchor ? std::string("needed once ") + r.anchor + " exists" : "the game opens it");
  }
}

void ResourceValidator::checkPictures() {
  for (const std::string& rel : platform::listFiles(root_)) {
    const std::string lower = lowerCase(rel);
    // The extension is compared in lower case, so ".PNG" and ".Jpeg" files are checked too.
    if (!endsWith(lower, ".png") && !endsWith(lower, ".jpg") && !endsWith(lower, ".jpeg")) continue;
    auto pixels = ReadPicture(full(rel));
    if (!pixels) {
      problem(rel, "cannot be decoded as a PNG or JPEG picture");
      continue;
    }
    for (const PictureSize& size : kPictureSizes) {
      // A picture may meet more than one entry, and each failed entry adds its own problem.
      if (rel != size.path) continue;
      const bool fits = size.exact ? pixels->width == size.width && pixels->height == size.height
                                   : pixels->width >= size.width && pixels->height >= size.height;
      if (!fits)
        problem(rel, "is " + std::to_string(pixels->width) + " x " + std::to_string(pixels->height) + "; " + size.why);
    }
  }
}

void ResourceValidator::checkFont() {
  const std::string rel = "gfx/fonts/font1.ttf";
  auto bytes = platform::readBytes(full(rel));
  if (!bytes) return;  // reported as missing
  // TrueType (00 01 00 00 or "true") or OpenType ("OTTO"), which FreeType reads alike.
  const std::string head(bytes->begin(), bytes->begin() + std::min<std::size_t>(4, bytes->size()));
  // A missing font returns earlier and is reported as missing; this test only looks at the first
  // four bytes.
  if (head != std::string("\0\1\0\0", 4) && head != "true" && head != "OTTO") problem(rel, "is not a TrueType font");
}

void ResourceValidator::checkTitle() {
  const std::string rel = "txt/" + lang + "/name.txt";
  auto t = table(rel);
  // An absent table raises nothing here, since checkRequiredFiles reports it as missing.
  if (t && (t->lines() < 1 || t->txt[0].empty())) problem(rel, "the window title (line 1) is empty");
}

void ResourceValidator::checkTextTables() {
  for (const RequiredLines& r : kRequiredLines) {
    // A table whose anchor is absent is neither loaded nor counted.
    if (platform::fileType(full(r.anchor)) == platform::FileType::None) continue;
    const std::string real = withLang(r.table);
    auto t = table(real);
    if (!t) continue;  // reported as a missing file
    if (t->lines() < r.lines)
      problem(real, "has " + std::to_string(t->lines()) + " lines; " + r.anchor + " reads up to line " +
                        std::to_string(r.lines));
  }
}

// ---------------------------------------------------------------------------
// Data files

void ResourceValidator::readChipIds() {
  // Fills chipIds_ at most once. When checkChips has already run on an existing file, chipsRead_
  // is set and this returns at once. Its own load messages are dropped, because checkChips is the
  // one that reports them.
  if (chipsRead_) return;
  chipsRead_ = true;
  if (!isFile("data/chips.txt")) return;
  logs::LogCapture quiet;
  auto file = loadRCMFile(full("data/chips.txt"));
  const int n = file->getInt("chips::i");
  for (int k = 1; k <= n; ++k) chipIds_.insert(file->getInt("chips::chip" + std::to_string(k) + "::id"));
}

void ResourceValidator::checkChips() {
  const std::string rel = "data/chips.txt";
  if (!isFile(rel)) return;
  chipsRead_ = true;
  chipIds_.clear();
  auto file = loadData(rel);
  const int n = file->getInt("chips::i");
  // An out-of-range count is reported, but the entries are still checked up to the lesser of n and
  // 20.
  if (n < 1 || n > 20) problem(rel, "chips::i is " + std::to_string(n) + "; the catalogue holds 1 to 20 kinds");
  std::set<int> ordinary;
  for (int k = 1; k <= std::min(n, 20); ++k) {
    const std::string key = "chips::chip" + std::to_string(k);
    TRCMEntry* id = FindRCMEntry(*file, key + "::id");
    // "4.0" is accepted as id 4, whereas "4.5" or a missing id skips the entry's other checks.
    if (!id || id->_value.empty() || !isInteger(id->_value[0])) {
      problem(rel, key + "::id is missing or not a whole number");
      continue;
    }
    const int value = toInt(id->_value[0]);
    if (value <= 0) problem(rel, key + "::id is " + std::to_string(value) + "; ids start at 1");
    // insert returns false for an id already seen, which marks a duplicate.
    if (!chipIds_.insert(value).second) problem(rel, key + "::id " + std::to_string(value) + " is used twice");
    // Only ids 1 to 100 count as ordinary kinds for the numbering test; 101, the bomb, and higher
    // ids are left out.
    if (value > 0 && value <= 100) ordinary.insert(value);
    const std::string gfx = file->getString(key + "::gfx");
    if (gfx.empty())
      problem(rel, key + "::gfx is missing");
    else
      requireFile(rel, gfx, key + "::gfx");
    TRCMEntry* rgb = FindRCMEntry(*file, key + "::rgb");
    if (!rgb || rgb->_value.size() < 3) {
      problem(rel, key + "::rgb needs three numbers");
    } else {
      // Every value is range-checked, including any beyond the third.
      for (const std::string& v : rgb->_value)
        if (readFloatPrefix(v) < 0 || readFloatPrefix(v) > 255)
          problem(rel, key + "::rgb value " + v + " is not 0..255");
    }
  }
  // Five in a row and the power-ups turn chips into the bomb, kind 101.
  if (n >= 1 && !chipIds_.count(101)) problem(rel, "has no bomb chip (id 101), which big matches create");
  // The level browser draws kind k with the k-th picture, so ordinary kinds
  // must be numbered 1, 2, 3 ... in catalogue order.
  int expected = 1;
  // The set is walked in ascending order: {1, 2, 4} reports 3 missing, and {2, 3} reports 1. Only
  // the first gap is reported.
  for (int id : ordinary) {
    if (id != expected) {
      problem(rel, "ordinary chip ids must run 1, 2, 3 ... without gaps; " + std::to_string(expected) + " is missing");
      break;
    }
    ++expected;
  }
}

void ResourceValidator::checkLevels() {
  readChipIds();
  for (const std::string& rel : platform::listFiles(full("data/levels"))) {
    // Only the part after the last '/' is tested, so level files in subfolders of data/levels are
    // checked too.
    const std::string name = rel.substr(rel.find_last_of('/') + 1);
    if (name.rfind("level-", 0) == 0 && endsWith(name, ".txt")) checkLevelFile("data/levels/" + rel);
  }
}

void ResourceValidator::checkLevelFile(const std::string& rel) {
  auto file = loadData(rel);
  TRCMEntry* size = FindRCMEntry(*file, "level::data::size");
  // Without a size, neither the rows nor the columns can be checked, so the file is left.
  if (!size || size->_value.size() < 2) {
    problem(rel, "level::data::size needs rows and columns");
    return;
  }
  const int rows = toInt(size->_value[0]);
  const int cols = toInt(size->_value[1]);
  // The size must lie between 1 and 50 in both directions.
  if (rows < 1 || cols < 1 || rows > 50 || cols > 50) {
    problem(rel, "level::data::size " + std::to_string(rows) + " x " + std::to_string(cols) + " is not a board");
    return;
  }

  // Available kinds and their goals.
  const std::vector<std::string> available = splitSpaces(file->getString("level::data::availableChips"));
  const std::vector<std::string> goals = splitSpaces(file->getString("level::data::toCollect"));
  // An available kind must be a whole number that appears in the chip catalogue.
  if (available.empty()) problem(rel, "level::data::availableChips lists no chip kind");
  for (const std::string& id : available)
    if (!isInteger(id) || !chipIds_.count(toInt(id)))
      problem(rel, "level::data::availableChips: " + id + " is not in the chip catalogue");
  if (goals.size() > available.size())
    problem(rel, "level::data::toCollect has more goals than there are available kinds");
  for (const std::string& g : goals)
    if (!isInteger(g) || toInt(g) < 0) problem(rel, "level::data::toCollect: " + g + " is not a count");

  // The board: every row complete, kinds known, nothing lying in a hole.
  const bool chained = file->getFloat("level::chains::isChain") != 0;
  for (int r = 0; r < rows; ++r) {
    const std::string row = "row" + std::to_string(r);
    TRCMEntry* tiles = FindRCMEntry(*file, "level::tile::" + row);
    TRCMEntry* chips = FindRCMEntry(*file, "level::chips::" + row);
    TRCMEntry* chains = chained ? FindRCMEntry(*file, "level::chains::" + row) : nullptr;
    const auto count = static_cast<std::size_t>(cols);
    // A tile row of the wrong length is skipped whole, because every cell check needs the cell's
    // tile kind.
    if (!tiles || tiles->_value.size() != count) {
      problem(rel, "level::tile::" + row + " must hold " + std::to_string(cols) + " values");
      continue;
    }
    if (!chips || chips->_value.size() != count)
      problem(rel, "level::chips::" + row + " must hold " + std::to_string(cols) + " values");
    if (chained && (!chains || chains->_value.size() != count))
      problem(rel, "level::chains::" + row + " must hold " + std::to_string(cols) + " values");
    for (int c = 0; c < cols; ++c) {
      const auto i = static_cast<std::size_t>(c);
      const std::string cell = " (row " + std::to_string(r) + ", column " + std::to_string(c) + ")";
      // Kind 0 is a hole, which may hold neither a chip nor a chain.
      const int kind = toInt(tiles->_value[i]);
      if (kind < 0 || kind > 2) problem(rel, "tile kind " + tiles->_value[i] + " is not 0, 1 or 2" + cell);
      // A short or missing chip row was reported above; the index test keeps the loop from reading
      // past its end.
      if (chips && i < chips->_value.size()) {
        const int chip = toInt(chips->_value[i]);
        if (kind == 0 && chip != 0) problem(rel, "a hole holds chip " + std::to_string(chip) + cell);
        // Chip 0 means an empty cell and needs no catalogue entry.
        if (chip != 0 && !chipIds_.count(chip))
          problem(rel, "chip " + std::to_string(chip) + " is not in the chip catalogue" + cell);
      }
      if (chains && i < chains->_value.size() && kind == 0 && toInt(chains->_value[i]) != 0)
        problem(rel, "a hole carries a chain" + cell);
    }
  }

  // New chips enter each run of tiles in a column at its top tile, but the
  // game makes no such entry on a board of one row: its cells are never
  // refilled, and once it has no moves it stays empty.
  if (rows == 1) {
    // On a one-row board, every non-hole cell is reported, one problem per column.
    TRCMEntry* tiles = FindRCMEntry(*file, "level::tile::row0");
    for (std::size_t c = 0; tiles && c < tiles->_value.size() && c < static_cast<std::size_t>(cols); ++c)
      if (toInt(tiles->_value[c]) != 0)
        problem(rel,
                "column " + std::to_string(c) + " has tiles but no creator: no new chip can enter a board of one row");
  }
}

namespace {

// The box of a picture's solid pixels, placed with its handle on (x, y).
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool empty() const { return right <= left || bottom <= top; }
  // An empty box overlaps nothing; boxes that only touch, as when one's right equals the other's
  // left, do not overlap.
  bool overlaps(const Box& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

std::optional<Box> solidBox(const std::string& path) {
  auto pixels = ReadPicture(path);
  if (!pixels) return std::nullopt;
  // The box starts inverted (left at the width, right at 0), so a fully transparent picture stays
  // empty. A 10 x 10 picture whose only solid pixel is (2, 3) gives left 2, top 3, right 3, bottom
  // 4.
  Box box{pixels->width, pixels->height, 0, 0};
  for (int y = 0; y < pixels->height; ++y)
    for (int x = 0; x < pixels->width; ++x)
      if (pixels->at(x, y)[3] != 0) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

}  // namespace

void ResourceValidator::checkLevelList() {
  const std::string rel = "data/levels.txt";
  if (!isFile(rel)) return;
  auto file = loadData(rel);
  const int n = file->getInt("levels::i");
  if (n < 1) problem(rel, "levels::i lists no level");

  // The map shows one marker per quest level, so the two lists must agree.
  int levelFiles = 0;
  // Only names directly in data/levels count here, whereas checkLevels also checks names in its
  // subfolders.
  for (const std::string& name : platform::listFiles(full("data/levels")))
    if (name.rfind("level-", 0) == 0 && endsWith(name, ".txt") && name.find('/') == std::string::npos) ++levelFiles;
  if (levelFiles != n)
    problem(rel, "levels::i is " + std::to_string(n) + " but data/levels holds " + std::to_string(levelFiles) +
                     " level files: the map needs one marker per level");

  // The markers as the map draws them (other markers' look), to find any
  // that touch one another or hide under the bottom panel.
  std::optional<Box> looks[2];
  const char* const kinds[2] = {"level", "stage"};
  for (int kind = 0; kind < 2; ++kind) {
    const std::string picture = std::string("gfx/gui/mapScreen/") + kinds[kind] + "Img0.png";
    if (isFile(picture)) looks[kind] = solidBox(full(picture));
  }
  // Level markers are placed by their picture's centre, and stage markers by the fixed point (10,
  // 29).
  const int handle[2][2] = {{-1, -1}, {10, 29}};  // -1: the picture's centre
  int panelTop = 768;
  // The panel lies against the bottom of the 768-pixel screen: a 100-pixel panel gives top 668,
  // and without the picture the limit is 768.
  if (auto panel = ReadPicture(full("gfx/gui/mapScreen/panel.png"))) panelTop = 768 - panel->height;

  std::vector<std::pair<int, Box>> placed;
  for (int k = 1; k <= n; ++k) {
    const std::string key = "levels::level" + std::to_string(k);
    TRCMEntry* e = FindRCMEntry(*file, key);
    if (!e || e->_value.size() < 3) {
      problem(rel, key + " needs a marker kind, x and y");
      continue;
    }
    const int kind = toInt(e->_value[0]);
    if (kind != 0 && kind != 1) problem(rel, key + ": marker kind " + e->_value[0] + " is not 0 (level) or 1 (stage)");
    const int x = toInt(e->_value[1]), y = toInt(e->_value[2]);
    if (x < 0 || x > 1024 || y < 0 || y > 768)
      problem(rel, key + ": marker (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the screen");
    requireFile(rel, "data/levels/level-" + std::to_string(k) + ".txt", key + " needs its level file");

    // Any marker kind other than 1, including an invalid one already reported, is drawn with the
    // level look.
    const int look = kind == 1 ? 1 : 0;
    if (!looks[look]) continue;
    // Read again only for its size; a look's box is set only when its picture was found.
    auto pixels = ReadPicture(full(std::string("gfx/gui/mapScreen/") + kinds[look] + "Img0.png"));
    const int hx = handle[look][0] < 0 ? pixels->width / 2 : handle[look][0];
    const int hy = handle[look][1] < 0 ? pixels->height / 2 : handle[look][1];
    Box box = *looks[look];
    // A stage at (200, 300) whose solid box is 0..40 by 0..60 moves by (190, 271), giving left
    // 190, right 230, top 271 and bottom 331.
    box.left += x - hx, box.right += x - hx, box.top += y - hy, box.bottom += y - hy;
    if (box.bottom > panelTop)
      problem(rel, key + ": marker (" + std::to_string(x) + ", " + std::to_string(y) + ") reaches under the panel (y " +
                       std::to_string(panelTop) + ")");
    // Each marker is tested only against earlier ones, so an overlapping pair is reported once,
    // under the later level.
    for (const auto& [other, otherBox] : placed)
      if (box.overlaps(otherBox)) problem(rel, key + " overlaps levels::level" + std::to_string(other) + " on the map");
    placed.push_back({k, box});
  }
}

void ResourceValidator::checkPowerUps() {
  const std::string rel = "data/PowerUpsData.txt";
  if (!isFile(rel)) return;
  auto file = loadData(rel);
  for (int k = 1; k <= 4; ++k) {
    // Four power-ups with three fields each gives twelve keys, and each must be a non-negative
    // whole number.
    for (const char* field : {"_ShowUpAtLevel", "_UnlockingCost", "_UseCost"}) {
      const std::string key = "powerUps::powerUp_" + std::to_string(k) + field;
      TRCMEntry* e = FindRCMEntry(*file, key);
      if (!e || e->_value.empty() || !isInteger(e->_value[0]))
        problem(rel, key + " is missing or not a whole number");
      else if (toInt(e->_value[0]) < 0)
        problem(rel, key + " is negative");
    }
  }
}

void ResourceValidator::checkSounds() {
  const std::string rel = "data/globalSnd.txt";
  if (!isFile(rel)) return;
  auto file = loadData(rel);
  std::set<std::string> ids;
  auto checkList = [&](const std::string& countKey, const std::string& item) {
    const int n = file->getInt("globalSnd::" + countKey);
    for (int i = 1; i <= n; ++i) {
      const std::string key = "globalSnd::" + item + std::to_string(i);
      const std::string id = file->getString(key + "::id");
      if (id.empty()) problem(rel, key + "::id is missing");
      // Ids are keyed by list and upper-cased id. The same id may thus stand once as music and
      // once as a sound, while ids differing only in case count as duplicates; a second empty id
      // is reported as both missing and duplicated.
      if (!ids.insert(item + ":" + upperCase(id)).second) problem(rel, key + "::id \"" + id + "\" is used twice");
      const std::string url = file->getString(key + "::url");
      if (url.empty()) {
        problem(rel, key + "::url is missing");
      } else if (requireFile(rel, url, key + "::url")) {
        platform::SoundFileInfo info;
        std::string error;
        if (!platform::readSoundInfo(full(url), info, error)) problem(url, "cannot be played: " + error);
      }
    }
  };
  checkList("musics", "music");
  checkList("sounds", "snd");
  for (const char* id : kSoundIds)
    if (!ids.count("snd:" + upperCase(id)))
      problem(rel, std::string("no sound with the id \"") + id + "\", which the game plays");
  for (const char* id : kMusicIds)
    if (!ids.count("music:" + upperCase(id)))
      problem(rel, std::string("no music with the id \"") + id + "\", which the game plays");
}

void ResourceValidator::checkStories() {
  // Every "data/story<n>.txt" that lies in the folder, whatever its number.
  for (const std::string& name : platform::listFiles(full("data"))) {
    // "story.txt" has 9 characters, so the length test demands at least one digit: "story12.txt"
    // passes, while "storyA.txt" and "story.txt" do not.
    if (name.rfind("story", 0) != 0 || !endsWith(name, ".txt") || name.size() <= 9 ||
        !std::all_of(name.begin() + 5, name.end() - 4, [](unsigned char c) { return std::isdigit(c); }))
      continue;
    const std::string rel = "data/" + name;
    auto file = loadData(rel);
    const std::string end = file->getString("story::atEnd");
    if (end != "MAPA" && end != "MAIN_GAME" && end != "CREDITS")
      problem(rel, "story::atEnd \"" + end + "\" is not MAPA, MAIN_GAME or CREDITS");
    const int k = file->getInt("story::i");
    if (k < 1) problem(rel, "story::i must be at least 1");
    for (int s = 1; s <= k; ++s) {
      const std::string key = "story::part" + std::to_string(s);
      const std::string img = file->getString(key + "::img");
      if (img.empty())
        problem(rel, key + "::img is missing");
      else
        requireFile(rel, img, key + "::img");
      // Each part's text number must be a line of the shared story table.
      requireTextLine(rel + " (" + key + "::txt)", "txt/#LANG#/story.txt", file->getInt(key + "::txt"));
    }
  }
}

void ResourceValidator::checkTips() {
  const std::string rel = "data/tips.txt";
  if (!isFile(rel)) return;
  auto file = loadData(rel);
  const std::string texts = "txt/#LANG#/tutorial.txt";
  const int n = file->getInt("tips::i");
  // The panel is drawn centred on (512, 410); what lies off it floats over
  // the screen behind.
  int panelLeft = 0, panelTop = 0, panelRight = 1024, panelBottom = 768;
  // A 600 x 400 panel gives the rectangle 212..812 by 210..610; without the picture, the whole
  // 1024 x 768 screen counts as the panel.
  if (auto panel = ReadPicture(full("gfx/gui/tutorial/panel.png"))) {
    panelLeft = 512 - panel->width / 2, panelRight = panelLeft + panel->width;
    panelTop = 410 - panel->height / 2, panelBottom = panelTop + panel->height;
  }
  // Right and bottom are exclusive: a picture exactly at panelRight is off the panel.
  auto onPanel = [&](int x, int y) { return x >= panelLeft && x < panelRight && y >= panelTop && y < panelBottom; };
  // The game screen asks for tips 1 to 7 and the map for tip 8.
  if (n < 8) problem(rel, "tips::i is " + std::to_string(n) + ", the game shows tips 1 to 8");
  for (int t = 1; t <= n; ++t) {
    const std::string key = "tips::tip" + std::to_string(t);
    requireTextLine(rel + " (" + key + "::title)", texts, file->getInt(key + "::title"));
    const int images = file->getInt(key + "::images");
    for (int k = 1; k <= images; ++k) {
      const std::string img = file->getString(key + "::img" + std::to_string(k));
      const std::string item = key + "::img" + std::to_string(k);
      if (img.empty())
        problem(rel, item + " is missing");
      else
        requireFile(rel, img, item);
      // A quoted path makes the reader take every value of the entry as
      // quoted text: unquoted numbers after it come out as nonsense.
      TRCMEntry* e = FindRCMEntry(*file, item);
      // The x and y values must be whole numbers for the position test to run.
      if (!e || e->_value.size() < 3 || !isInteger(e->_value[1]) || !isInteger(e->_value[2]))
        problem(rel, item + " needs a picture, x and y, written \"path\", \"x\", \"y\"");
      else if (!onPanel(toInt(e->_value[1]), toInt(e->_value[2])))
        problem(rel, item + ": position (" + std::to_string(toInt(e->_value[1])) + ", " +
                         std::to_string(toInt(e->_value[2])) + ") is off the tutorial's panel");
    }
    const int blocks = file->getInt(key + "::texts");
    for (int k = 1; k <= blocks; ++k) {
      const std::string item = key + "::txt" + std::to_string(k);
      TRCMEntry* e = FindRCMEntry(*file, item);
      // The width is required but not checked further.
      if (!e || e->_value.size() < 4) {
        problem(rel, item + " needs a line, x, y and a width");
        continue;
      }
      requireTextLine(rel + " (" + item + ")", texts, toInt(e->_value[0]));
      if (!onPanel(toInt(e->_value[1]), toInt(e->_value[2])))
        problem(rel, item + ": position (" + std::to_string(toInt(e->_value[1])) + ", " +
                         std::to_string(toInt(e->_value[2])) + ") is off the tutorial's panel");
    }
  }
}

// ---------------------------------------------------------------------------
// GUI description files

void ResourceValidator::checkGuiFiles() {
  // Every .gui file under gfx/gui is checked, whatever the case of its extension.
  for (const std::string& rel : platform::listFiles(full("gfx/gui")))
    if (endsWith(lowerCase(rel), ".gui")) checkGuiFile("gfx/gui/" + rel);
}

void ResourceValidator::checkGuiFile(const std::string& rel) {
  auto text = platform::readText(full(rel));
  if (!text) {
    problem(rel, "cannot be read");
    return;
  }
  // The game's own reader, with its complaints collected. Pictures need a
  // drawing layer; without one only the file's references are checked.
  if (platform::installed()) {
    logs::LogCapture capture;
    // The built GUI is not kept; only logged lines beginning with "ERROR:" become problems.
    CreateGui(full(rel));
    for (const std::string& line : outputLines(capture.take()))
      if (line.rfind("ERROR:", 0) == 0) problem(rel, line);
  }

  // Every file it names, relative to its own folder, as the reader opens them.
  const std::string folder = platform::folderOf(rel);
  // Paths are resolved beside the GUI file and normalised: if folderOf gives "gfx/gui/options/en",
  // then "../panel.png" becomes "gfx/gui/options/panel.png".
  auto besideGui = [&](const std::string& path) { return normalPath(folder.empty() ? path : folder + "/" + path); };
  TGui scan;
  // Only the token stream is used, so this part runs with or without a drawing layer.
  scan.parseTokens(*text);
  std::vector<TGuiTOken> tokens(scan.tokens.begin(), scan.tokens.end());
  std::set<std::string> objectIds;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string word = upperCase(tokens[i].txt);
    const std::string where = rel + " (line " + std::to_string(tokens[i].line) + ")";
    // Ids are stored upper-cased for the kRequiredObjects test at the end.
    if (word == "OBJECT" && i + 1 < tokens.size()) objectIds.insert(upperCase(tokens[i + 1].txt));
    if (word == "LUASCRIPT" && i + 1 < tokens.size()) {
      if (!isFile(besideGui(tokens[i + 1].txt)))
        problem(where, "Lua script \"" + tokens[i + 1].txt + "\" does not exist");
      continue;
    }
    // Settings are read as word, "=", value triples; any other token is passed over.
    if (i + 2 >= tokens.size() || tokens[i + 1].txt != "=") continue;
    const std::string& value = tokens[i + 2].txt;
    if (word == "GFX") {
      // A value "picture|name" refers to a sub-picture whose name must appear in the atlas list
      // beside the picture.
      std::vector<std::string> parts = SplitString(value, "|");
      const std::string picture = parts.empty() ? "" : parts[0];
      if (!isFile(besideGui(picture))) {
        problem(where, "picture \"" + picture + "\" does not exist");
      } else if (parts.size() > 1 && !parts[1].empty()) {
        auto list = platform::readText(full(besideGui(AtlasListPath(picture))));
        if (!list)
          problem(where, "atlas list \"" + AtlasListPath(picture) + "\" does not exist");
        else if (!atlasNames(*list).count(upperCase(trimControls(parts[1]))))
          problem(where, "atlas \"" + picture + "\" has no picture named \"" + parts[1] + "\"");
      }
    } else if (word == "FONT") {
      std::vector<std::string> parts = SplitString(value, "|");
      // The size after '|' must be a positive integer, and the path must exist beside the GUI
      // file.
      if (parts.size() < 2 || GuiInteger(parts[1]) <= 0)
        problem(where, "font \"" + value + "\" needs a path and a size (path|size)");
      else if (!isFile(besideGui(parts[0])))
        problem(where, "font \"" + parts[0] + "\" does not exist");
    } else if (word == "TXT" && codePointCount(value) > 5 && value.front() == '[' && value.back() == ']') {
      const std::string inner = value.substr(1, value.size() - 2);
      const std::size_t bar = inner.find('|');
      if (bar == std::string::npos) {
        problem(where, "text reference " + value + " has no line number");
        continue;
      }
      requireTextLine(where, besideGui(inner.substr(0, bar)), readIntPrefix(inner.substr(bar + 1)));
    }
  }

  // Buttons that the screen's code asks for by id.
  for (const RequiredObjects& r : kRequiredObjects) {
    // Exact path match, so each table entry applies to one GUI file only.
    if (rel != r.gui) continue;
    for (const std::string& id : splitSpaces(r.ids))
      if (!objectIds.count(id)) problem(rel, "has no object \"" + id + "\", which the screen asks for");
  }
}
