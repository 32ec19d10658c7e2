// shot-level on the quest's own files, run as the people who make them run it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/PictureFile.h"
#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"

namespace {

using Result = testing_support::ToolResult;

// Each test runs the built tool with a fresh temporary folder that holds its input and output
// files, and is skipped when the tool is not built.
class QuestShots : public testing::Test {
 protected:
  void SetUp() override {
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
  }
  Result run(const std::vector<std::string>& args) { return testing_support::runTool(dir_.path(), args); }
  testing_support::TempFolder dir_;
};

TEST_F(QuestShots, LevelInTheBrowserShowsItsMiniatureAtHalfSize) {
  ASSERT_TRUE(platform::writeText(
      dir_.file("level-5.txt"),
      "level {\n\tdata {\n\t\tsize = 2, 2\n\t}\n\ttile {\n\t\trow0 = 1, 1\n\t\trow1 = 1, 2\n\t}\n}\n"));
  // --mini draws the level as the browser's miniature, not as the full board.
  Result r = run({"shot-level", "level-5.txt", "mini.png", "--mini"});
  ASSERT_EQ(r.code, 0) << r.err;
  auto picture = ReadPicture(dir_.file("mini.png"));
  ASSERT_TRUE(picture);
  // Cell centres 24 pixels apart from (488, 300): the same point of two
  // plain tiles matches and the marked tile differs.
  const auto tile = testing_support::pixelAt(*picture, 493, 305);
  EXPECT_EQ(testing_support::pixelAt(*picture, 517, 305), tile);
  EXPECT_EQ(testing_support::pixelAt(*picture, 493, 329), tile);
  // Only cell (1, 1) has tile 2. Its point (517, 329) is 24 pixels right of and 24 pixels below
  // (493, 305).
  EXPECT_NE(testing_support::pixelAt(*picture, 517, 329), tile);
}

TEST_F(QuestShots, StoryFileIsDrawnEvenWithAMissingPicture) {
  ASSERT_TRUE(platform::writeText(
      dir_.file("story.txt"),
      "story {\n\tatEnd = \"MAPA\"\n\ti = 2\n\tpart1 {\n\t\timg = \"gfx/none.png\"\n\t\ttxt = 1\n\t}\n"
      "\tpart2 {\n\t\timg = \"gfx/none2.png\"\n\t\ttxt = 2\n\t}\n}\n"));
  // --at 2 draws the story's second part, whose picture file does not exist.
  Result r = run({"shot-level", "story.txt", "slide.png", "--at", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The missing picture is named in the tool's output, and the slide is written anyway.
  EXPECT_NE(r.out.find("gfx/none2.png"), std::string::npos) << r.out;
  EXPECT_TRUE(ReadPicture(dir_.file("slide.png")));
}

TEST_F(QuestShots, OptionsAreChecked) {
  // The cases are --at without a number, --at 0, and an option the tool does not know. Each one
  // exits with code 2 and prints the usage line.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"shot-level", "a", "b", "--at"},
                                               {"shot-level", "a", "b", "--at", "0"},
                                               {"shot-level", "a", "b", "--slide", "2"}}) {
    Result r = run(args);
    EXPECT_EQ(r.code, 2) << args.back();
    EXPECT_NE(r.err.find("usage: marrowstone-tool shot-level FILE OUT.png [--mini] [--at N]"), std::string::npos);
  }
}

}  // namespace
