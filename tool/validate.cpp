// marrowstone-tool validate GAMEDIR: checks a resource folder as the game
// reads it; one line per problem, exit code 1 when there is any.
#include <cstdio>

#include "Tool.h"
#include "formats/ResourceValidator.h"
#include "platform/Files.h"

namespace {

int runValidate(const ToolArgs& args) {
  if (args.size() != 1) return toolUsage("validate GAMEDIR");
  // The folder is taken from where the command was given, before the tool
  // moves beside its executable.
  const std::string gameDir = platform::absolutePath(args[0]);
  toolUseHeadless();
  ResourceValidator validator(gameDir);
  const int count = validator.run();
  for (const std::string& line : validator.problems()) std::printf("%s\n", line.c_str());
  if (count == 0) {
    std::printf("%s: no problems found\n", gameDir.c_str());
    return 0;
  }
  std::printf("%d problem%s found in %s\n", count, count == 1 ? "" : "s", gameDir.c_str());
  return 1;
}

ToolCommand validateCommand("validate", "validate GAMEDIR", runValidate);

}  // namespace
