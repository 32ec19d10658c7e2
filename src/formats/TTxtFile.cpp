/*
 * Loads line-numbered text tables, with "#LANG#" in their paths replaced by the current language
 * code, and looks texts up by line number. loadTxtFile reads a file and splits it through
 * TTxtFile::LoadFromText. getTxt, loadTxtFields and resolveTxtRef then read from the resulting
 * table, and a missing file still yields an empty table.
 */
#include "formats/TTxtFile.h"

#include <cstdio>

#include "formats/TRCMEntry.h"
#include "platform/Files.h"
#include "util/Log.h"
#include "util/Text.h"

void TTxtFile::LoadFromText(const std::string& text) {
  txt.clear();
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      txt.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // Example: "a\n\nb" gives a, an empty line and b, while "a\n" gives only a.
  if (!line.empty()) txt.push_back(line);
}

std::string lang = "en";

std::string withLang(const std::string& path) {
  static const std::string marker = "#LANG#";
  std::string out = path;
  // The search resumes after the inserted code, so that code is never scanned again:
  // "txt/#LANG#/x.txt" becomes "txt/en/x.txt".
  for (std::size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at + lang.size()))
    out.replace(at, marker.size(), lang);
  return out;
}

std::shared_ptr<TTxtFile> loadTxtFile(const std::string& path) {
  auto table = std::make_shared<TTxtFile>();
  const std::string real = withLang(path);
  auto text = platform::readText(real);
  if (!text) {
    logs::linef("Text table not found: %s", real.c_str());
    return table;
  }
  table->LoadFromText(*text);
  return table;
}

std::string getTxt(const TTxtFile* table, int n) {
  if (!table || n < 1 || n > table->lines()) return "(BEYOND TEXT ARRAY LENGTH!)";
  return table->txt[static_cast<std::size_t>(n - 1)];
}

void loadTxtFields(const std::string& path, std::initializer_list<TxtField> fields) {
  const auto table = loadTxtFile(path);
  // The table is loaded once for all the fields, and each field is written through its reference.
  for (const TxtField& f : fields) f.field = getTxt(table, f.line);
}

std::string resolveTxtRef(const std::string& reference) {
  // Strip the brackets, then path and line number either side of "|".
  const std::size_t n = codePointCount(reference);
  const std::string inner = n >= 2 ? codepointSlice(reference, 1, n - 2) : std::string();
  const std::size_t bar = inner.find('|');
  const std::string path = inner.substr(0, bar);
  std::string number;
  if (bar != std::string::npos) {
    const std::size_t next = inner.find('|', bar + 1);
    number = inner.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
  }
  return getTxt(loadTxtFile(path), readIntPrefix(number));
}
