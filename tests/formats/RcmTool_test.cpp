// The companion tool's configuration and text-table commands, run as a
// level designer would run them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"

namespace {

using Result = testing_support::ToolResult;

// Runs the built tool in a fresh temporary folder, so relative file names in arguments resolve
// there.
class ToolCommands : public testing::Test {
 protected:
  void SetUp() override {
    // Every test is skipped when builtTool() finds no tool binary.
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
  }

  Result run(const std::vector<std::string>& args) { return testing_support::runTool(dir_.path(), args); }
  void write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::writeText(dir_.file(name), text));
  }
  std::vector<unsigned char> bytes(const std::string& name) {
    // A file that cannot be read gives an empty vector, so comparisons fail instead of throwing.
    return platform::readBytes(dir_.file(name)).value_or(std::vector<unsigned char>{});
  }

  testing_support::TempFolder dir_;
};

TEST_F(ToolCommands, GetPrintsTheStringAndTheNumber) {
  write("s.txt", "settings {\n\tfullscreen = 1\n\tname = \"Ala\", \"Ola\"\n}");
  Result r = run({"rcm", "get", "s.txt", "SETTINGS::fullscreen", "0"});
  EXPECT_EQ(r.code, 0);
  // get prints the stored text, which for a number keeps the blank that followed "=", then the
  // float. Group names match regardless of case.
  EXPECT_EQ(r.out, "string:  1\nfloat: 1\n");
  r = run({"rcm", "get", "s.txt", "settings::name", "1"});
  // Index 1 picks the second comma-separated value, and a string value reads as float 0.
  EXPECT_EQ(r.out, "string: Ola\nfloat: 0\n");

  r = run({"rcm", "get", "missing.txt", "a::b", "0"});
  EXPECT_EQ(r.code, 0);
  // A missing input still exits 0: the problem line is printed, followed by an empty string and 0.
  EXPECT_EQ(r.out, "Napotkano problem : Nie znaleziono pliku : missing.txt\nstring: \nfloat: 0\n");
}

TEST_F(ToolCommands, SettersAndResaveWriteWhatTheGameWrites) {
  Result r = run({"rcm", "set-float", "none.txt", "level::data::speed", "0", "0.3", "out.txt"});
  EXPECT_EQ(r.code, 0);
  // Setting on a missing input starts from an empty model and still writes the output. 0.3 is
  // written with nine decimals as 0.300000012.
  EXPECT_EQ(r.out, "Napotkano problem : Nie znaleziono pliku : none.txt\n");
  EXPECT_EQ(platform::readText(dir_.file("out.txt")).value_or(""),
            "level {\n\n\tdata {\n\t\tspeed = 0.300000012\n\t}\n\n}\n\n");
  EXPECT_EQ(run({"rcm", "get", "out.txt", "level::data::speed", "0"}).out,
            "string:  0.300000012\nfloat: 0.300000012\n");

  // A name above code 255 makes the file UTF-16LE with a mark.
  r = run({"rcm", "set-string", "out.txt", "level::data::name", "0", "\xC5\x81\xC4\x85ka", "named.txt"});
  EXPECT_EQ(r.code, 0);
  const auto b = bytes("named.txt");
  ASSERT_GE(b.size(), 2u);
  // The bytes 0xFF 0xFE are the UTF-16LE byte order mark.
  EXPECT_EQ(b[0], 0xFF);
  EXPECT_EQ(b[1], 0xFE);
  EXPECT_EQ(run({"rcm", "get", "named.txt", "level::data::name", "0"}).out, "string: \xC5\x81\xC4\x85ka\nfloat: 0\n");

  write("two.txt", "g {\n\ta = 2.5\n}\n");
  EXPECT_EQ(run({"rcm", "resave", "two.txt", "again.txt"}).code, 0);
  // resave adds a blank line after the last group, and saving that output again gives the same
  // bytes.
  EXPECT_EQ(platform::readText(dir_.file("again.txt")).value_or(""), "g {\n\ta = 2.5\n}\n\n");
  EXPECT_EQ(run({"rcm", "resave", "again.txt", "third.txt"}).code, 0);
  EXPECT_EQ(bytes("third.txt"), bytes("again.txt"));
  EXPECT_EQ(run({"rcm", "resave", "nothing.txt", "empty.txt"}).code, 0);
  // A missing input to resave still creates the output, as an empty file.
  EXPECT_EQ(platform::fileType(dir_.file("empty.txt")), platform::FileType::File);
  EXPECT_TRUE(bytes("empty.txt").empty());
}

TEST_F(ToolCommands, TextTableLines) {
  write("t.txt", "a\n\nb");
  EXPECT_EQ(run({"txt", "t.txt", "3"}).out, "b\n");
  EXPECT_EQ(run({"txt", "t.txt", "2"}).out, "\n");
  EXPECT_EQ(run({"txt", "t.txt", "4"}).out, "(BEYOND TEXT ARRAY LENGTH!)\n");
}

TEST_F(ToolCommands, UsageErrorsExitWithTwoAndPrintNothingOnStandardOutput) {
  write("s.txt", "g {\n\tk = 1\n}\n");
  // Covers too few arguments, a non-numeric index or value, an unknown subcommand, and a missing
  // line number.
  const std::vector<std::vector<std::string>> bad = {
      {"rcm"},
      {"rcm", "get", "s.txt", "g::k"},
      {"rcm", "get", "s.txt", "g::k", "x"},
      {"rcm", "set-float", "s.txt", "g::k", "0", "abc", "o.txt"},
      {"rcm", "frobnicate", "s.txt"},
      {"txt", "s.txt"},
      {"txt", "s.txt", "one"},
  };
  for (const auto& args : bad) {
    Result r = run(args);
    EXPECT_EQ(r.code, 2) << args.size();
    EXPECT_EQ(r.out, "");
    // rfind from position 0 returning 0 means the error output starts with the usage text.
    EXPECT_EQ(r.err.rfind("usage: marrowstone-tool ", 0), 0u) << r.err;
  }
}

TEST_F(ToolCommands, AnUnwritableOutputIsAnError) {
  write("s.txt", "g {\n\tk = 1\n}\n");
  // Writing into a folder that does not exist must fail with a nonzero code and a message on the
  // error stream.
  Result r = run({"rcm", "resave", "s.txt", "no/such/folder/out.txt"});
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err, "");
}

}  // namespace
