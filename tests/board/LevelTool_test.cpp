// The companion tool's level commands, run as a level designer would run
// them: from any folder, with paths relative to it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "gui/PictureFile.h"
#include "platform/Files.h"
#include "support/ToolRunner.h"

namespace board_test {
namespace {

using Result = testing_support::ToolResult;

// Each test gets its own temporary folder, and run starts the built tool there, so the relative
// paths the tests pass resolve inside it.
class LevelTool : public testing::Test {
 protected:
  void SetUp() override {
    // Without a built tool there is nothing to run, so the test is skipped rather than failed.
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
  }

  Result run(const std::vector<std::string>& args) { return testing_support::runTool(dir_.path(), args); }

  // The report after any diagnostic lines: its last six lines.
  static std::string report(const std::string& out) {
    // Scans back from the end. The report ends with a newline, so the seventh newline from the end
    // is the one just before its six lines: a diagnostic line "x\n" followed by six report lines
    // yields only those six. With fewer than seven newlines, rfind returns npos and the whole
    // output is returned.
    std::size_t at = out.size();
    for (int lines = 0; lines < 7 && at > 0; ++lines) {
      at = out.rfind('\n', at - 1);
      if (at == std::string::npos) return out;
    }
    return out.substr(at + 1);
  }

  testing_support::TempFolder dir_;
};

TEST_F(LevelTool, ReportsTheLevelAsTheGameLaysItOut) {
  LevelSpec spec;
  spec.tiles = {"0, 1, 2, 1", "1, 0, 2, 1", "1, 1, 1, 1"};
  spec.chips = {"0, 1, 2, 3", "2, 0, 1, 2", "3, 101, 2, 4"};
  spec.available = "1 2 3 4";
  spec.goals = "0 12";
  ASSERT_TRUE(platform::writeText(dir_.file("my level.txt"), levelText(spec)));
  Result r = run({"level", "my level.txt"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The origin is the centre of the top-left 48-pixel cell: 512 - 4 * 24 + 24 = 440 across and 396
  // - 3 * 24 + 24 = 348 down. tilesAtStart is 2 because two tiles are of kind 2, even though the
  // file says 0. The kinds missing from the goals "0 12" read as 0, and the four counters stand 50
  // apart.
  EXPECT_EQ(report(r.out),
            "size 3 4\n"
            "origin 440 348\n"
            "creators 1,0 0,1 0,2 0,3 2,1\n"
            "tilesAtStart 2\n"
            "chips 1:0 2:12 3:0 4:0\n"
            "counters 431 481 531 581\n");
}

TEST_F(LevelTool, ResaveWritesTheLoadedLevel) {
  LevelSpec spec;
  spec.tiles = {"2, 1"};
  spec.chips = {"5, 1"};
  spec.chains = {"1, 0"};
  spec.available = "5 1";
  spec.goals = "3 4";
  spec.time = "0, 2, 30";
  ASSERT_TRUE(platform::writeText(dir_.file("in.txt"), levelText(spec)));
  Result r = run({"level", "in.txt", "--resave", "out.txt"});
  EXPECT_EQ(r.code, 0) << r.err;
  auto saved = platform::readText(dir_.file("out.txt"));
  ASSERT_TRUE(saved);
  // The saved tilesAtStart is 1 because one tile is of kind 2, not the 0 the input gave; every
  // other part comes back in levelText's own layout.
  EXPECT_EQ(*saved,
            "level {\n\n\tdata {\n\t\tsize = 1, 2\n\t\tbackground = \"BG1_city\"\n\t\ttime = 0, 2, 30\n"
            "\t\ttilesAtStart = 1\n\t\tavailableChips = \"5 1\"\n\t\ttoCollect = \"3 4\"\n\t}\n\n"
            "\ttile {\n\t\trow0 = 2, 1\n\t}\n\n\tchips {\n\t\trow0 = 5, 1\n\t}\n\n"
            "\tchains {\n\t\tisChain = 1\n\t\trow0 = 1, 0\n\t}\n\n}\n\n");
  // Resaving the resaved file changes nothing.
  r = run({"level", "out.txt", "--resave", "again.txt"});
  // Both sides are optional texts, so a missing again.txt also fails this comparison.
  EXPECT_EQ(platform::readText(dir_.file("again.txt")), saved);
}

TEST_F(LevelTool, DamagedLevelGivesDiagnosticsAndAnEmptyBoard) {
  ASSERT_TRUE(platform::writeText(dir_.file("bad.txt"), "level {\n\tdata {\n\t\tsize = -5, 900000\n\t}\n\n}\n"));
  Result r = run({"level", "bad.txt"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("negative board size"), std::string::npos) << r.out;
  // With no rows or columns the origin works out to 512 + 24 and 396 + 24, and every list is
  // empty.
  EXPECT_EQ(report(r.out), "size 0 0\norigin 536 420\ncreators\ntilesAtStart 0\nchips\ncounters\n");
}

TEST_F(LevelTool, SwapSaysWhatOneSwapWouldDo) {
  // The match plays its sounds on a board with nothing else of the game.
  LevelSpec spec;
  spec.tiles = {"1, 1, 1, 1", "1, 1, 1, 1"};
  spec.chips = {"1, 2, 1, 3", "3, 1, 2, 3"};
  ASSERT_TRUE(platform::writeText(dir_.file("swap.txt"), levelText(spec)));
  // Cells are given as row and column pairs. Swapping 0,1 (kind 2) with 1,1 (kind 1) makes row 0
  // read 1 1 1 3, a match of three with the moved cell listed first. Swapping 0,0 with 1,0 lines
  // nothing up. Cells 0,0 and 1,1 are not neighbours, so that swap is refused.
  struct Case {
    std::vector<std::string> cells;
    const char* out;
  } cases[] = {
      {{"0", "1", "1", "1"}, "match 3 points 45 bomb none\ncells 0,1 0,0 0,2\n"},
      {{"0", "0", "1", "0"}, "no match\n"},
      {{"0", "0", "1", "1"}, "refused\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"swap", "swap.txt"};
    args.insert(args.end(), c.cells.begin(), c.cells.end());
    Result r = run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

TEST_F(LevelTool, UsageErrors) {
  // Each case leaves out a required path or passes an option the tool does not take, and must exit
  // with code 2 and print the usage line on stderr.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"level"}, {"level", "a", "--resave"}, {"level", "a", "--save", "b"}, {"shot-level", "a"}}) {
    Result r = run(args);
    EXPECT_EQ(r.code, 2) << args.size();
    EXPECT_NE(r.err.find("usage: marrowstone-tool"), std::string::npos);
  }
}

TEST_F(LevelTool, ShotLevelSavesTheBoardAsAScreenPicture) {
  LevelSpec spec;
  spec.tiles = {"1, 2", "1, 1"};
  spec.chips = {"1, 2", "3, 101"};
  ASSERT_TRUE(platform::writeText(dir_.file("small.txt"), levelText(spec)));
  Result r = run({"shot-level", "small.txt", "shot.png"});
  ASSERT_EQ(r.code, 0) << r.err;
  auto picture = ReadPicture(dir_.file("shot.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1024);
  EXPECT_EQ(picture->height, 768);
  // Something is drawn on the board and nothing far from it.
  auto corner = testing_support::pixelAt(*picture, 10, 10);
  // For a 2x2 board, the centre of the top-left cell is 512 - 2 * 24 + 24 = 488 across and 396 - 2
  // * 24 + 24 = 372 down, the point sampled here. Point 1000,700 lies far outside the board and
  // must match the corner.
  auto onBoard = testing_support::pixelAt(*picture, 512 - 24, 396 - 24);
  EXPECT_NE(corner, onBoard);
  EXPECT_EQ(testing_support::pixelAt(*picture, 1000, 700), corner);
}

}  // namespace
}  // namespace board_test
