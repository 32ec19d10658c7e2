// The designers' quest report, run through the built tool on a small quest
// of its own: the game folder that was built, with three levels whose
// outcome is known move by move.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "platform/Files.h"
#include "support/ToolRunner.h"

namespace board_test {
namespace {

namespace fs = std::filesystem;
using Result = testing_support::ToolResult;

class QuestReport : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path built = fs::path(MARROWSTONE_BIN_DIR) / "game";
    if (testing_support::builtTool().empty() || !fs::exists(built / "data" / "chips.txt"))
      GTEST_SKIP() << "marrowstone-tool or its game folder is not built";
    // Everything of the built game but its levels.
    const fs::path game = fs::path(dir_.path()) / "game";
    fs::create_directories(game / "data" / "levels");
    for (const auto& entry : fs::directory_iterator(built))
      if (entry.path().filename() != "data") fs::create_directory_symlink(entry.path(), game / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(built / "data"))
      if (entry.path().filename() != "levels")
        fs::create_symlink(entry.path(), game / "data" / entry.path().filename());

    // Level 10: nothing to do; won in its first frame, worth the full time bonus.
    LevelSpec first;
    first.tiles = {"1, 1, 1"};
    first.chips = {"1, 2, 1"};
    first.chains = {"0, 1, 0"};
    first.available = "1 2";
    first.goals = "0 0";
    writeLevel(10, first);
    // Level 11: one row without creators and a single swap that lines up
    // three chips of kind 1 (45 points), over the marked tile and the goal.
    LevelSpec second;
    second.tiles = {"1, 2, 1, 1"};
    second.chips = {"1, 2, 1, 1"};
    second.available = "2 1";
    second.goals = "0 3";
    writeLevel(11, second);
    // Level 12: no swap lines anything up and no chip ever comes back, so
    // its marked tile stays.
    LevelSpec third;
    third.tiles = {"2, 1, 1"};
    third.chips = {"1, 2, 3"};
    third.available = "1 2 3";
    third.goals = "0 0 0";
    writeLevel(12, third);
  }

  void writeLevel(int n, const LevelSpec& spec) {
    ASSERT_TRUE(
        platform::writeText(dir_.file("game/data/levels/level-" + std::to_string(n) + ".txt"), levelText(spec)));
  }

  // The report's own lines, without the game's diagnostics.
  static std::vector<std::string> report(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("level ", 0) == 0 || line.rfind("won ", 0) == 0) lines.push_back(line);
    return lines;
  }

  Result run(const std::vector<std::string>& args) { return testing_support::runTool(dir_.path(), args); }

  testing_support::TempFolder dir_;
};

TEST_F(QuestReport, CountsWhatEachLevelAsksAndTheCashHeldAfterIt) {
  Result r = run({"quest-report", "game", "--seeds", "2", "--from", "10", "--to", "11"});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // Cash: level 10 earns only its time bonus (5000); level 11 its 45 points
  // twice (during play and in the summary) and the time bonus again.
  EXPECT_EQ(report(r.out),
            (std::vector<std::string>{
                "level 10 stage 1 size 1x3 kinds 2 marks 0 chains 1 goals 0 moves 0/0/0 clock 0:00 won 2/2 cash 5000",
                "level 11 stage 2 size 1x4 kinds 2 marks 1 chains 0 goals 3 moves 1/1/1 clock 0:01 won 2/2 cash 10090",
                "won 4 of 4",
            }));
}

TEST_F(QuestReport, CashStartsAtTheFirstLevelReportedAndALostRunFailsTheReport) {
  // Without --to the report runs to the last level present.
  Result r = run({"quest-report", "game", "--seeds", "1", "--from", "11"});
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  const std::vector<std::string> lines = report(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_NE(lines[0].find(" won 1/1 cash 5090"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("level 12 stage 2 size 1x3 kinds 3 marks 1 "), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find(" won 0/1 "), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "won 1 of 2");
}

TEST_F(QuestReport, ALevelFileThatCannotBeReadIsCountedAsLost) {
  // A pipe in place of level 10 would load as an empty board, won at once.
  const std::string level = dir_.file("game/data/levels/level-10.txt");
  ASSERT_TRUE(platform::removeFile(level));
  ASSERT_EQ(::mkfifo(level.c_str(), 0644), 0);
  Result r = run({"quest-report", "game", "--seeds", "1", "--from", "10", "--to", "11"});
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  const std::vector<std::string> lines = report(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_EQ(lines[0], "level 10 unreadable " + fs::canonical(dir_.path()).string() + "/game/data/levels/level-10.txt");
  EXPECT_NE(lines[1].find("level 11 stage 2 size 1x4 "), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "won 1 of 2");
  EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
}

TEST_F(QuestReport, RefusesAnUnreadableRange) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"quest-report"},
           {"quest-report", "game", "--seeds", "0"},
           {"quest-report", "game", "--from", "5", "--to", "4"},
           {"quest-report", "game", "--seeds", "x"},
       }) {
    Result r = run(args);
    EXPECT_EQ(r.code, 2) << args.back();
    EXPECT_NE(r.err.find("usage: marrowstone-tool quest-report"), std::string::npos) << args.back();
  }
}

}  // namespace
}  // namespace board_test
