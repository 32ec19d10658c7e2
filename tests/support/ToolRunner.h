#pragma once
// Runs the built marrowstone-tool as a level designer would: from a given
// folder, with the arguments passed untouched, capturing what it prints.

#include <string>
#include <vector>

namespace testing_support {

struct ToolResult {
  int code = -1;    // exit status, -1 when the tool did not exit normally
  std::string out;  // the bytes printed on standard output
  std::string err;  // the bytes printed on standard error
};

// The path of the built tool, or "" when it has not been built.
std::string builtTool();

// Runs the tool in `folder` (its output logs are left there).
ToolResult runTool(const std::string& folder, const std::vector<std::string>& args);
// The same with a tool at another place (a copy beside another "game/").
ToolResult runToolAt(const std::string& tool, const std::string& folder, const std::vector<std::string>& args);
// runTool with standard input taken from `input` (a file, a device, a
// folder), as "< input" gives it.
ToolResult runToolWithInput(const std::string& folder, const std::vector<std::string>& args, const std::string& input);

}  // namespace testing_support
