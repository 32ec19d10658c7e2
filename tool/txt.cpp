// Text tables from the command line: one line as the game would show it.

#include <cstdio>
#include <string>

#include "Tool.h"
#include "formats/TTxtFile.h"

namespace {

constexpr const char* kUsage = "txt FILE N";

int run(const ToolArgs& args) {
  if (args.size() != 2) return toolUsage(kUsage);
  const std::string& n = args[1];
  std::size_t digitsFrom = (!n.empty() && n[0] == '-') ? 1 : 0;
  if (n.size() <= digitsFrom || n.size() - digitsFrom > 9) return toolUsage(kUsage);
  for (std::size_t i = digitsFrom; i < n.size(); ++i)
    if (n[i] < '0' || n[i] > '9') return toolUsage(kUsage);
  if (!toolCanRead(withLang(args[0]))) return 1;
  const std::string text = getTxt(loadTxtFile(args[0]), std::stoi(n));
  std::printf("%s\n", text.c_str());
  return 0;
}

ToolCommand txtCommand("txt", kUsage, run);

}  // namespace
