// What `marrowstone-tool run` makes of the script it is given: its text
// however it is encoded and wherever it comes from, its numbers, and input
// it must not read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"
#include "util/Utf8.h"

namespace {

using testing_support::TempFolder;
using testing_support::ToolResult;

class ScriptInput : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
  }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.file(name), std::ios::binary) << bytes;
  }

  ToolResult runFile(const std::string& script, std::vector<std::string> extra = {}) {
    write("script.txt", script);
    std::vector<std::string> args = {"run", "--script", "script.txt", "--data", "data"};
    args.insert(args.end(), extra.begin(), extra.end());
    return testing_support::runTool(folder.path(), args);
  }

  ToolResult runInput(const std::string& input) {
    return testing_support::runToolWithInput(folder.path(), {"run", "--data", "data"}, input);
  }

  TempFolder folder;
};

// The same script in every encoding a script may come in: a new player
// named by typing, then the player's line.
TEST_F(ScriptInput, TypedLettersArriveAsWrittenHoweverTheScriptIsEncoded) {
  const std::string script =
      "until mainMenu\n"
      "frames 120\n"
      "click PLAYER\n"
      "until profileManager\n"
      "frames 40\n"
      "click NEW\n"
      "until enterText\n"
      "frames 40\n"
      "type jos\xC3\xA9\xC5\x82\n"
      "key Enter\n"
      "until profileManager\n"
      "profile\n";
  // The script as UTF-16LE with its mark.
  std::string utf16 = "\xFF\xFE";
  {
    std::size_t pos = 0;
    while (pos < script.size()) {
      const char32_t cp = nextCodePoint(script, pos);
      utf16 += static_cast<char>(cp & 0xFF);
      utf16 += static_cast<char>(cp >> 8);
    }
  }
  struct Case {
    const char* encoding;
    std::string bytes;
    bool onStandardInput;
  } cases[] = {
      {"UTF-8 file without a mark", script, false},
      {"UTF-8 file with a mark", "\xEF\xBB\xBF" + script, false},
      {"UTF-16LE file with a mark", utf16, false},
      {"UTF-8 on standard input", script, true},
  };
  for (const Case& c : cases) {
    ToolResult r;
    if (c.onStandardInput) {
      write("input.txt", c.bytes);
      r = runInput("input.txt");
    } else {
      r = runFile(c.bytes);
    }
    EXPECT_EQ(r.code, 0) << c.encoding << "\n" << r.out << r.err;
    const std::string name = "profile name=JOS\xC3\x89\xC5\x81 level=0 ";
    EXPECT_NE(r.out.find(name), std::string::npos) << c.encoding << "\n" << r.out;
  }
}

TEST_F(ScriptInput, NumbersBeyondTheIntRangeAreRefusedWithTheirLine) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 4294967297\n", "script line 1: number out of range: 4294967297\n"},
      {"screen\nframes -4294967295\n", "script line 2: number out of range: -4294967295\n"},
      {"until mainMenu 2147483648\n", "script line 1: number out of range: 2147483648\n"},
      {"# far away\nclick-at 4294967396 100\n", "script line 2: number out of range: 4294967396\n"},
      {"move 10 99999999999999999999\n", "script line 1: number out of range: 99999999999999999999\n"},
  };
  for (const auto& c : cases) {
    const auto r = runFile(c.script);
    EXPECT_EQ(r.code, 1) << c.script << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << r.out;
    // Refused before the game starts.
    EXPECT_NE(r.out.find("ended at none after 0 frames\n"), std::string::npos) << c.script << r.out;
  }

  // The edges of the range are numbers like any other.
  auto r = runFile("until mainMenu 2147483647\nclick-at -2147483648 2147483647\nscreen\n");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("screen mainMenu\n"), std::string::npos) << r.out;

  // A seed beyond the range is a usage error, not another seed.
  r = runFile("screen\n", {"--seed", "4294967297"});
  EXPECT_EQ(r.code, 2) << r.out << r.err;
  EXPECT_NE(r.err.find("usage: marrowstone-tool run"), std::string::npos) << r.err;
}

// Standard input is held to what a script file may be; what cannot be read
// ends the tool before the game starts, with a line saying why.
TEST_F(ScriptInput, InputThatCannotBeReadEndsTheRun) {
  // One byte past the size a script may have (the file is sparse).
  const std::string big = folder.file("big.txt");
  write("big.txt", "");
  ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(platform::kMaxReadBytes + 1)), 0);
  struct Case {
    const char* what;
    std::string input;  // on standard input, or "" for the script file below
    std::string scriptFile;
    const char* message;
  } cases[] = {
      {"a large file on standard input", big, "", "marrowstone-tool: standard input larger than 64 MB, not read\n"},
      {"a folder on standard input", folder.path(), "", "marrowstone-tool: cannot read standard input"},
      {"a large script file", "", "big.txt", "marrowstone-tool: cannot read big.txt\n"},
      {"a folder as the script file", "", ".", "marrowstone-tool: cannot read .\n"},
  };
  for (const Case& c : cases) {
    const ToolResult r =
        c.input.empty() ? testing_support::runTool(folder.path(), {"run", "--script", c.scriptFile, "--data", "data"})
                        : runInput(c.input);
    EXPECT_EQ(r.code, 2) << c.what << "\n" << r.out << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_EQ(platform::fileType(folder.file("data")), platform::FileType::None) << c.what;
  }
}

}  // namespace
