/*
 * Runs marrowstone-tool through the shell: each entry builds a command that changes into the
 * folder, passes every argument single-quoted and sends standard output and error to out.log and
 * err.log there. The logs are then read back with the exit status.
 */
#include "support/ToolRunner.h"

#include <sys/wait.h>

#include <cstdlib>

#include "platform/Files.h"

namespace testing_support {

namespace {

std::string quoted(const std::string& s) {
  std::string q = "'";
  // Each ' becomes '\'' (close, escaped quote, reopen), so it's turns into 'it'\''s' and reaches
  // the tool unchanged.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The bytes as written (the tool prints UTF-8), without any decoding.
std::string raw(const std::string& path) {
  auto b = platform::readBytes(path);
  // A missing or unreadable log gives "?", which differs from an empty one.
  return b ? std::string(b->begin(), b->end()) : "?";
}

// The tool run through the shell, with `redirect` added to its command.
ToolResult runCommand(const std::string& tool, const std::string& folder, const std::vector<std::string>& args,
                      const std::string& redirect) {
  std::string cmd = "cd " + quoted(folder) + " && " + quoted(tool);
  for (const auto& a : args) cmd += " " + quoted(a);
  cmd += redirect + " > out.log 2> err.log";
  ToolResult r;
  const int status = std::system(cmd.c_str());
  // A tool ended by a signal gives -1 rather than an exit status.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = raw(folder + "/out.log");
  r.err = raw(folder + "/err.log");
  return r;
}

}  // namespace

std::string builtTool() {
  const std::string tool = std::string(MARROWSTONE_BIN_DIR) + "/marrowstone-tool";
  // Anything other than a regular file at that path counts as not built.
  return platform::fileType(tool) == platform::FileType::File ? tool : "";
}

ToolResult runTool(const std::string& folder, const std::vector<std::string>& args) {
  return runToolAt(builtTool(), folder, args);
}

ToolResult runToolAt(const std::string& tool, const std::string& folder, const std::vector<std::string>& args) {
  return runCommand(tool, folder, args, "");
}

ToolResult runToolWithInput(const std::string& folder, const std::vector<std::string>& args, const std::string& input) {
  // The input path is quoted like the arguments and placed before the output redirections.
  return runCommand(builtTool(), folder, args, " < " + quoted(input));
}

}  // namespace testing_support
