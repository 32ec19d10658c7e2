// Configuration files from the command line: read and write them exactly
// as the game does, so level designers and modders can check their files.

#include <locale.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "Tool.h"
#include "formats/TRCMFile.h"

namespace {

constexpr const char* kUsage =
    "rcm resave IN OUT | rcm get IN KEYPATH INDEX | rcm set-string IN KEYPATH INDEX TEXT OUT | "
    "rcm set-float IN KEYPATH INDEX NUMBER OUT";

// Accepts only decimal digits, at most nine of them, so stoi never overflows: the largest,
// 999999999, is below INT_MAX.
bool parseIndex(const std::string& text, int& out) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  out = std::stoi(text);
  return true;
}

bool parseNumber(const std::string& text, float& out) {
  // Built once with the "C" numeric locale, so "2.5" parses with a dot whatever locale the user
  // has set.
  static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  if (text.empty()) return false;
  char* end = nullptr;
  const double v = strtod_l(text.c_str(), &end, cLocale);
  // The whole text must be the number: "2.5x" stops early and is refused.
  if (end != text.c_str() + text.size()) return false;
  out = static_cast<float>(v);
  return true;
}

int saveTo(TRCMFile& file, const std::string& path) {
  if (file.save(path)) return 0;
  std::fprintf(stderr, "marrowstone-tool: cannot write %s\n", path.c_str());
  return 1;
}

int run(const ToolArgs& args) {
  if (args.empty()) return toolUsage(kUsage);
  const std::string& verb = args[0];
  int index = 0;

  if (verb == "resave" && args.size() == 3) {
    auto file = loadRCMFile(args[1]);
    return saveTo(*file, args[2]);
  }
  if (verb == "get" && args.size() == 4 && parseIndex(args[3], index)) {
    auto file = loadRCMFile(args[1]);
    // The value is printed both as text and as a number, so either reading can be checked.
    const std::string text = file->getString(args[2], index);
    const float number = file->getFloat(args[2], index, 0);
    std::printf("string: %s\n", text.c_str());
    std::printf("float: %.9g\n", static_cast<double>(number));
    return 0;
  }
  if (verb == "set-string" && args.size() == 6 && parseIndex(args[3], index)) {
    auto file = loadRCMFile(args[1]);
    file->setString(args[2], args[4], index);
    return saveTo(*file, args[5]);
  }
  // Declared outside the condition so parseNumber can fill it while the arguments are checked.
  float number = 0;
  if (verb == "set-float" && args.size() == 6 && parseIndex(args[3], index) && parseNumber(args[4], number)) {
    auto file = loadRCMFile(args[1]);
    file->setFloat(args[2], number, index);
    return saveTo(*file, args[5]);
  }
  // Reached by an unknown verb, a wrong argument count, or an index or number that does not parse.
  return toolUsage(kUsage);
}

ToolCommand rcmCommand("rcm", kUsage, run);

}  // namespace
