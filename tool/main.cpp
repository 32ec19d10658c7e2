#include <cstdio>
#include <cstring>

#include "Tool.h"

namespace {

std::vector<ToolCommand*>& registry() {
  static std::vector<ToolCommand*> commands;
  return commands;
}

void printAllUsage() {
  for (const ToolCommand* c : registry()) std::fprintf(stderr, "usage: marrowstone-tool %s\n", c->usage);
}

}  // namespace

ToolCommand::ToolCommand(const char* n, const char* u, int (*r)(const ToolArgs&)) : name(n), usage(u), run(r) {
  registry().push_back(this);
}

int toolUsage(const char* usage) {
  std::fprintf(stderr, "usage: marrowstone-tool %s\n", usage);
  return 2;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    printAllUsage();
    return 2;
  }
  for (ToolCommand* c : registry()) {
    if (std::strcmp(c->name, argv[1]) == 0) {
      ToolArgs args(argv + 2, argv + argc);
      int code = c->run(args);
      std::fflush(stdout);
      return code;
    }
  }
  std::fprintf(stderr, "marrowstone-tool: unknown command '%s'\n", argv[1]);
  printAllUsage();
  return 2;
}
