#pragma once
// Subcommands of marrowstone-tool. Each file under tool/ registers its own
// commands with a static ToolCommand object; main() dispatches on the first
// argument.

#include <string>
#include <vector>

using ToolArgs = std::vector<std::string>;

struct ToolCommand {
  // name: the first argument; usage: shown on a usage error;
  // run: gets the arguments after the name, returns the exit code.
  ToolCommand(const char* name, const char* usage, int (*run)(const ToolArgs&));
  const char* name;
  const char* usage;
  int (*run)(const ToolArgs&);
};

// The explanation behind "marrowstone-tool COMMAND --help": what the command
// is for and one example (tool/help.cpp).
struct ToolHelp {
  const char* name;
  const char* text;
  const char* example;
};
const ToolHelp* findToolHelp(const char* name);

// Prints "usage: marrowstone-tool " + usage on stderr and returns 2.
int toolUsage(const char* usage);

// Whether the command can read its input file as the game reads files (a
// regular file within the size the game reads); when it cannot, says so
// on stderr ("marrowstone-tool: cannot read PATH"). A command whose input
// cannot be read exits 1.
bool toolCanRead(const std::string& path);

// Installs the headless platform for commands that draw, play or time
// anything, and changes into the folder of the executable (where "game/"
// lies). Safe to call more than once.
void toolUseHeadless();

// shot-level on the quest's own files: a map list (the map with its markers,
// reached up to level `at` or all), a story (slide `at`, from 1), a tips
// file (tip `at`), or with `mini` a level file in the level browser. Returns
// the exit code, or -1 when the file is none of these (a plain level file).
int shotQuestFile(const std::string& file, const std::string& out, bool mini, int at);
