// Journeys through the front door of the game, played by scripts through
// `marrowstone-tool run` exactly as a player starts the program.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/ScreenCodes.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"

namespace {

using testing_support::TempFolder;

// Each test gets its own temporary folder, and the test is skipped when the tool was not built.
class FrontDoor : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
  }

  // Runs the script with the data folder kept in the test's folder.
  testing_support::ToolResult play(const std::string& script, std::vector<std::string> extra = {}) {
    // The script file is rewritten before each run, so repeated calls within one test each play
    // their own script.
    std::ofstream(folder.file("script.txt")) << script;
    std::vector<std::string> args = {"run", "--script", "script.txt", "--data", "data"};
    // Extra arguments go after the fixed ones, and the data folder is given relative to the test's
    // folder.
    args.insert(args.end(), extra.begin(), extra.end());
    return testing_support::runTool(folder.path(), args);
  }

  std::string dataFile(const std::string& relative) const { return folder.file("data/" + relative); }

  // The lines of the output that start with `prefix`.
  static std::vector<std::string> linesStarting(const std::string& out, const std::string& prefix) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < out.size()) {
      // A last line with no newline still counts; rfind at position 0 tests only for a prefix, so
      // "screen mainMenu" matches "screen " but "a screen x" does not.
      std::size_t end = out.find('\n', at);
      if (end == std::string::npos) end = out.size();
      std::string line = out.substr(at, end - at);
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
      at = end + 1;
    }
    return lines;
  }

  static std::string lastLine(const std::string& out) {
    // Trailing newlines go first. If no newline is left, rfind gives npos and npos + 1 wraps to 0,
    // so the whole text comes back. For example, "x\nended at y\n" gives "ended at y".
    std::string trimmed = out;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    return trimmed.substr(trimmed.rfind('\n') + 1);
  }

  TempFolder folder;
};

TEST_F(FrontDoor, AFirstStartReachesTheMenuWithTheDefaultPlayer) {
  // The script skips lines that start with #, but it still counts them in error line numbers, as
  // the last error case shows.
  const auto r = play(
      "# a first start on a new machine\n"
      "until loading\n"
      "until mainMenu\n"
      "screen\n"
      "frames 130\n"
      "profile\n"
      "texts\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("where = " + std::to_string(screen::kMainMenu) + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("screen mainMenu\n"), std::string::npos);
  // A first start creates one player named PLAYER with every number at zero.
  EXPECT_NE(r.out.find("profile name=PLAYER level=0 stage=0 cash=0 highest=0 actScreen=0 powerUps=0,0,0,0\n"),
            std::string::npos)
      << r.out;
  // The player line in cyan, once the panels are in.
  EXPECT_NE(r.out.find("0,255,255 \"Player: PLAYER\"\n"), std::string::npos) << r.out;
  EXPECT_EQ(lastLine(r.out).rfind("ended at mainMenu after ", 0), 0u) << r.out;

  // The start player is saved at once, with its place in the list.
  auto list = loadRCMFile(dataFile("profiles/profiles.dat"));
  // The list holds that one player, marked as the active one, and its entry names the folder where
  // its profile.dat is written.
  EXPECT_EQ(list->getFloat("profiles::i"), 1.0f);
  EXPECT_EQ(list->getFloat("profiles::actProfile"), 1.0f);
  EXPECT_EQ(list->getString("profiles::profile1"), "80-76-65-89-69-82-");
  EXPECT_EQ(platform::fileType(dataFile("profiles/80-76-65-89-69-82-/profile.dat")), platform::FileType::File);
  EXPECT_EQ(platform::fileType(dataFile("data/settings.txt")), platform::FileType::File);
}

TEST_F(FrontDoor, LeavingAsksFirstAndARefusalStays) {
  // Escape on the first pop-up refuses and returns to the menu; OK on the second ends the program.
  const auto r = play(
      "until mainMenu\n"
      "frames 120\n"
      "click EXIT\n"
      "until popUp\n"
      "frames 25\n"
      "key Escape\n"
      "until mainMenu\n"
      "screen\n"
      "click EXIT\n"
      "until popUp\n"
      "frames 25\n"
      "click OK\n"
      "frames 100\n"
      "screen\n");
  // The program ends by itself with status 0, before the script does.
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // Only the screen line after the refusal appears, because the program ends during frames 100 and
  // the last screen command never runs.
  EXPECT_EQ(linesStarting(r.out, "screen "), std::vector<std::string>{"screen mainMenu"}) << r.out;
  EXPECT_EQ(lastLine(r.out).rfind("ended at mainMenu after ", 0), 0u) << r.out;
  EXPECT_EQ(platform::fileType(dataFile("profiles/profiles.dat")), platform::FileType::File);
}

TEST_F(FrontDoor, ClosingTheWindowEndsAtOnce) {
  const auto r = play("until mainMenu\nquit\nframes 10\nscreen\n");
  // Quit ends the run at once, so the frames and screen commands after it never run.
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(linesStarting(r.out, "screen ").empty()) << r.out;
  EXPECT_EQ(lastLine(r.out).rfind("ended at mainMenu after ", 0), 0u) << r.out;
}

TEST_F(FrontDoor, ScriptErrorsNameTheirLine) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 2\njump 3\n", "script line 2: unknown command jump\n"},
      {"until nowhere\n", "script line 1: unknown screen nowhere\n"},
      {"until mainMenu\nclick NOTHERE\n", "script line 2: no visible object NOTHERE on mainMenu\n"},
      {"# waits too little\nuntil mainMenu 3\n", "script line 2: screen mainMenu not reached in 3 frames"},
  };
  for (const auto& c : cases) {
    const auto r = play(c.script);
    // A script error ends with status 1, and the run still prints its closing "ended at" line.
    EXPECT_EQ(r.code, 1) << c.script << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << r.out;
    EXPECT_EQ(lastLine(r.out).rfind("ended at ", 0), 0u) << r.out;
  }
}

}  // namespace
