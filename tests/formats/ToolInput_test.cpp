// The companion tool's commands given an input file they cannot read: each
// says which file and exits 1, and writes nothing, rather than reporting,
// drawing or playing the empty board or table it would make of it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"

namespace {

using Result = testing_support::ToolResult;

class ToolInput : public testing::Test {
 protected:
  void SetUp() override {
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
    ASSERT_EQ(::mkfifo(dir_.file("pipe.txt").c_str(), 0644), 0);
    ASSERT_TRUE(platform::createFolder(dir_.file("folder.txt")));
    // One byte past the size the game reads (the file is sparse).
    std::ofstream(dir_.file("large.txt")).close();
    ASSERT_EQ(::truncate(dir_.file("large.txt").c_str(), static_cast<off_t>(platform::kMaxReadBytes + 1)), 0);
  }

  testing_support::TempFolder dir_;
};

TEST_F(ToolInput, AnInputThatCannotBeReadIsAnError) {
  // IN stands for the input; every command that writes a file writes out.*.
  const std::vector<std::vector<std::string>> commands = {
      {"level", "IN"},
      {"level", "IN", "--resave", "out.txt"},
      {"shot-level", "IN", "out.png"},
      {"shot-level", "IN", "out.png", "--mini"},
      {"gui", "IN"},
      {"shot-gui", "IN", "out.png"},
      {"txt", "IN", "1"},
      {"swap", "IN", "0", "0", "0", "1"},
      {"autoplay", "IN"},
      {"shot", "IN", "out.png"},
  };
  for (const char* input : {"missing.txt", "pipe.txt", "folder.txt", "large.txt"}) {
    for (std::vector<std::string> args : commands) {
      for (auto& a : args)
        if (a == "IN") a = input;
      const std::string what = args[0] + " " + args[1] + (args.size() > 2 ? " " + args[2] : "");
      const Result r = testing_support::runTool(dir_.path(), args);
      EXPECT_EQ(r.code, 1) << what << "\n" << r.out << r.err;
      EXPECT_NE((r.out + r.err).find(input), std::string::npos) << what << "\n" << r.out << r.err;
      for (const char* out : {"out.txt", "out.png"}) {
        EXPECT_EQ(platform::fileType(dir_.file(out)), platform::FileType::None) << what;
        platform::removeFile(dir_.file(out));
      }
    }
  }
}

}  // namespace
