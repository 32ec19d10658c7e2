/*
 * Dispatches the tool's command line to the commands that registered themselves. The ToolCommand
 * objects are defined at namespace scope in the command files, and each adds itself to the
 * registry when it is constructed, so the commands are there before main runs and are listed in
 * the order they were built. main handles the general flags first (no command, --help or -h,
 * --version). It then finds the command by its exact name and hands it the remaining arguments.
 * The shared helpers here make usage errors exit with code 2 and report files that cannot be read.
 */
#include <cstdio>
#include <cstring>

#include "Tool.h"
#include "core/Version.h"
#include "platform/Files.h"

namespace {

// A function-local static is built on first use, so a ToolCommand constructor that runs during
// another file's static initialization never pushes into a vector that does not exist yet.
std::vector<ToolCommand*>& registry() {
  static std::vector<ToolCommand*> commands;
  return commands;
}

void printAllUsage() {
  for (const ToolCommand* c : registry()) std::fprintf(stderr, "usage: marrowstone-tool %s\n", c->usage);
}

void printOverview() {
  std::printf("marrowstone-tool %s: the companion of Marrowstone for level designers and modders.\n\n",
              MARROWSTONE_VERSION);
  std::printf(
      "usage: marrowstone-tool COMMAND [ARGUMENTS]\n"
      "       marrowstone-tool COMMAND --help   what a command does, with an example\n"
      "       marrowstone-tool --version\n\ncommands:\n");
  for (const ToolCommand* c : registry()) std::printf("  %s\n", c->usage);
  std::printf(
      "\nPaths are taken from where the tool is started; the resource folder is the\n"
      "\"game\" folder beside the executable.\n");
}

void printCommandHelp(const ToolCommand& c) {
  std::printf("usage: marrowstone-tool %s\n", c.usage);
  if (const ToolHelp* h = findToolHelp(c.name)) {
    std::printf("\n%s\n\nexample:\n  %s\n", h->text, h->example);
  }
}

bool isHelp(const char* arg) { return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0; }

}  // namespace

ToolCommand::ToolCommand(const char* n, const char* u, int (*r)(const ToolArgs&)) : name(n), usage(u), run(r) {
  registry().push_back(this);
}

int toolUsage(const char* usage) {
  std::fprintf(stderr, "usage: marrowstone-tool %s\n", usage);
  return 2;
}

// Readability is tested by reading the file through platform::readBytes; on failure the line goes
// to stderr and the calling command returns 1.
bool toolCanRead(const std::string& path) {
  if (platform::readBytes(path)) return true;
  std::fprintf(stderr, "marrowstone-tool: cannot read %s\n", path.c_str());
  return false;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    printAllUsage();
    return 2;
  }
  if (isHelp(argv[1])) {
    printOverview();
    return 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("marrowstone-tool %s\n", MARROWSTONE_VERSION);
    return 0;
  }
  for (ToolCommand* c : registry()) {
    if (std::strcmp(c->name, argv[1]) == 0) {
      // Help is printed only for COMMAND --help with nothing after it; with more arguments, --help
      // goes to the command's own parser, which turns it away with its usage line.
      if (argc == 3 && isHelp(argv[2])) {
        printCommandHelp(*c);
        return 0;
      }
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
